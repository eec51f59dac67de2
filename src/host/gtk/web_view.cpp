#include "host/gtk/web_view.h"

#include <memory>
#include <utility>

#include "host/gtk/objects.h"
#include "shell/page_address.h"

namespace tolvan::gtk {
namespace {

// This engine does not know Super as a shortcut key, and would type the letter of a shortcut that nobody takes.
constexpr char NO_TYPING_WITH_COMMAND[] = "addEventListener('keypress', (key) => key.metaKey && key.preventDefault())";

std::string posted_text(JSCValue* value) {
    if (!jsc_value_is_string(value)) return "";
    const Owned<GBytes, g_bytes_unref> bytes(jsc_value_to_string_as_bytes(value));
    gsize size = 0;
    const auto* data = bytes ? static_cast<const char*>(g_bytes_get_data(bytes.get(), &size)) : nullptr;
    return {data, data + size};
}

using Reply = std::shared_ptr<WebKitScriptMessageReply>;

void answer(const Reply& reply, JSCContext* context, const std::string& text) {
    const Owned<JSCValue> value(jsc_value_new_string(context, text.c_str()));
    webkit_script_message_reply_return_value(reply.get(), value.get());
}

// The result of any script comes in the context that the engine uses now.
void answer_in_present_context(WebKitWebView* view, const Reply& reply, const std::string& text) {
    using Waiting = std::pair<Reply, std::string>;
    const auto evaluated = [](GObject* source, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Waiting> waiting(static_cast<Waiting*>(data));
        const Owned<JSCValue> any(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr));
        if (any) return answer(waiting->first, jsc_value_get_context(any.get()), waiting->second);
        webkit_script_message_reply_return_error_message(waiting->first.get(), "the page has gone");
    };
    webkit_web_view_evaluate_javascript(view, "0", -1, nullptr, nullptr, nullptr, evaluated, new Waiting(reply, text));
}

// The engine replaces its script context after some seconds of rest, and an answer made in the one before corrupts its
// heap. So the context that a call came in is trusted only for a moment.
shell::PageReply reply_to(WebKitWebView* view, JSCValue* message, WebKitScriptMessageReply* pending) {
    const std::shared_ptr<JSCContext> context(g_object_ref(jsc_value_get_context(message)), g_object_unref);
    const Reply reply(webkit_script_message_reply_ref(pending), webkit_script_message_reply_unref);
    return [view, context, reply, trusted_until = g_get_monotonic_time() + G_USEC_PER_SEC](const std::string& text) {
        if (g_get_monotonic_time() < trusted_until) return answer(reply, context.get(), text);
        answer_in_present_context(view, reply, text);
    };
}

void add_script(WebKitUserContentManager* content, const char* source) {
    const Owned<WebKitUserScript, webkit_user_script_unref> script(webkit_user_script_new(
        source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(content, script.get());
}

void open_bridge(WebKitWebView* view, const std::string& label, const std::string& page_script,
                 shell::HostListener& listener) {
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
    add_script(content, page_script.c_str());

    connect(content, "script-message-with-reply-received",
            [view, label, &listener](WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply) {
                const char* url = webkit_web_view_get_uri(view);
                listener.message_posted({.window = label, .url = url ? url : "", .text = posted_text(value)},
                                        reply_to(view, value, reply));
                return true;
            });
    webkit_user_content_manager_register_script_message_handler_with_reply(content, shell::MESSAGE_HANDLER, nullptr);
}

bool is_refused(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, shell::HostListener& listener) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        return type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    }
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    return !listener.may_navigate(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
}

// The engine's menu is welcome for text. Elsewhere it offers Back, Reload and the like, which belong to a browser.
bool refuse_browser_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult* target) {
    return !webkit_hit_test_result_context_is_editable(target) && !webkit_hit_test_result_context_is_selection(target);
}

void set_background(WebKitWebView* view, const shell::WindowDefinition& definition) {
    if (!definition.transparent && !definition.background) return;
    const auto colour = definition.transparent ? shell::Colour{.alpha = 0} : *definition.background;
    const GdkRGBA rgba{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0};
    webkit_web_view_set_background_color(view, &rgba);
}

// The engine keeps the files of the pages it has shown, and would serve them to a page loaded again, even after they
// changed. The pages never go elsewhere, so every navigation after the first is such a load.
void use_after_clearing_cache(WebKitWebView* view, WebKitPolicyDecision* decision) {
    WebKitWebsiteDataManager* data = webkit_web_view_get_website_data_manager(view);
    const auto cached =
        static_cast<WebKitWebsiteDataTypes>(WEBKIT_WEBSITE_DATA_MEMORY_CACHE | WEBKIT_WEBSITE_DATA_DISK_CACHE);
    const std::shared_ptr<WebKitPolicyDecision> waiting(WEBKIT_POLICY_DECISION(g_object_ref(decision)), g_object_unref);
    const auto cleared = [data, waiting](GAsyncResult* result) {
        webkit_website_data_manager_clear_finish(data, result, nullptr);
        webkit_policy_decision_use(waiting.get());
    };
    webkit_website_data_manager_clear(data, cached, 0, nullptr, complete, new Completion(cleared));
}

// True when the decision is taken here, now or once the cache is empty.
bool decide(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
            shell::HostListener& listener) {
    if (is_refused(decision, type, listener)) {
        webkit_policy_decision_ignore(decision);
        return true;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION || !webkit_web_view_get_main_resource(view)) return false;
    use_after_clearing_cache(view, decision);
    return true;
}

}  // namespace

WebKitWebView* make_web_view(WebKitWebContext* context, const shell::WindowDefinition& definition,
                             const std::string& page_script, shell::HostListener& listener) {
    const Owned<WebKitUserContentManager> content(webkit_user_content_manager_new());
    auto* view = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content.get(), nullptr));
    set_background(view, definition);
    add_script(content.get(), NO_TYPING_WITH_COMMAND);
    open_bridge(view, definition.label, page_script, listener);

    connect(view, "decide-policy",
            [&listener](WebKitWebView* shown, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
                return decide(shown, decision, type, listener);
            });
    connect(view, "context-menu", refuse_browser_menu);
    connect(view, "web-process-terminated",
            [label = definition.label, &listener](WebKitWebView*, WebKitWebProcessTerminationReason) {
                listener.web_process_ended(label);
            });
    return view;
}

}  // namespace tolvan::gtk
