/*
 * Shows notifications through a D-Bus service and reports clicks on them to the listener. show()
 * connects on first use and queues what comes meanwhile; after that each notification takes two
 * asynchronous calls, one for the service's capabilities and one to send it. The number in the
 * second answer is the key under which `extras_` keeps the notification's data until on_signal()
 * takes it out.
 */
#include "host/gtk/notifications.h"

#include <utility>

namespace tolvan::gtk {
namespace {

constexpr char SERVICE[] = "org.freedesktop.Notifications";
constexpr char SERVICE_PATH[] = "/org/freedesktop/Notifications";
constexpr int SERVICE_DECIDES = -1;

using Variant = Owned<GVariant, g_variant_unref>;

// `then` is called only with an answer of the expected type.
void call(GDBusProxy* service, const char* method, GVariant* parameters, const char* answer_type,
          const std::function<void(GVariant*)>& then) {
    // The lambda copies `then` but only the pointer `answer_type`, so that string must still exist
    // when the answer comes, as a literal does. A failed call is dropped without a word.
    g_dbus_proxy_call(service, method, parameters, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, complete,
                      new Completion([=](GAsyncResult* result) {
                          const Variant answer(g_dbus_proxy_call_finish(service, result, nullptr));
                          if (answer && g_variant_is_of_type(answer.get(), G_VARIANT_TYPE(answer_type))) {
                              then(answer.get());
                          }
                      }));
}

bool reads_markup(GVariant* capabilities) {
    const Variant list(g_variant_get_child_value(capabilities, 0));
    const Owned<char*, g_strfreev> names(g_variant_dup_strv(list.get(), nullptr));
    return g_strv_contains(names.get(), "body-markup");
}

GVariant* hints_with(const shell::Image& icon) {
    GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, icon.rgba.data(), icon.rgba.size(), 1);
    // The fields are width, height, bytes per row, alpha, bits per sample, channels and pixels; an
    // icon 24 pixels wide has rows of 96 bytes. The new variants are floating, and each is taken
    // over by the one built around it.
    GVariant* image = g_variant_new("(iiibii@ay)", icon.width, icon.height, icon.width * 4, TRUE, 8, 4, bytes);
    return g_variant_new_parsed("{'image-data': %v}", image);
}

}  // namespace

Notifications::Notifications(std::string application_name, shell::Image icon, shell::HostListener& listener)
    : application_name_(std::move(application_name)), icon_(icon), listener_(listener) {}

void Notifications::show(const shell::HostNotification& notification) {
    if (!service_) {
        awaiting_service_.push_back(notification);
        // Only the first in the queue starts a connection; later ones wait for the same one.
        if (awaiting_service_.size() == 1) connect_to_service();
        return;
    }
    // Asked each time, since another service may have taken over the name.
    call(service_.get(), "GetCapabilities", nullptr, "(as)",
         [this, notification](GVariant* capabilities) { send(notification, reads_markup(capabilities)); });
}

void Notifications::connect_to_service() {
    const auto connected = [this](GAsyncResult* result) {
        // Emptied even when the connection fails. Those notifications are lost, but the next
        // show() finds the queue empty and tries to connect again.
        const auto waiting = std::exchange(awaiting_service_, {});
        service_.reset(g_dbus_proxy_new_for_bus_finish(result, nullptr));
        if (!service_) return;
        connect(service_.get(), "g-signal",
                [this](GDBusProxy*, char*, char* name, GVariant* parameters) { on_signal(name, parameters); });
        for (const auto& notification : waiting) show(notification);
    };
    g_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES, nullptr, SERVICE,
                             SERVICE_PATH, SERVICE, nullptr, complete, new Completion(connected));
}

void Notifications::send(const shell::HostNotification& notification, bool body_is_markup) {
    const char* text = notification.body.c_str();
    // A service that reads markup needs "a < b" as "a &lt; b", while another would show the escape
    // as it stands. Both branches allocate, so that g_free fits either.
    const Owned<char, g_free> body(body_is_markup ? g_markup_escape_text(text, -1) : g_strdup(text));
    // "default" is the action of a click on the notification itself. The null ends the list for
    // `^as`.
    const char* const actions[] = {"default", "Open", nullptr};
    GVariant* parameters =
        g_variant_new("(susss^as@a{sv}i)", application_name_.c_str(), 0U, "", notification.title.c_str(), body.get(),
                      actions, hints_with(icon_), SERVICE_DECIDES);
    call(service_.get(), "Notify", parameters, "(u)", [this, extra = notification.extra](GVariant* answer) {
        guint32 number = 0;
        g_variant_get(answer, "(u)", &number);
        extras_[number] = extra;
    });
}

void Notifications::on_signal(std::string_view name, GVariant* parameters) {
    const bool clicked = name == "ActionInvoked";
    if (!clicked && name != "NotificationClosed") return;
    // Both signals carry the number first and one more value, whose type does not matter here.
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(u*)"))) return;
    guint32 number = 0;
    g_variant_get_child(parameters, 0, "u", &number);
    // The signals also tell of other applications' notifications, whose numbers are not found
    // here. Taking the entry out on either signal means that a notification is reported as clicked
    // once at most.
    const auto ours = extras_.extract(number);
    if (ours && clicked) listener_.notification_clicked(ours.mapped());
}

}  // namespace tolvan::gtk
