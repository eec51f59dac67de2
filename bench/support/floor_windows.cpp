// The floor of the native benchmarks: two empty web-view windows, one of them shown, and a message that is echoed.
#include <webkit2/webkit2.h>

#include <string_view>

#include "app/support/remote_control.h"
#include "host/gtk/objects.h"

namespace {

void serve_empty_page(WebKitURISchemeRequest* request, gpointer) {
    constexpr std::string_view PAGE = "<!doctype html><body>.";
    // The stream only borrows these bytes and is given no function to free them, which works
    // because PAGE points at a string literal that lives as long as the process.
    const tolvan::gtk::Owned<GInputStream> page(g_memory_input_stream_new_from_data(PAGE.data(), PAGE.size(), nullptr));
    webkit_uri_scheme_request_finish(request, page.get(), PAGE.size(), "text/html");
}

bool echo(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply) {
    webkit_script_message_reply_return_value(reply, message);
    // True tells WebKit that this handler has dealt with the message, so no other handler runs.
    return true;
}

GtkWidget* make_window(const char* label, int width, int height) {
    GtkWidget* view = webkit_web_view_new();
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(WEBKIT_WEB_VIEW(view));
    // Connected before the handler is registered, so that no message can arrive while nobody
    // listens.
    tolvan::gtk::connect(content, "script-message-with-reply-received", echo);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "echo", nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "app://localhost/");

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_role(GTK_WINDOW(window), label);
    gtk_window_set_default_size(GTK_WINDOW(window), width, height);
    gtk_container_add(GTK_CONTAINER(window), view);
    return window;
}

}  // namespace

int main() {
    tolvan::test::start_remote_control();
    gtk_init(nullptr, nullptr);
    // Must come before make_window, which starts loading a page of this scheme at once.
    webkit_web_context_register_uri_scheme(webkit_web_context_get_default(), "app", serve_empty_page, nullptr, nullptr);
    gtk_widget_show_all(make_window("main", 1040, 680));
    // Its view loads the page although the window stays hidden; GTK itself holds top-level
    // windows, so the pointer can be dropped.
    make_window("panel", 420, 320);
    gtk_main();
}
