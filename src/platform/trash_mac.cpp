#include "base/objc/foundation.h"
#include "base/objc/ownership.h"
#include "platform/trash.h"

namespace tolvan {

bool move_to_trash(const Path& path) {
    using namespace objc;
    const AutoreleasePool pool;
    const Id text = ns_string(path.native());
    const Id url = text ? send<"fileURLWithPath:">(class_named<"NSURL">(), text) : nullptr;
    if (!url) return false;
    const Id manager = send<"defaultManager">(class_named<"NSFileManager">());
    return send<"trashItemAtURL:resultingItemURL:error:", bool>(manager, url, nullptr, nullptr);
}

}  // namespace tolvan
