#include "app/support/remote_control.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <webkit2/webkit2.h>

#include <map>
#include <utility>

#include "base/descriptor.h"
#include "base/json.h"
#include "base/this_process.h"
#include "host/gtk/objects.h"

namespace tolvan::test {
namespace {

using gtk::Owned;

const Descriptor channel(3);

void answer(const Json& id, const char* kind, const Json& content) {
    channel.write_all(json_text({{"id", id}, {kind, content}}) + "\n");
}

WebKitWebView* view_of(const std::string& label) {
    const Owned<GList, g_list_free> windows(gtk_window_list_toplevels());
    for (GList* item = windows.get(); item; item = item->next) {
        if (g_strcmp0(gtk_window_get_role(GTK_WINDOW(item->data)), label.c_str()) != 0) continue;
        GtkWidget* inner = GTK_WIDGET(item->data);
        while (!WEBKIT_IS_WEB_VIEW(inner)) inner = gtk_bin_get_child(GTK_BIN(inner));
        return WEBKIT_WEB_VIEW(inner);
    }
    return nullptr;
}

Json state_of(GtkWidget* view) {
    GdkRectangle area{};
    gtk_widget_get_allocation(view, &area);
    const bool mapped = gtk_widget_get_mapped(view);
    if (mapped) gdk_window_get_origin(gtk_widget_get_window(view), &area.x, &area.y);
    const bool focused = mapped && gtk_window_is_active(GTK_WINDOW(gtk_widget_get_toplevel(view)));
    return {{"visible", mapped}, {"focused", focused},  {"x", area.x},
            {"y", area.y},       {"width", area.width}, {"height", area.height}};
}

// For each window asked about, the rectangles of each repaint since it was last asked: what a change costs to show.
std::map<GtkWidget*, Json>& repaints() {
    static std::map<GtkWidget*, Json> all;
    return all;
}

gboolean note_repaint(GtkWidget* view, cairo_t* cairo, gpointer) {
    const Owned<cairo_rectangle_list_t, cairo_rectangle_list_destroy> clip(cairo_copy_clip_rectangle_list(cairo));
    Json rectangles = Json::array();
    for (int i = 0; clip->status == CAIRO_STATUS_SUCCESS && i < clip->num_rectangles; i++) {
        const auto& [x, y, width, height] = clip->rectangles[i];
        rectangles.push_back({x, y, width, height});
    }
    if (rectangles.empty())
        rectangles.push_back({0, 0, gtk_widget_get_allocated_width(view), gtk_widget_get_allocated_height(view)});
    repaints()[view].push_back(std::move(rectangles));
    return false;
}

// The first ask starts the count, so that windows nobody asks about keep nothing.
Json take_repaints(GtkWidget* view) {
    auto [kept, first] = repaints().try_emplace(view, Json::array());
    if (first) g_signal_connect(view, "draw", G_CALLBACK(note_repaint), nullptr);
    return std::exchange(kept->second, Json::array());
}

void run_script(WebKitWebView* view, const std::string& script, const Json& id) {
    const auto finished = [view, id](GAsyncResult* result) {
        GError* error = nullptr;
        const Owned<JSCValue> value(webkit_web_view_call_async_javascript_function_finish(view, result, &error));
        if (!value) return answer(id, "error", Owned<GError, g_error_free>(error)->message);
        answer(id, "value", Owned<char, g_free>(jsc_value_to_string(value.get())).get());
    };
    webkit_web_view_call_async_javascript_function(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                                   gtk::complete, new gtk::Completion(finished));
}

void serve(const Json& request) {
    const Json& id = member(request, "id");
    WebKitWebView* view = view_of(text_member(request, "window").value());
    if (!view) return answer(id, "error", "no such window");
    if (const auto script = text_member(request, "script")) return run_script(view, *script, id);
    if (request.contains("repaints")) return answer(id, "value", take_repaints(GTK_WIDGET(view)));
    answer(id, "value", state_of(GTK_WIDGET(view)));
}

gboolean read_requests(int, GIOCondition, gpointer) {
    static std::string unread;
    if (!channel.read_some(unread).value_or(false)) end_process(1);
    for (auto end = unread.find('\n'); end != std::string::npos; end = unread.find('\n')) {
        serve(parse_json(std::string_view(unread).substr(0, end)).value());
        unread.erase(0, end + 1);
    }
    return G_SOURCE_CONTINUE;
}

// Errors that a page does not catch become lines of standard output.
gboolean log_console(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
    WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(g_value_get_object(parameters)));
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, true);
    return true;
}

void hook_into_views() {
    g_type_class_ref(WEBKIT_TYPE_WEB_VIEW);
    g_signal_add_emission_hook(g_signal_lookup("load-changed", WEBKIT_TYPE_WEB_VIEW), 0, log_console, nullptr, nullptr);
}

}  // namespace

void start_remote_control() {
    fcntl(channel.number(), F_SETFD, FD_CLOEXEC);
    g_unix_fd_add(channel.number(), G_IO_IN, read_requests, nullptr);
    g_timeout_add_once(0, [](gpointer) { hook_into_views(); }, nullptr);
}

}  // namespace tolvan::test
