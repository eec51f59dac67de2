#include "base/text.h"
#include "fuzzer.h"
#include "shell/call_codec.h"

// Whatever a page posts is either refused or a well-formed call, and the page can read either answer.
void tolvan::test::try_input(std::string_view input) {
    const std::string in_envelope = R"({"key":"k","command":"tov","arguments":)" + std::string(input) + "}";
    for (const std::string_view text : {input, std::string_view(in_envelope)}) {
        const auto call = shell::decode_call(text, "k");
        require(!call || (call->arguments.is_object() && is_utf8(call->command)));
        const auto answer = call ? shell::Answer(call->arguments) : std::unexpected(call.error() + std::string(input));
        require(Json::accept(shell::encode_answer(answer)));
    }
}
