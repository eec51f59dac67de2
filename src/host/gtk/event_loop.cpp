#include "host/gtk/event_loop.h"

#include <glib.h>

#include <utility>

namespace tolvan::gtk {

void post_task(Task task) {
    const auto run = [](gpointer data) -> gboolean {
        (*static_cast<Task*>(data))();
        return G_SOURCE_REMOVE;
    };
    const auto destroy = [](gpointer data) { delete static_cast<Task*>(data); };
    // At the priority of input rather than of idle work, so that an answer never waits behind drawing.
    g_idle_add_full(G_PRIORITY_DEFAULT, run, new Task(std::move(task)), destroy);
}

}  // namespace tolvan::gtk
