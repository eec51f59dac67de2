#include "host/appkit/notifications.h"

#include <atomic>
#include <string>

#include "host/appkit/event_loop.h"
#include "host/appkit/system_functions.h"

namespace tolvan::appkit {
namespace {

constexpr char EXTRA[] = "extra";
constexpr UInteger PERMISSION_FOR_ALERTS = 1 << 2;
constexpr UInteger IN_THE_LIST = 1 << 3;
constexpr UInteger AS_A_BANNER = 1 << 4;

// Merely asking for the centre raises an exception in a program that has no bundle.
Id notification_centre() {
    const Id bundle = send<"mainBundle">(class_named<"NSBundle">());
    if (!send<"bundleIdentifier">(bundle) || !text_of(send<"bundlePath">(bundle)).ends_with(".app")) return nullptr;
    return send<"currentNotificationCenter">(class_named<"UNUserNotificationCenter">());
}

Id request_for(const shell::HostNotification& notification) {
    const auto content = make(class_named<"UNMutableNotificationContent">());
    tell<"setTitle:">(content, lossy_string(notification.title));
    tell<"setBody:">(content, lossy_string(notification.body));
    tell<"setUserInfo:">(
        content, send<"dictionaryWithObject:forKey:">(class_named<"NSDictionary">(), lossy_string(notification.extra),
                                                      lossy_string(EXTRA)));
    // A request replaces any earlier one with its identifier.
    const Id identifier = send<"UUIDString">(send<"UUID">(class_named<"NSUUID">()));
    return send<"requestWithIdentifier:content:trigger:">(class_named<"UNNotificationRequest">(), identifier, content,
                                                          nullptr);
}

// Nothing else would tell why no notification shows: a copy signed ad hoc, for one, is refused. Once a run is enough,
// since the answer stays until the person changes it in System Settings.
void log_refusal(Id error) {
    static std::atomic<bool> logged = false;
    if (logged.exchange(true)) return;
    std::string line = "Notifications were refused";
    if (error) {
        line += ": " + text_of(send<"localizedDescription">(error)) + " (" + text_of(send<"domain">(error)) + " " +
                std::to_string(send<"code", Integer>(error)) + ")";
    }
    NSLog(lossy_string("%@"), lossy_string(line));
}

// Otherwise the system shows nothing while the application is in front.
void will_present(Id, Id, Id, Id present) { call_block(present, AS_A_BANNER | IN_THE_LIST); }

}  // namespace

Notifications::Notifications(shell::HostListener& listener)
    : listener_(listener), centre_(Strong::retain(notification_centre())) {
    tell<"setDelegate:">(centre_, delegate_);
}

void Notifications::show(const shell::HostNotification& notification) const {
    // Called on a thread of the system's, from where the centre may be used too.
    const Block<void(bool, Id)> answered([centre = centre_, notification](bool granted, Id error) {
        const AutoreleasePool pool;
        if (!granted) return log_refusal(error);
        tell<"addNotificationRequest:withCompletionHandler:">(centre, request_for(notification), nullptr);
    });
    tell<"requestAuthorizationWithOptions:completionHandler:">(centre_, PERMISSION_FOR_ALERTS, answered);
}

Id Notifications::delegate_class() {
    static const Id defined = define_class(
        "TolvanNotificationDelegate", class_named<"NSObject">(), {"UNUserNotificationCenterDelegate"},
        {
            method<"userNotificationCenter:willPresentNotification:withCompletionHandler:", will_present>(),
            method<"userNotificationCenter:didReceiveNotificationResponse:withCompletionHandler:",
                   &Notifications::responded>(),
        });
    return defined;
}

// Nothing promises that this is the main thread.
void Notifications::responded(Id, Id response, Id done) {
    const AutoreleasePool pool;
    const Id content = send<"content">(send<"request">(send<"notification">(response)));
    auto extra = text_of(send<"objectForKey:">(send<"userInfo">(content), lossy_string(EXTRA)));
    post_task([&listener = listener_, extra = std::move(extra)] { listener.notification_clicked(extra); });
    call_block(done);
}

}  // namespace tolvan::appkit
