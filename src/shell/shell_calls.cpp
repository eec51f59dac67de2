/*
 * Carries out the calls that pages make to the shell itself. Such calls are told apart by a
 * prefix, checked against the permission table for the calling window, and then looked up in a
 * fixed table of functions. The function found runs at once and its result is the answer, null
 * where there is nothing to tell.
 */
#include "shell/shell_calls.h"

#include <algorithm>
#include <array>

namespace tolvan::shell {
namespace {

// Holds references only, so it is good just for the length of one call.
struct Caller {
    App& app;
    Window& window;
    const Json& arguments;
};

template <bool listening>
Answer subscribe(const Caller& caller) {
    const auto event = text_member(caller.arguments, "event");
    if (!event) return std::unexpected("the event's name is missing");
    if (listening) {
        caller.window.subscriptions.insert(*event);
    } else {
        caller.window.subscriptions.erase(*event);
    }
    return nullptr;
}

// The method is a template argument rather than a captured value, so that each instance is a plain
// function whose address fits `ShellCall::run`.
template <void (HostWindow::*operation)()>
Answer operate(const Caller& caller) {
    (*caller.window.host.*operation)();
    return nullptr;
}

Answer version(const Caller& caller) { return caller.app.context().package.version; }

struct ShellCall {
    std::string_view name;
    Answer (*run)(const Caller&);
};

// The permission table opens more than these; the pages have no use for the rest.
constexpr auto PROVIDED = std::to_array<ShellCall>({
    {"plugin:event|listen", subscribe<true>},
    {"plugin:event|unlisten", subscribe<false>},
    {"plugin:app|version", version},
    {"plugin:window|start_dragging", operate<&HostWindow::start_dragging>},
    {"plugin:window|internal_toggle_maximize", operate<&HostWindow::toggle_maximized>},
});

}  // namespace

// The prefix alone decides. A call under it that the shell doesn't provide is therefore refused
// here and never offered to the program's command handler.
bool is_shell_call(const PageCall& call) { return call.command.starts_with("plugin:"); }

std::vector<std::string_view> provided_shell_calls() {
    std::vector<std::string_view> names(PROVIDED.size());
    std::ranges::transform(PROVIDED, names.begin(), &ShellCall::name);
    return names;
}

Answer answer_shell_call(App& app, std::string_view label, const PageCall& call) {
    auto* const window = app.window(label);
    // Permission comes before the lookup, so "not provided" is heard only by a window that may
    // make the call. A label without a window is refused too, as `Caller` needs a window to refer
    // to.
    if (!window || !is_allowed(app.context().permissions, call.command, label)) {
        return std::unexpected("not allowed: " + call.command);
    }
    const auto provided = std::ranges::find(PROVIDED, call.command, &ShellCall::name);
    if (provided == PROVIDED.end()) return std::unexpected("not provided: " + call.command);
    return provided->run({app, *window, call.arguments});
}

}  // namespace tolvan::shell
