/*
 * Keeps the faults to act out in a file beside the account, keyed by a command's first word or by
 * "*". Each ordinary run looks its word up before the command starts, and the fault either ends
 * the process or returns to let the command go on. The "demo" commands skip that step, so a fault
 * can be set or cleared whatever is in force.
 */
#include "demo_tov/faults.h"

#include <csignal>
#include <cstdio>

#include "base/clock.h"
#include "demo_tov/moment.h"
#include "demo_tov/refuse.h"
#include "demo_tov/store.h"

namespace tolvan::demo {
namespace {

constexpr const char* EVERY_COMMAND = "*";

// {kind, value} by first word.
Path faults_file() { return own_directory() / "faults.json"; }

// A fault for the word itself replaces the general one; they don't add up. With "*" offline and
// "read" slow, `read` is slow but reaches the relay.
Json fault_for(const std::string& word) {
    const auto faults = read_json(faults_file());
    return member(faults, faults.contains(word) ? word : EVERY_COMMAND);
}

// Writes by length, so zero bytes and invalid text go out unchanged. The exit code is 0, so the
// caller sees bad output from a run that succeeded.
[[noreturn]] void succeed_with(const std::string& output) {
    std::fwrite(output.data(), 1, output.size(), stdout);
    end_process(0);
}

// Text that isn't a number is a usage error before any waiting. After "3000" the command runs as
// usual, three seconds late.
void be_slow(const std::string&, const std::string& milliseconds) {
    const auto end = the_clock().uptime() + std::chrono::milliseconds(parse_number(milliseconds));
    wait_until([&] { return the_clock().uptime() >= end; });
}

void hang(const std::string& word, const std::string&) {
    // Reads the file anew at each check, so clearing or changing the fault from another process
    // lets this one carry on with its command.
    wait_until([&] { return member(fault_for(word), "kind") != "hang"; });
}

void be_too_old(const std::string& word, const std::string&) {
    // `update` has to get through, as it is what lifts this fault.
    if (word != "update") refuse_usage("unrecognized subcommand '" + word + "'");
}

// Also the list of kinds that `cmd_fault` accepts, so a kind it has stored is found by
// `suffer_fault`. A handler that returns lets the command run.
const std::map<std::string, void (*)(const std::string& word, const std::string& value)> FAULTS{
    {"slow", be_slow},
    {"hang", hang},
    // Only the commands that need the relay notice, through `relay_error`.
    {"offline", [](auto&, auto&) {}},
    {"too-old", be_too_old},
    {"fail", [](auto&, auto& words) { refuse(words); }},
    // Not a fault signal, which would leave a core file behind.
    {"crash", [](auto&, auto&) { std::raise(SIGKILL); }},
    {"print", [](auto&, auto& text) { succeed_with(text); }},
    {"rubbish", [](auto&, auto&) { succeed_with("\xff\xfe{\"currents\": [<\xc3\x28\n"); }},
    {"flood", [](auto&, auto&) { succeed_with(std::string(50UZ * 1000 * 1000, 'x')); }},
};

}  // namespace

void suffer_fault(const std::string& word) {
    const auto fault = fault_for(word);
    if (!fault.is_null()) FAULTS.at(fault.at("kind"))(word, fault.at("value"));
}

std::optional<std::string> relay_error(const std::string& word) {
    if (member(fault_for(word), "kind") != "offline") return std::nullopt;
    return "can't reach the relay at " + relay_address() + ": Connection refused (os error 61)";
}

void clear_faults() { remove_path(faults_file()); }

Json cmd_fault(Account&, const Call& call) {
    const auto& kind = call.values[0];
    const auto word = call.option("--on").value_or(EVERY_COMMAND);
    auto faults = read_json(faults_file());
    if (FAULTS.contains(kind)) {
        // One fault per word: a new one replaces the old.
        faults[word] = {{"kind", kind}, {"value", call.values.size() > 1 ? call.values[1] : ""}};
    } else if (kind != "clear") {
        refuse_usage("there's no fault '" + kind + "'");
    } else if (!call.has("--on")) {
        // "clear" alone drops every fault. With --on=read only that entry goes, and a fault under
        // "*" then applies to `read` again.
        faults = Json::object();
    } else if (faults.contains(word)) {
        faults.erase(word);
    }
    replace_file(faults_file(), json_text(faults));
    return {};
}

Json cmd_update(Account&, const Call&) {
    auto faults = read_json(faults_file());
    // Lifts only a "too-old" set for every command; other faults, and those set for one word,
    // stay.
    if (member(member(faults, EVERY_COMMAND), "kind") == "too-old") {
        faults.erase(EVERY_COMMAND);
        replace_file(faults_file(), json_text(faults));
    }
    return {};
}

}  // namespace tolvan::demo
