#include "shell/blocking_pool.h"

#include <exception>

#include "base/thread.h"

namespace tolvan::shell {

// Every job waits for a child process, beside which a new thread costs nothing; none is kept for later.
void run_blocking(Resolver resolve, std::function<Answer()> job) {
    start_thread([resolve = std::move(resolve), job = std::move(job)] {
        try {
            resolve(job());
        } catch (const std::exception& error) {
            resolve(std::unexpected(std::string("the task failed: ") + error.what()));
        }
    });
}

}  // namespace tolvan::shell
