#include "host/appkit/application.h"

#include "base/this_process.h"

namespace tolvan::appkit {
namespace {

constexpr Integer REGULAR_APPLICATION = 0;

// After Quit, or at log-out, AppKit would go on to `exit`, which runs static destructors.
void will_terminate(Id, Id) { end_process(0); }

bool restores_state_securely(Id, Id) { return true; }

}  // namespace

Application::Application(shell::HostListener& listener) : listener_(listener) {
    tell<"setActivationPolicy:">(shared_application(), REGULAR_APPLICATION);
    tell<"setDelegate:">(shared_application(), delegate_);
    tell<"setAllowsAutomaticWindowTabbing:">(class_named<"NSWindow">(), false);
}

// The newer `activate` only asks the application in front to give way, and it may not: a click on our icon would
// then leave the panel without the keys, and the main window behind. The older call is still honoured.
void activate_application() { tell<"activateIgnoringOtherApps:">(shared_application(), true); }

Id Application::delegate_class() {
    static const Id defined =
        define_class("TolvanApplicationDelegate", class_named<"NSObject">(), {"NSApplicationDelegate"},
                     {
                         method<"applicationDidFinishLaunching:", &Application::launched>(),
                         method<"applicationShouldHandleReopen:hasVisibleWindows:", &Application::reopened>(),
                         method<"applicationSupportsSecureRestorableState:", restores_state_securely>(),
                         method<"applicationWillTerminate:", will_terminate>(),
                     });
    return defined;
}

void Application::launched(Id) { listener_.ready(); }

bool Application::reopened(Id, bool) {
    listener_.reopen_requested();
    return false;
}

}  // namespace tolvan::appkit
