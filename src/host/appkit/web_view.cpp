#include "host/appkit/web_view.h"

#include <algorithm>
#include <array>

#include "host/appkit/page_files.h"
#include "shell/page_address.h"

namespace tolvan::appkit {
namespace {

constexpr Integer AT_DOCUMENT_START = 0;
constexpr Integer NEVER_SUSPENDED = 2;
constexpr Integer CANCEL = 0;
constexpr Integer ALLOW = 1;

constexpr auto BROWSER_ITEMS = std::to_array<std::string_view>({
    "WKMenuItemIdentifierDownloadImage",
    "WKMenuItemIdentifierDownloadLinkedFile",
    "WKMenuItemIdentifierGoBack",
    "WKMenuItemIdentifierGoForward",
    "WKMenuItemIdentifierOpenImageInNewWindow",
    "WKMenuItemIdentifierOpenLink",
    "WKMenuItemIdentifierOpenLinkInNewWindow",
    "WKMenuItemIdentifierReload",
});

// The engine's menu is welcome for text, but not what it offers a browser.
void will_open_menu(Id, Id menu, Id) {
    for (const Id item : items_of(send<"itemArray">(menu))) {
        if (std::ranges::count(BROWSER_ITEMS, text_of(send<"identifier">(item))) > 0) tell<"removeItem:">(menu, item);
    }
}

Id view_class() {
    static const Id defined = define_class("TolvanWebView", class_named<"WKWebView">(), {},
                                           {method<"willOpenMenu:withEvent:", will_open_menu>()});
    return defined;
}

// By default the engine suspends a page some seconds after its window is hidden. Both pages work while hidden: the
// main one hears of the tool's files, reads, repairs, notifies and flushes its log on "quitting"; the panel's goes
// on with a sign-in begun there after the browser took the focus, flushes its log, and fits its height to reads that
// ended after it closed. Neither polls, so running costs nothing while nothing happens.
void keep_running_when_hidden(Id configuration) {
    const Id preferences = send<"preferences">(configuration);
    if (send<"respondsToSelector:", bool>(preferences, selector<"setInactiveSchedulingPolicy:">())) {
        tell<"setInactiveSchedulingPolicy:">(preferences, NEVER_SUSPENDED);
    }
}

Strong make_configuration(const std::string& page_script, Id delegate) {
    auto configuration = make(class_named<"WKWebViewConfiguration">());
    keep_running_when_hidden(configuration);
    tell<"setURLSchemeHandler:forURLScheme:">(configuration, delegate, lossy_string(shell::PAGE_SCHEME));

    const Id content = send<"userContentController">(configuration);
    tell<"addUserScript:">(content,
                           make<"initWithSource:injectionTime:forMainFrameOnly:">(
                               class_named<"WKUserScript">(), lossy_string(page_script), AT_DOCUMENT_START, true));
    tell<"addScriptMessageHandlerWithReply:contentWorld:name:">(
        content, delegate, send<"pageWorld">(class_named<"WKContentWorld">()), lossy_string(shell::MESSAGE_HANDLER));
    return configuration;
}

// No public call keeps the view from painting white before its page does. Without that, the window shows through.
void set_background(Id view, const shell::WindowDefinition& definition) {
    if (!definition.transparent && !definition.background) return;
    const Id no = send<"numberWithBool:">(class_named<"NSNumber">(), false);
    tell<"setValue:forKey:">(view, no, lossy_string("drawsBackground"));
    if (definition.background) tell<"setUnderPageBackgroundColor:">(view, native_colour(*definition.background));
}

// Settles once the page has drawn: the engine draws a frame between one round of animation frames and the next.
constexpr char NEXT_DRAWING[] =
    "await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)))";

// Every task is finished as it starts, so none is left to stop.
void task_stopped(Id, Id, Id) {}

}  // namespace

WebView::WebView(const shell::WindowDefinition& definition, const std::string& page_script,
                 shell::HostListener& listener)
    : label_(definition.label),
      listener_(listener),
      view_(make<"initWithFrame:configuration:">(view_class(), Rect{.size = native_size(definition.size)},
                                                 make_configuration(page_script, delegate_))) {
    tell<"setNavigationDelegate:">(view_, delegate_);
    set_background(view_, definition);
}

void WebView::load(const std::string& url) const {
    const Id address = send<"URLWithString:">(class_named<"NSURL">(), lossy_string(url));
    tell<"loadRequest:">(view_, send<"requestWithURL:">(class_named<"NSURLRequest">(), address));
}

void WebView::evaluate(const std::string& script) const {
    tell<"evaluateJavaScript:completionHandler:">(view_, lossy_string(script), nullptr);
}

void WebView::after_next_drawing(std::function<void()> then) const {
    const Block<void(Id, Id)> done([then = std::move(then)](Id, Id) { then(); });
    tell<"callAsyncJavaScript:arguments:inFrame:inContentWorld:completionHandler:">(
        view_, lossy_string(NEXT_DRAWING), send<"dictionary">(class_named<"NSDictionary">()), nullptr,
        send<"pageWorld">(class_named<"WKContentWorld">()), done);
}

Id WebView::delegate_class() {
    static const Id defined = define_class(
        "TolvanWebViewDelegate", class_named<"NSObject">(),
        {"WKNavigationDelegate", "WKScriptMessageHandlerWithReply", "WKURLSchemeHandler"},
        {
            method<"webView:startURLSchemeTask:", &WebView::task_started>(),
            method<"webView:stopURLSchemeTask:", task_stopped>(),
            method<"userContentController:didReceiveScriptMessage:replyHandler:", &WebView::message_posted>(),
            method<"webView:decidePolicyForNavigationAction:decisionHandler:", &WebView::decide_navigation>(),
            method<"webViewWebContentProcessDidTerminate:", &WebView::process_ended>(),
        });
    return defined;
}

void WebView::task_started(Id, Id task) { serve_task(task, listener_); }

void WebView::message_posted(Id, Id message, Id reply) {
    const Id frame = send<"frameInfo">(message);
    const Id body = send<"body">(message);
    const bool is_text = send<"isKindOfClass:", bool>(body, class_named<"NSString">());
    listener_.message_posted({.window = label_,
                              .url = address_of(send<"request">(frame)),
                              .from_top_frame = send<"isMainFrame", bool>(frame),
                              .text = is_text ? text_of(body) : ""},
                             [kept = Strong::adopt(send<"copy">(reply))](const std::string& text) {
                                 call_block(kept, lossy_string(text), nullptr);
                             });
}

// An action without a target frame asks for a new window. `window.open` gets none, since the view has no UI delegate.
void WebView::decide_navigation(Id, Id action, Id decide) {
    const bool allowed = send<"targetFrame">(action) && listener_.may_navigate(address_of(send<"request">(action)));
    call_block(decide, allowed ? ALLOW : CANCEL);
}

void WebView::process_ended(Id) { listener_.web_process_ended(label_); }

}  // namespace tolvan::appkit
