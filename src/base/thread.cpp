/*
 * Runs tasks on new threads: detached ones that nobody waits for, or one with a chosen stack size
 * that the caller waits for.
 */
#include "base/thread.h"

#include <pthread.h>

#include <system_error>
#include <thread>

#include "base/this_process.h"

namespace tolvan {

void start_thread(Task body) {
    try {
        std::thread(std::move(body)).detach();
    } catch (const std::system_error& error) {
        fail_fatally(std::string("couldn't start a thread: ") + error.what());
    }
}

Result<> run_on_own_stack(std::size_t stack_bytes, Task body) {
    const auto run = [](void* task) -> void* {
        (*static_cast<Task*>(task))();
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_t thread{};
    // Each step runs only if those before it succeeded, so the first error is the one returned.
    // The thread gets the address of `body`, which stays good because the join comes before the
    // return.
    int error = pthread_attr_setstacksize(&attributes, stack_bytes);
    if (error == 0) error = pthread_create(&thread, &attributes, run, &body);
    if (error == 0) error = pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    if (error != 0) return std::unexpected(system_error_text(error));
    return {};
}

}  // namespace tolvan
