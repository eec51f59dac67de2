/*
 * Converts between C++ text, bytes and vectors and Foundation objects by typed messages, relying
 * on nil receivers to answer zero.
 */
#include "base/objc/foundation.h"

#include "base/objc/message.h"
#include "base/text.h"

namespace tolvan::objc {

Id ns_string(std::string_view text) {
    if (text.contains('\0')) return nullptr;
    // The copy adds the terminating NUL that a view may lack.
    return send<"stringWithUTF8String:">(class_named<"NSString">(), std::string(text).c_str());
}

Id lossy_string(std::string_view text) {
    constexpr UInteger UTF8_ENCODING = 4;
    const auto bytes = lossy_utf8(text);
    const Id blank = send<"alloc">(class_named<"NSString">());
    // Gives up the ownership that alloc brought, so that the current pool releases the string.
    return send<"autorelease">(
        send<"initWithBytes:length:encoding:">(blank, bytes.data(), bytes.size(), UTF8_ENCODING));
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

std::vector<Id> items_of(Id array) {
    std::vector<Id> items(send<"count", UInteger>(array));
    // The objects are not retained, so they are good only while something else, such as the array,
    // holds them.
    for (UInteger index = 0; index < items.size(); ++index) items[index] = send<"objectAtIndex:">(array, index);
    return items;
}

}  // namespace tolvan::objc
