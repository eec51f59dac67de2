#pragma once

#include <gio/gio.h>

#include <map>
#include <string>
#include <vector>

#include "host/gtk/objects.h"
#include "shell/host.h"

namespace tolvan::gtk {

// The desktop's notification service, over D-Bus. Nothing here waits for it, and without one nothing is shown.
// Must outlive the event loop.
class Notifications {
  public:
    Notifications(std::string application_name, shell::Image icon, shell::HostListener& listener);

    void show(const shell::HostNotification& notification);

  private:
    void connect_to_service();
    void send(const shell::HostNotification& notification, bool body_is_markup);
    void on_signal(std::string_view name, GVariant* parameters);

    const std::string application_name_;
    const shell::Image icon_;
    shell::HostListener& listener_;
    Owned<GDBusProxy> service_;
    std::vector<shell::HostNotification> awaiting_service_;
    // Of the notifications that can still be clicked, by the service's number for them.
    std::map<guint32, std::string> extras_;
};

}  // namespace tolvan::gtk
