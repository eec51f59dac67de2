#include <thread>

#include "host/recording_runtime.h"
#include "host/system_stand_ins.h"
#include "main/bridge/dispatch.h"
#include "main/generated.h"
#include "main/run_events.h"
#include "main/setup.h"
#include "main/windows/windows.h"
#include "shell/shell.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using namespace objc;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char OWN_PAGE[] = "app://localhost/index.html";

// Collects the first argument of each matching message as text, in the order of sending. Without a
// receiver, messages to any object count.
std::vector<std::string> texts_sent(const std::string& selector, Id receiver = nullptr) {
    std::vector<std::string> texts;
    for (const auto& message : sent(selector, receiver)) texts.push_back(message.text(0));
    return texts;
}

// Takes the first argument of the first such message. If none was sent, at() throws, which fails
// the test at the place where the message was missed.
Id given_to(const std::string& selector, Id receiver) { return sent(selector, receiver).at(0).object(0); }

Id request_for(const std::string& url) {
    return object_with({{"URL", object_with({{"absoluteString", lossy_string(url)}})}});
}

// The real application on the macOS host, with the test in the place of AppKit.
class AppKitHost : public Sandbox {
  protected:
    // Builds the shell, runs the host and then reports the end of launching, which AppKit would
    // otherwise do. The bundle's answers are set first, so that start-up finds them. As the shell
    // is static, a process builds it once, from the context of the first launch.
    void launch(const std::string& bundle_path = "/Applications/Tolvan.app") {
        ::setenv("TOLVAN_NO_TELEMETRY", "", 1);
        class_named<"NSBundle">()->answers["mainBundle"] =
            object_with({{"bundleIdentifier", lossy_string("ours")}, {"bundlePath", lossy_string(bundle_path)}});
        auto context = generated_context(page_table());
        // The page script is then nothing but the key.
        context.page_api = "%KEY%";
        // As in the application, the shell outlives every thread that was handed it.
        static auto* const core = new shell::Shell(std::move(context), *shell::make_host({.identifier = "ours"}),
                                                   {.setup = [](shell::App& started) { return app_setup(started, {}); },
                                                    .command = dispatch_command,
                                                    .window_event = on_window_event});
        app = &core->app();
        app->host().run(*core);
        {
            const AutoreleasePool launching;
            tell<"applicationDidFinishLaunching:">(delegate_of(appkit::shared_application()), nullptr);
        }
        // The two windows are told apart by the order in which they got their content, the main
        // window first and the panel second. A change to that order in start-up would swap them in
        // the tests below.
        const auto windows = sent("setContentView:");
        main_window = windows.at(0).receiver;
        main_view = windows.at(0).object(0);
        panel = windows.at(1).receiver;
    }

    // Whatever the application registered as the object's delegate; the tests send it the system's
    // messages.
    static Id delegate_of(Id object) { return given_to("setDelegate:", object); }
    Id view_delegate() const { return given_to("setNavigationDelegate:", main_view); }

    // The block that takes the answer is gone when this returns, as the engine's is.
    void post(const std::string& command, const Json& arguments, const char* url = OWN_PAGE, Id is_top = YES) {
        // The key is read back from the script injected into the page, which launch() reduced to
        // the key alone. A call with the right key can then still be refused for its frame or its
        // address.
        const auto key = sent("initWithSource:injectionTime:forMainFrameOnly:").at(0).text(0);
        const Id message = object_with({
            {"body", lossy_string(json_text({{"key", key}, {"command", command}, {"arguments", arguments}}))},
            {"frameInfo", object_with({{"request", request_for(url)}, {"isMainFrame", is_top}})},
        });
        // One of the two is nil and nil reads as empty text, so the sum is whichever of answer and
        // error was given.
        const Block<void(Id, Id)> reply(
            [this](Id text, Id error) { replies.push_back(text_of(text) + text_of(error)); });
        tell<"userContentController:didReceiveScriptMessage:replyHandler:">(view_delegate(), nullptr, message, reply);
    }

    // Sends the status button's action to its target, as a click would. The icon's window has no
    // frame here; tests about the panel's place pass one of their own.
    void click_icon() {
        const Id button = sent("button").at(0).answer;
        tell<"iconClicked:">(given_to("setTarget:", button), object_with({{"window", object_with()}}));
    }

