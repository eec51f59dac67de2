#include "base/objc/foundation.h"

#include "base/objc/message.h"

namespace tolvan::objc {

Id ns_string(std::string_view text) {
    if (text.contains('\0')) return nullptr;
    return send<"stringWithUTF8String:">(class_named<"NSString">(), std::string(text).c_str());
}

std::string text_of(Id string) {
    const auto* text = send<"UTF8String", const char*>(string);
    return text ? text : "";
}

std::string bytes_of(Id data) {
    const auto length = send<"length", UInteger>(data);
    const auto* bytes = send<"bytes", const char*>(data);
    return bytes ? std::string(bytes, length) : "";
}

}  // namespace tolvan::objc
