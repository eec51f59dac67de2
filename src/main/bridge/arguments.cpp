/*
 * Reads the arguments of a page call by a list of keys, with one specialization of `next` for each
 * type. Those that check a type share `required`, which tests the value before converting it. Each
 * key read moves `taken_` on, so calls must come in the order of the keys.
 */
#include "main/bridge/arguments.h"

#include <algorithm>

namespace tolvan {

ArgumentReader::ArgumentReader(shell::App& app, const shell::PageCall& call, std::vector<std::string> keys)
    : app_(app), call_(call), keys_(std::move(keys)) {}

template <class T>
T ArgumentReader::required(std::string_view expected, bool (*fits)(const Json&)) {
    // The position moves on even if the value does not fit, so the next parameter still meets its
    // own key.
    const auto& key = keys_.at(taken_++);
    const auto& value = member(call_.arguments, key);
    if (fits(value)) return value.get<T>();
    if (!problem_) {
        // Tells a key that is absent from one that was sent as null.
        const std::string found = call_.arguments.contains(key) ? value.type_name() : "nothing";
        problem_ = "bad argument `" + key + "` for command `" + call_.command + "`: expected " + std::string(expected) +
                   ", found " + found;
    }
    return T();
}

template <>
std::reference_wrapper<shell::App> ArgumentReader::next() {
    return app_;
}

template <>
Json ArgumentReader::next() {
    return member(call_.arguments, keys_.at(taken_++));
}

template <>
std::string ArgumentReader::next() {
    return required<std::string>("a string", [](const Json& value) { return value.is_string(); });
}

template <>
Arguments ArgumentReader::next() {
    return required<Arguments>("an array of strings only", [](const Json& value) {
        // An empty array passes.
        return value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string));
    });
}

template <>
double ArgumentReader::next() {
    return required<double>("a number", [](const Json& value) { return value.is_number(); });
}

template <>
bool ArgumentReader::next() {
    return required<bool>("a boolean", [](const Json& value) { return value.is_boolean(); });
}

}  // namespace tolvan