    // As the system reports it, with the extra text that the notification carried.
    void click_notification(const std::string& extra) {
        const Id centre = sent("currentNotificationCenter").at(0).answer;
        Id response = object_with({{"extra", lossy_string(extra)}});
        // Wraps the text from the inside out, so that it is found under notification, request,
        // content, userInfo and then extra, the path by which the system's response is read.
        for (const char* holder : {"userInfo", "content", "request", "notification"})
            response = object_with({{holder, response}});
        tell<"userNotificationCenter:didReceiveNotificationResponse:withCompletionHandler:">(
            delegate_of(centre), centre, response, Block<void()>([] {}));
        // The click is only queued by the delegate, so its effect is not there until the queue has
        // run.
        appkit::run_main_queue();
    }

    // Declared before the other members and so destroyed after them. Objects that the helpers make
    // without an owner stay alive for the whole test.
    const AutoreleasePool pool;
    // These four are null until launch() fills them in.
    shell::App* app = nullptr;
    Id main_window = nullptr;
    Id main_view = nullptr;
    Id panel = nullptr;
    // Answers and errors together, in the order in which they arrive.
    std::vector<std::string> replies;
};

TEST_F(AppKitHost, StartUpMakesTwoWindowsTheMenuAndTheStatusItem) {
    launch();
    EXPECT_THAT(texts_sent("URLWithString:"), ElementsAre(OWN_PAGE, "app://localhost/panel.html"));
    EXPECT_THAT(sent("makeKeyAndOrderFront:", main_window), SizeIs(1));
    // The panel is made at the start but stays hidden; even so it must be able to take the keys
    // once it is shown.
    EXPECT_THAT(sent("makeKeyAndOrderFront:", panel), IsEmpty());
    EXPECT_TRUE((send<"canBecomeKeyWindow", bool>(panel)));

    EXPECT_THAT(sent("addItem:", given_to("setMainMenu:", nullptr)), SizeIs(3));
    EXPECT_THAT(texts_sent("setToolTip:"), ElementsAre("Tolvan"));
    // The status bar does not keep the item for its caller, and the pool of the launch is gone by
    // now. A count above zero means that the application holds it; otherwise the icon would
    // vanish.
    EXPECT_GT(sent("statusItemWithLength:").at(0).answer->references, 0);
    EXPECT_TRUE(path_exists(home / "Library/Application Support/ours/install-id"));
}

constexpr Word NEVER_SUSPENDED = 2;

TEST_F(AppKitHost, NeitherPageIsSuspendedWhileItsWindowIsHidden) {
    launch();
    std::vector<Id> preferences;
    for (const auto& asked : sent("preferences")) preferences.push_back(asked.answer);
    std::vector<Id> kept_running;
    for (const auto& set : sent("setInactiveSchedulingPolicy:")) {
        kept_running.push_back(set.receiver);
        EXPECT_EQ(set.arguments[0], NEVER_SUSPENDED);
    }
    EXPECT_THAT(kept_running, SizeIs(2));
    // Equal lists show that the policy went to the very preferences objects that were fetched, one
    // for each page, and not to copies.
    EXPECT_EQ(kept_running, preferences);
}

// Asked politely, the application in front may keep the keys: the panel would float there without them, and never
// hear that it lost them.
TEST_F(AppKitHost, EveryWayForwardPushesInThoughTheSystemAlsoKnowsThePoliteCall) {
    launch();
    // The launch above leaves this handler out, so it is added for the events that the ways below
    // cause.
    app->handlers.run_event = on_run_event;
    const Id application = appkit::shared_application();
    ASSERT_TRUE((send<"respondsToSelector:", bool>(application, selector<"activate">())));
    // Counts only the calls whose argument is true, which are the ones that take the front from
    // another application.
    const auto pushes = [&] {
        return std::ranges::count_if(sent("activateIgnoringOtherApps:", application),
                                     [](const Sent& message) { return message.arguments[0] == 1; });
    };
    EXPECT_EQ(pushes(), 1) << "the launch";

    const struct {
        const char* way;
        std::function<void()> go;
    } ways[] = {
        {"our icon", [&] { click_icon(); }},
        {"the Dock",
         [&] {
             tell<"applicationShouldHandleReopen:hasVisibleWindows:">(delegate_of(application), application, true);
         }},
        {"a second launch",
         [&] {
             // A second launch is reported on another thread. The join makes sure that its work is
             // queued before the main queue is run here, on the thread that owns the windows.
             std::thread([&] { on_second_instance(*app, {"--background"}, "/"); }).join();
             appkit::run_main_queue();
         }},
        {"a notification", [&] { click_notification(R"({"open": {"current": "abc"}})"); }},
    };
    for (const auto& [way, go] : ways) {
        // The record keeps growing from the launch on, so each way is judged by what it adds.
        const auto before = pushes();
        go();
        EXPECT_EQ(pushes() - before, 1) << way;
    }
    EXPECT_THAT(sent("activate"), IsEmpty());
    // One of the four ways, the icon, brings up the panel; the main window has no need of this
    // call.
    EXPECT_THAT(sent("orderFrontRegardless", panel), SizeIs(1));
    EXPECT_THAT(sent("orderFrontRegardless", main_window), IsEmpty());
}

