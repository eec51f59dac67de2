#include "main/run_app.h"

#include <exception>
#include <functional>

#include "base/this_process.h"
#include "base/thread.h"
#include "main/bridge/dispatch.h"
#include "main/generated.h"
#include "main/run_events.h"
#include "main/setup.h"
#include "main/tool/locator.h"
#include "main/tool/runner.h"
#include "main/windows/windows.h"
#include "overlay/overlay_assets.h"
#include "platform/install_failure.h"
#include "platform/symbols.h"
#include "shell/shell.h"
#include "shell/single_instance.h"
#include "signals/signal_queue.h"

namespace tolvan {
namespace {

constexpr std::size_t CONTEXT_STACK_BYTES = 8'388'608;

shell::AppContext build_context() {
    shell::AppContext context;
    const auto context_thread = run_on_own_stack(CONTEXT_STACK_BYTES, [&] {
        try {
            context = generated_context(page_table());
        } catch (const std::exception& error) {
            fail_fatally(std::string("creating the configuration failed: ") + error.what());
        }
    });
    if (!context_thread) fail_fatally("couldn't run the configuration's thread: " + context_thread.error());
    return context;
}

template <class T>
T needed_to_start(Result<T> result) {
    if (!result) fail_fatally("couldn't start Tolvan: " + result.error());
    return std::move(*result);
}

}  // namespace

void run_app(const Arguments& arguments) {
    deliver_signals_through({.find = find_tov, .command = tov_command});
    report_install_failures_to([](const std::string& step) { record_signal("app_install_failed", {{"step", step}}); });
    auto context = install_asset_overlay(build_context());

    // Before the desktop is touched, so that a second launch is over in an instant.
    auto claim = needed_to_start(shell::claim_instance(context.identifier, arguments));
    if (!claim) end_process(0);

    const auto setup = [&](shell::App& app) {
        // No sooner, or a second launch could ask for a window that does not exist yet.
        listen_for_launches(std::move(*claim), std::bind_front(on_second_instance, std::ref(app)));
        // Neither page starts without the symbols, which can be drawn while the web engine starts.
        draw_symbol_icons_ahead([&app](Task task) { app.host().post(std::move(task)); });
        return app_setup(app, arguments);
    };
    shell::Handlers handlers{
        .setup = setup,
        .command = dispatch_command,
        .window_event = on_window_event,
        .run_event = on_run_event,
    };
    auto host = needed_to_start(shell::make_host(
        {context.identifier, context.product_name, context.package.version, context.default_window_icon}));
    shell::Shell shell(std::move(context), std::move(host), std::move(handlers));
    shell.run();
}

}  // namespace tolvan
