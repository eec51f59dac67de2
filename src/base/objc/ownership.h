#pragma once

#include <utility>

#include "base/objc/message.h"

namespace tolvan::objc {

// An owning reference. It can stand wherever an object can.
class Strong {
  public:
    Strong() = default;
    // Takes over what `alloc`, `new` or `copy` handed out.
    static Strong adopt(Id object) { return Strong(object); }
    // Keeps any other object beyond its pool.
    static Strong retain(Id object) { return Strong(send<"retain">(object)); }

    Strong(const Strong& other) : Strong(send<"retain">(other)) {}
    Strong(Strong&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Strong& operator=(Strong other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Strong() { tell<"release">(object_); }

    operator Id() const { return object_; }

  private:
    explicit Strong(Id object) : object_(object) {}

    Id object_ = nullptr;
};

// `alloc`, and then the initialiser: `make<"initWithTitle:">(class_named<"NSMenu">(), title)`.
template <Name initialiser = "init", class... Arguments>
Strong make(Id of_class, const Arguments&... arguments) {
    return Strong::adopt(send<initialiser>(send<"alloc">(of_class), arguments...));
}

// Objects that nobody owns live until the innermost pool of their thread ends. Only the main loop brings its own.
class AutoreleasePool {
  public:
    AutoreleasePool() = default;
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool() { tell<"drain">(pool_); }

  private:
    Id pool_ = send<"new">(class_named<"NSAutoreleasePool">());
};

}  // namespace tolvan::objc