TEST_F(AppKitHost, AnOlderSystemIsSentOnlyWhatItKnows) {
    // Must come before the launch, because start-up is what would send the message.
    lack("setInactiveSchedulingPolicy:");
    launch();
    EXPECT_THAT(sent("setInactiveSchedulingPolicy:"), IsEmpty());
}

TEST_F(AppKitHost, TheWindowButtonsArePlacedOnlyWhenTheTitleBarIsLaidOut) {
    launch();
    const Id delegate = delegate_of(main_window);
    const Id application = appkit::shared_application();
    // Told to whoever watches the application's looks for the main window.
    const auto appearance_changed = [&] {
        for (const auto& watch : sent("addObserver:forKeyPath:options:context:", application)) {
            if (watch.object(0) != delegate || watch.text(1) != "effectiveAppearance") continue;
            tell<"observeValueForKeyPath:ofObject:change:context:">(delegate, watch.object(1), application, nullptr,
                                                                    nullptr);
        }
    };
    const struct {
        const char* event;
        std::function<void()> report;
        bool places;
    } cases[] = {
        {"a pass of the event loop", [&] { tell<"windowDidUpdate:">(delegate, nullptr); }, false},
        {"a resize", [&] { tell<"windowDidResize:">(delegate, nullptr); }, true},
        {"the end of full screen", [&] { tell<"windowDidExitFullScreen:">(delegate, nullptr); }, true},
        {"a return from the Dock", [&] { tell<"windowDidDeminiaturize:">(delegate, nullptr); }, true},
        {"a change between light and dark", [&] { appearance_changed(); }, true},
    };
    for (const auto& [event, report, places] : cases) {
        const auto before = sent("standardWindowButton:", main_window).size();
        report();
        // Placing asks the window for three buttons, so a difference of three means one placement
        // and not two.
        EXPECT_EQ(sent("standardWindowButton:", main_window).size() - before, places ? 3U : 0U) << event;
    }
}

TEST_F(AppKitHost, ThePanelsShadowIsWorkedOutAgainOnceItsPageHasDrawnAtTheNewSize) {
    launch();
    // Index 1 is the panel's view, after the main window's.
    const Id panel_view = sent("setContentView:").at(1).object(0);
    post("panel_height", {{"height", 300}});
    // The shadow follows what is drawn, so at this point it would be worked out from the page's
    // old shape.
    EXPECT_THAT(sent("invalidateShadow", panel), IsEmpty());
    const auto waiting = sent("callAsyncJavaScript:arguments:inFrame:inContentWorld:completionHandler:", panel_view);
    ASSERT_THAT(waiting, SizeIs(1));
    EXPECT_THAT(waiting[0].text(0), HasSubstr("requestAnimationFrame"));
    // The fifth argument is the completion handler. Calling it stands for the page's report that
    // it has drawn, and only then may the shadow be renewed.
    call_block(waiting[0].object(4), nullptr, nullptr);
    EXPECT_THAT(sent("invalidateShadow", panel), SizeIs(1));
}

