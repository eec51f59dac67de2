#pragma once

#include <gio/gio.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// GLib's objects, signals and asynchronous calls, in C++ terms.
namespace tolvan::gtk {

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};

// `release` is the function that the C library has for letting go of a T.
template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

template <class Returned, class... Parameters>
void connect_function(gpointer instance, const char* signal, std::function<Returned(Parameters...)> handler) {
    using Handler = decltype(handler);
    using ForC = std::conditional_t<std::is_same_v<Returned, bool>, gboolean, Returned>;
    const auto call =
        +[](Parameters... values, gpointer data) -> ForC { return (*static_cast<Handler*>(data))(values...); };
    const auto destroy = +[](gpointer data, GClosure*) { delete static_cast<Handler*>(data); };
    g_signal_connect_data(instance, signal, G_CALLBACK(call), new Handler(std::move(handler)), destroy, {});
}

// The handler takes every parameter of the signal, the instance first, and lives as long as the instance.
template <class Handler>
void connect(gpointer instance, const char* signal, Handler handler) {
    connect_function(instance, signal, std::function(std::move(handler)));
}

using Completion = std::function<void(GAsyncResult*)>;

// The callback of an asynchronous call whose user data is a `new Completion`.
inline void complete(GObject*, GAsyncResult* result, gpointer completion) {
    (*std::unique_ptr<Completion>(static_cast<Completion*>(completion)))(result);
}

}  // namespace tolvan::gtk
