#pragma once

#include <string>
#include <vector>

namespace tolvan {

// An image with several volumes is listed once for each.
struct MountedImage {
    std::string mount_point;
    std::string image_path;

    bool operator==(const MountedImage&) const = default;
};

// In the system's order. Waits for system programs; empty when they make no sense.
std::vector<MountedImage> mounted_images();

}  // namespace tolvan
