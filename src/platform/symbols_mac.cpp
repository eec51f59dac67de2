#include "base/base64.h"
#include "base/objc/foundation.h"
#include "base/objc/ownership.h"
#include "platform/symbols.h"

namespace tolvan {
namespace {

using namespace objc;

constexpr Float REGULAR_WEIGHT = 0.0;
constexpr UInteger PNG_FILE_TYPE = 4;

// Nil when the system has no such symbol.
Id symbol_bitmap(std::string_view name, Id configuration) {
    const Id symbol_name = ns_string(name);
    if (!symbol_name) return nullptr;
    const Id image =
        send<"imageWithSystemSymbolName:accessibilityDescription:">(class_named<"NSImage">(), symbol_name, nullptr);
    const Id tiff = send<"TIFFRepresentation">(send<"imageWithSymbolConfiguration:">(image, configuration));
    return tiff ? send<"imageRepWithData:">(class_named<"NSBitmapImageRep">(), tiff) : nullptr;
}

}  // namespace

void draw_symbol_icons_ahead(const std::function<void(Task)>& post) {
    post([] { symbol_icons(); });
}

SymbolMap symbol_images(std::span<const std::string_view> names, double points) {
    const AutoreleasePool pool;
    // Twice the size, to be sharp on a Retina display.
    const Id configuration = send<"configurationWithPointSize:weight:">(class_named<"NSImageSymbolConfiguration">(),
                                                                        points * 2, REGULAR_WEIGHT);
    const Id no_properties = send<"dictionary">(class_named<"NSDictionary">());

    SymbolMap images;
    for (const auto name : names) {
        const Id bitmap = symbol_bitmap(name, configuration);
        const auto png = bytes_of(send<"representationUsingType:properties:">(bitmap, PNG_FILE_TYPE, no_properties));
        if (!png.empty()) images[std::string(name)] = data_url("image/png", png);
    }
    return images;
}

}  // namespace tolvan