TEST_F(AppKitHost, ACallFromOurTopFrameIsAnsweredOnceHoweverLate) {
    ::setenv("TOV_BIN", script(bin / "tov", "printf 'ran %s' \"$1\"").c_str(), 1);
    launch();
    // A null flag reads as false, which makes this a call from an inner frame, though its address
    // is our own.
    post("copy_text", {{"text", "inner"}}, OWN_PAGE, nullptr);
    post("copy_text", {{"text", "foreign"}}, "https://example.com/");
    // The NUL has to pass through the JSON text, the command and the pasteboard without cutting
    // the text to "a".
    post("copy_text", {{"text", std::string("a\0b", 3)}});
    post("tov", {{"args", {"status"}}});
    EXPECT_THAT(texts_sent("setString:forType:"), ElementsAre(std::string("a\0b", 3)));

    // The program's output arrives later and through the main queue, so the queue is run again on
    // each try until the fourth reply is there. The first three replies were given while their
    // calls were being handled.
    ASSERT_TRUE(eventually([&] { return appkit::run_main_queue(), replies.size() > 3; }));
    EXPECT_THAT(replies, ElementsAre(HasSubstr("not allowed"), HasSubstr("not allowed"), R"({"value":null})",
                                     R"({"value":"ran status"})"));
}

TEST_F(AppKitHost, OnlyOurOwnAddressesAreServedOrVisitedAndNeverInANewWindow) {
    launch();
    // A navigation without a target frame asks for a new window. That is why our own page is
    // served in the second case and yet may not be visited.
    const struct {
        const char* url;
        Id target_frame;
        bool served, allowed;
    } cases[] = {
        {OWN_PAGE, object_with(), true, true},
        {OWN_PAGE, nullptr, true, false},
        {"app://elsewhere/", object_with(), false, false},
    };
    for (const auto& [url, target_frame, served, allowed] : cases) {
        const Id asking = object_with({{"request", request_for(url)}, {"targetFrame", target_frame}});
        tell<"webView:startURLSchemeTask:">(view_delegate(), main_view, asking);
        // The flags serve as counts: exactly one of finishing and failing must be reported for
        // each request.
        EXPECT_THAT(sent("didFinish", asking), SizeIs(served)) << url;
        EXPECT_THAT(sent("didFailWithError:", asking), SizeIs(!served)) << url;

        std::vector<Integer> decisions;
        const Block<void(Integer)> decide([&](Integer policy) { decisions.push_back(policy); });
        tell<"webView:decidePolicyForNavigationAction:decisionHandler:">(view_delegate(), main_view, asking, decide);
        // WebKit's policy is 1 for allow and 0 for cancel. The list must have one element, since
        // the handler has to be called once and no more.
        EXPECT_THAT(decisions, ElementsAre(allowed)) << url;
    }
}

TEST_F(AppKitHost, ACloseRequestHidesButLeavesFullScreenFirst) {
    launch();
    panel->answers["delegate"] = delegate_of(panel);
    tell<"performClose:">(panel, nullptr);
    EXPECT_THAT(sent("orderOut:", panel), SizeIs(1));

    // The answers hold object pointers, so the number travels as one. Bit 14 is AppKit's flag for
    // a window in full screen.
    main_window->answers["styleMask"] = reinterpret_cast<Id>(Word{1 << 14});
    // The answer is no, because the window is to be hidden and not closed.
    EXPECT_FALSE((send<"windowShouldClose:", bool>(delegate_of(main_window), main_window)));
    EXPECT_THAT(sent("toggleFullScreen:", main_window), SizeIs(1));
    EXPECT_THAT(sent("orderOut:", main_window), IsEmpty());
    // By the time the end of full screen is reported the window no longer has the flag. The hiding
    // that was put off takes place then.
    main_window->answers.erase("styleMask");
    tell<"windowDidExitFullScreen:">(delegate_of(main_window), nullptr);
    EXPECT_THAT(sent("orderOut:", main_window), SizeIs(1));
}

TEST_F(AppKitHost, ThePanelOpensUnderTheIconOnAScreenAboveTheFirst) {
    launch();
    const Id first = object_with(), above = object_with(), screens = object_with(), icon = object_with();
    // AppKit counts y upwards from the bottom of the first screen, so a screen above it starts at
    // y = 900. A visible frame leaves out the menu bar and the Dock.
    first->rectangles = {{"frame", {{0, 0}, {1440, 900}}}, {"visibleFrame", {{0, 70}, {1440, 806}}}};
    above->rectangles = {{"frame", {{-200, 900}, {1920, 1080}}}, {"visibleFrame", {{-200, 900}, {1920, 1055}}}};
    icon->rectangles = {{"frame", {{1000, 1956}, {30, 24}}}};
    screens->items = {first, above};
    class_named<"NSScreen">()->answers["screens"] = screens;

    const Id button = sent("button").at(0).answer;
    tell<"iconClicked:">(given_to("setTarget:", button), object_with({{"window", icon}}));
    EXPECT_THAT(sent("makeKeyAndOrderFront:", panel), SizeIs(1));
    // The panel is centred under the icon, whose middle is 1000 + 30 / 2 = 1015; 210 is half the
    // panel's width.
    EXPECT_EQ(panel->top_left.x, 1015 - 210);
    // The work area ends at 1955, one below the icon's bottom edge at 1956, and the lower of the
    // two is the panel's top.
    EXPECT_EQ(panel->top_left.y, 900 + 1055);
}

