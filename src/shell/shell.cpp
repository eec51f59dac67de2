/*
 * Routes what the host reports to the shell's own calls or to the program's handlers. A page's
 * message is checked by origin, decoded with the key that `ready` also puts into the page script,
 * and then answered through a resolver. The reply itself waits in a map under a number until a job
 * on the main thread takes it out and sends the text. Other events go straight to the program's
 * handler, if it has set one.
 */
#include "shell/shell.h"

#include "base/random.h"
#include "base/this_process.h"
#include "shell/call_codec.h"
#include "shell/page_address.h"
#include "shell/page_server.h"
#include "shell/shell_calls.h"
#include "shell/window_operations.h"

namespace tolvan::shell {
namespace {

std::string random_key() {
    const auto bits = random_128_bits();
    return hex_digits(bits[0]) + hex_digits(bits[1]);
}

void call_if_set(const auto& handler, App& app, const auto&... arguments) {
    if (handler) handler(app, arguments...);
}

}  // namespace

Shell::Shell(AppContext context, std::unique_ptr<Host> host, Handlers handlers)
    : app_(std::move(context), std::move(host), std::move(handlers)), key_(random_key()) {}

void Shell::run() {
    app_.host().run(*this);
    end_process(app_.exit_status());
}

void Shell::ready() {
    auto done = app_.create_windows(page_script(app_.context().page_api, key_));
    // Setup runs only after the windows have been created, and is skipped if that failed, so
    // `done` holds the first error.
    if (done && app_.handlers.setup) done = app_.handlers.setup(app_);
    if (!done) fail_fatally("couldn't set up " + app_.context().product_name + ": " + done.error());
}

Result<ServedFile> Shell::file_requested(std::string_view url) { return serve_page(*app_.context().assets, url); }

void Shell::message_posted(const PageMessage& message, PageReply reply) {
    // Made before the checks, so that a refused or unreadable message is answered in the same way
    // as a good one.
    const auto resolve = resolver_for(std::move(reply));
    if (!message.from_top_frame || !is_own_address(message.url)) {
        return resolve(std::unexpected("not allowed: the call isn't from one of the application's pages"));
    }
    auto call = decode_call(message.text, key_);
    if (!call) return resolve(std::unexpected(call.error()));
    if (is_shell_call(*call)) return resolve(answer_shell_call(app_, message.window, *call));

    // A copy goes with the call, and the local one remains to report an unknown command.
    call->resolve = resolve;
    // A handler that returns true has accepted the command and owes the page its answer, which may
    // come later through the resolver. False, or no handler at all, means nobody knows the
    // command.
    const bool known = app_.handlers.command && app_.handlers.command(app_, *call);
    if (!known) resolve(std::unexpected("command not found: " + call->command));
}

Resolver Shell::resolver_for(PageReply reply) {
    const auto number = ++calls_;
    unanswered_.emplace(number, std::move(reply));
    // The answer is encoded on the calling thread, so it need not outlive this call. `extract`
    // removes the reply as it finds it: a second answer under the same number finds nothing and is
    // dropped.
    return [this, number](const Answer& answer) {
        app_.run_on_main_thread([this, number, text = encode_answer(answer)] {
            if (const auto waiting = unanswered_.extract(number)) waiting.mapped()(text);
        });
    };
}

bool Shell::may_navigate(std::string_view url) { return is_own_address(url); }

void Shell::web_process_ended(std::string_view window) { webview_reload(app_, window); }

void Shell::close_requested(std::string_view window) {
    call_if_set(app_.handlers.window_event, app_, window, WindowEvent::close_requested);
}

void Shell::focus_changed(std::string_view window, bool focused) {
    call_if_set(app_.handlers.window_event, app_, window,
                focused ? WindowEvent::focus_gained : WindowEvent::focus_lost);
}

void Shell::tray_used(const TrayEvent& event) { call_if_set(app_.handlers.tray_event, app_, event); }

void Shell::menu_item_chosen(std::string_view id) { call_if_set(app_.handlers.menu_event, app_, id); }

void Shell::reopen_requested() { call_if_set(app_.handlers.run_event, app_, RunEvent::reopen); }

void Shell::notification_clicked(std::string_view extra) {
    // A text that can't be parsed reaches the handler as a JSON null, so the click itself isn't
    // lost.
    call_if_set(app_.handlers.notification_action, app_, parse_json(extra).value_or(nullptr));
}

}  // namespace tolvan::shell
