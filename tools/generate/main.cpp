/*
 * Runs the generator: the first word picks the kind of source, the words after it name the input
 * folders, and the last is the output file.
 */
#include <exception>

#include "base/command.h"
#include "base/this_process.h"
#include "context_source.h"
#include "page_table_source.h"

namespace tolvan::generate {
namespace {

std::string source_for(const Arguments& words) {
    if (words.size() == 4 && words[0] == "context") return context_source(words[1], words[2]);
    if (words.size() == 3 && words[0] == "pages") return page_table_source(words[1]);
    fail_fatally("usage: generate context CONFIG_FOLDER SHELL_FOLDER OUTPUT\n       generate pages FOLDER OUTPUT");
}

}  // namespace
}  // namespace tolvan::generate

int main(int argc, char** argv) {
    using namespace tolvan;
    const Arguments words(argv + 1, argv + argc);
    try {
        // Made whole before the output is touched, so a bad input leaves the earlier output as it
        // was.
        const auto source = generate::source_for(words);
        if (!write_file(words.back(), source)) fail_fatally("generate: can't write " + words.back());
    } catch (const std::exception& error) {
        fail_fatally(std::string("generate: ") + error.what());
    }
}