// A menu bar that hides itself leaves the work area whole, and only the icon's edge keeps the panel off it.
TEST_F(AppKitHost, ThePanelsTopIsTheIconsBottomWhereTheYGrowsUpwards) {
    launch();
    const Id screen = object_with(), screens = object_with(), icon = object_with();
    screen->rectangles = {{"frame", {{0, 0}, {1440, 900}}}, {"visibleFrame", {{0, 0}, {1440, 900}}}};
    icon->rectangles = {{"frame", {{1000, 876}, {30, 24}}}};
    screens->items = {screen};
    class_named<"NSScreen">()->answers["screens"] = screens;

    const Id button = sent("button").at(0).answer;
    tell<"iconClicked:">(given_to("setTarget:", button), object_with({{"window", icon}}));
    EXPECT_EQ(panel->top_left.x, 1015 - 210);
    // The work area reaches up to 900 here, so the icon's bottom edge at 876 is the lower one and
    // decides.
    EXPECT_EQ(panel->top_left.y, 876);
}

TEST_F(AppKitHost, ANotificationWaitsForPermissionAndItsClickArrivesWithItsTarget) {
    launch();
    // The page has to listen before the click, or there would be nobody to hand the event to.
    post("plugin:event|listen", {{"event", "open"}});
    post("notify", {{"title", "Åsa"}, {"body", "Hello"}, {"open", {{"current", "abc"}}}});
    const auto asked = sent("requestAuthorizationWithOptions:completionHandler:").at(0);
    const Id refusal = object_with({{"localizedDescription", lossy_string("Notifications are not allowed for this "
                                                                          "application")},
                                    {"domain", lossy_string("UNErrorDomain")},
                                    {"code", reinterpret_cast<Id>(Word{1})}});
    // The same block gets two refusals and then a grant. The refusals add no request and share a
    // single line in the log; the grant adds the one notification.
    for (const bool granted : {false, false, true}) {
        call_block(asked.object(1), granted, granted ? nullptr : refusal);
        EXPECT_THAT(sent("addNotificationRequest:withCompletionHandler:"), SizeIs(granted));
    }
    EXPECT_THAT(appkit::logged_lines(),
                ElementsAre("Notifications were refused: Notifications are not allowed for this application "
                            "(UNErrorDomain 1)"));

    // Puts back the key and value that the application itself stored with the notification, so the
    // test shows that the two sides agree without naming the key.
    const auto stored = sent("dictionaryWithObject:forKey:").at(0);
    Id response = object_with({{stored.text(1), stored.object(0)}});
    for (const char* holder : {"userInfo", "content", "request", "notification"})
        response = object_with({{holder, response}});
    int completions = 0;
    tell<"userNotificationCenter:didReceiveNotificationResponse:withCompletionHandler:">(
        delegate_of(asked.receiver), asked.receiver, response, Block<void()>([&] { ++completions; }));
    // Nothing may reach the page from inside the system's callback; the event is sent once the
    // main queue runs.
    EXPECT_THAT(sent("evaluateJavaScript:completionHandler:"), IsEmpty());
    appkit::run_main_queue();
    EXPECT_THAT(texts_sent("evaluateJavaScript:completionHandler:", main_view),
                ElementsAre(HasSubstr(R"("open","{\"current\":\"abc\"}")")));
    // The system waits for its completion handler, which must be called once for each response.
    EXPECT_EQ(completions, 1);
}

TEST_F(AppKitHost, OutsideABundleTheNotificationCentreIsLeftAlone) {
    // This path is not that of an application bundle. Asking for the notification centre outside
    // one raises an exception, so the call has to be answered without it.
    launch("/build");
    post("notify", {{"title", "Åsa"}, {"body", "Hello"}});
    EXPECT_THAT(replies, ElementsAre(R"({"value":null})"));
    EXPECT_THAT(sent("currentNotificationCenter"), IsEmpty());
}

}  // namespace
}  // namespace tolvan::test
