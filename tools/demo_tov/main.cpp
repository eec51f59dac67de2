#include <cstdio>
#include <exception>

#include "demo_tov/commands.h"
#include "demo_tov/faults.h"
#include "demo_tov/refuse.h"
#include "demo_tov/store.h"

namespace tolvan::demo {
namespace {

void run(const Arguments& arguments) {
    if (arguments.empty()) refuse_usage("a subcommand is required");
    const bool steering = arguments[0] == "demo";
    // What was left for later must not bring back a data directory that has been removed since.
    if (!steering || (arguments.size() > 1 && arguments[1] != "later")) make_directories(own_directory());
    if (!steering) {
        append_file(call_log(), json_text(arguments) + "\n");
        suffer_fault(arguments[0]);
    }
    const auto answer = run_command(arguments);
    if (!answer.is_null()) std::puts((answer.is_string() ? answer.get<std::string>() : json_text(answer)).c_str());
}

}  // namespace
}  // namespace tolvan::demo

int main(int count, char** arguments) {
    try {
        tolvan::demo::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        // A patch can give the state any shape.
        tolvan::demo::refuse(error.what());
    }
    tolvan::end_process(0);
}
