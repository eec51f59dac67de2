#include "signals/signal_queue.h"

#include "fuzzer.h"
#include "signals/queue_files.h"

// Whatever the queue holds, a good line behind it survives a flush in which the tool cannot be had.
void tolvan::test::try_input(std::string_view input) {
    deliver_signals_through({
        .find = [] { return std::optional<Path>("tov"); },
        .command = [](const Arguments&) -> Result<Command> { return std::unexpected("not now"); },
    });
    const std::string good = R"({"at":18446744073709551615,"data":{},"type":"good"})";
    require(make_directories(pending_path().parent_path()) && write_file(pending_path(), input));
    enqueue_line(good);
    flush_signals();
    require(read_text(pending_path()).value_or("").ends_with(good + "\n"));
}
