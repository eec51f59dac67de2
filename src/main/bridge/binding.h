#pragma once

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>

#include "main/bridge/arguments.h"

// Makes a plain function answer a page call: its parameters say what the page must send, its result what it gets.
namespace tolvan {

// A command with its arguments taken, which it owns.
using Job = std::function<shell::Answer()>;
using Binding = std::function<Result<Job>(shell::App&, const shell::PageCall&)>;

template <class T>
shell::Answer as_answer(const T& value) {
    return Json(value);
}

template <class T>
shell::Answer as_answer(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

template <class T>
shell::Answer as_answer(const Result<T>& outcome) {
    if (!outcome) return shell::Answer(std::unexpect, outcome.error());
    if constexpr (std::is_void_v<T>) {
        return Json();
    } else {
        return Json(*outcome);
    }
}

// How a job keeps a parameter: the application by reference, all else by value.
template <class Parameter>
using Kept = std::conditional_t<std::is_same_v<std::remove_cvref_t<Parameter>, shell::App>,
                                std::reference_wrapper<shell::App>, std::remove_cvref_t<Parameter>>;

// `keys` names the parameters of `work` in order, the application aside.
template <class Outcome, class... Parameters>
Binding calls(Outcome (*work)(Parameters...), const std::vector<std::string>& keys = {}) {
    return [work, keys](shell::App& app, const shell::PageCall& call) -> Result<Job> {
        ArgumentReader reader(app, call, keys);
        // Braces, for their left-to-right order.
        std::tuple<Kept<Parameters>...> values{reader.next<Kept<Parameters>>()...};
        if (reader.problem()) return std::unexpected(*reader.problem());
        return [work, values = std::move(values)]() -> shell::Answer {
            if constexpr (std::is_void_v<Outcome>) {
                std::apply(work, values);
                return Json();
            } else {
                return as_answer(std::apply(work, values));
            }
        };
    };
}

}  // namespace tolvan
