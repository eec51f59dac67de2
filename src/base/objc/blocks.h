#pragma once

#include <functional>
#include <utility>

#include "base/objc/type_codes.h"

// Blocks, for a compiler that has none. A block is an object: whoever keeps one beyond the call that brought it
// sends it `copy`.
namespace tolvan::objc {

// How a block lies in memory. What follows the descriptor is the block's own affair.
struct BlockLayout {
    struct Descriptor {
        UInteger reserved = 0;
        UInteger size = sizeof(BlockLayout);
        void (*copy)(BlockLayout* to, const BlockLayout* from);
        void (*dispose)(const BlockLayout* block);
        const char* signature;
    };

    static constexpr int HAS_COPY_AND_DISPOSE = 1 << 25;
    static constexpr int HAS_SIGNATURE = 1 << 30;

    Id isa = stack_block_class();
    int flags = HAS_COPY_AND_DISPOSE | HAS_SIGNATURE;
    int reserved = 0;
    EntryPoint invoke;
    const Descriptor* descriptor;
    void* body;
};

// As with a message, the types at the call are the signature.
template <class Answer = void, class... Arguments>
    requires(Argument<Arguments> && ...)
Answer call_block(Id block, const Arguments&... arguments) {
    using Invoke = Passed<Answer> (*)(Id, Passed<Arguments>...);
    const auto invoke = reinterpret_cast<Invoke>(reinterpret_cast<const BlockLayout*>(block)->invoke);
    return static_cast<Answer>(invoke(block, arguments...));
}

template <class Signature>
class Block;

// A block to pass to a method. Each copy of the block has a copy of the body, which ends on whatever thread lets go.
template <class Answer, class... Parameters>
class Block<Answer(Parameters...)> {
  public:
    using Body = std::function<Answer(Parameters...)>;

    explicit Block(Body body) : body_(std::move(body)) {}
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    operator Id() const { return reinterpret_cast<Id>(&layout_); }

  private:
    static Body* body_of(const BlockLayout* block) { return static_cast<Body*>(block->body); }
    static Passed<Answer> invoke(Id block, Passed<Parameters>... arguments) {
        return (*body_of(reinterpret_cast<const BlockLayout*>(block)))(arguments...);
    }
    static void copy(BlockLayout* to, const BlockLayout* from) { to->body = new Body(*body_of(from)); }
    static void dispose(const BlockLayout* block) { delete body_of(block); }

    static constexpr char SIGNATURE[] = {type_code<Answer>(), '@', '?', type_code<Parameters>()..., '\0'};
    static constexpr BlockLayout::Descriptor DESCRIPTOR{.copy = copy, .dispose = dispose, .signature = SIGNATURE};

    Body body_;
    mutable BlockLayout layout_{
        .invoke = reinterpret_cast<EntryPoint>(&invoke), .descriptor = &DESCRIPTOR, .body = &body_};
};

}  // namespace tolvan::objc
