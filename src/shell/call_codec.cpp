#include "shell/call_codec.h"

namespace tolvan::shell {

std::string page_script(std::string_view page_api, std::string_view key) {
    constexpr std::string_view PLACEHOLDER = "%KEY%";
    std::string script(page_api);
    return script.replace(script.find(PLACEHOLDER), PLACEHOLDER.size(), key);
}

Result<PageCall> decode_call(std::string_view text, std::string_view key) {
    auto call = parse_json(text);
    if (!call) return std::unexpected("malformed call: not JSON that the shell can read");
    if (text_member(*call, "key") != key) return std::unexpected("not allowed: the call isn't from the top frame");

    auto command = text_member(*call, "command");
    if (!command) return std::unexpected("malformed call: no command");
    auto& arguments = (*call)["arguments"];
    if (arguments.is_null()) arguments = Json::object();
    if (!arguments.is_object()) return std::unexpected("malformed call: the arguments aren't an object");
    return PageCall{.command = std::move(*command), .arguments = std::move(arguments)};
}

std::string encode_answer(const Answer& answer) {
    return answer ? R"({"value":)" + json_text(*answer) + "}" : R"({"error":)" + json_text(answer.error()) + "}";
}

std::string event_script(const std::string& event, const Json& payload) {
    return "window.deliverShellEvent?.(" + json_text(event) + "," + json_text(json_text(payload)) + ")";
}

}  // namespace tolvan::shell
