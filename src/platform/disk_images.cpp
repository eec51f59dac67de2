#include "platform/disk_images.h"

#include "base/json.h"
#include "base/process.h"
#include "base/system_paths.h"
#include "platform/property_list.h"

namespace tolvan {
namespace {

Json array_member(const Json& object, std::string_view key) {
    const auto& value = member(object, key);
    return value.is_array() ? value : Json::array();
}

}  // namespace

std::vector<MountedImage> mounted_images() {
    // Not into JSON, which has no place for the data and the dates among the images' details: `plutil` would refuse.
    const auto ended = run_to_end({system_paths().shell, {"-c", "hdiutil info -plist | plutil -convert xml1 -o - -"}});
    const auto info = ended ? parse_property_list(ended->standard_output) : std::nullopt;
    if (!info) return {};

    std::vector<MountedImage> mounted;
    for (const auto& image : array_member(*info, "images")) {
        const auto image_path = text_member(image, "image-path");
        if (!image_path) continue;
        for (const auto& entity : array_member(image, "system-entities")) {
            if (const auto point = text_member(entity, "mount-point")) mounted.push_back({*point, *image_path});
        }
    }
    return mounted;
}

}  // namespace tolvan
