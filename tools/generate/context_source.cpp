/*
 * Writes C++ source that builds the application's context, from the configuration and the shell's
 * data. JSON values become C++ initialisers through `literal`, and files are embedded as byte
 * literals. What is checked here, such as window settings, image sizes and the version, throws
 * before any source is returned. The order of members matters in several places, because the
 * generated initialisers depend on it.
 */
#include "context_source.h"

#include <array>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "capability.h"
#include "cpp_text.h"
#include "inputs.h"

namespace tolvan::generate {
namespace {

struct WindowSetting {
    const char* key;
    const char* member;
    // The record that a list fills.
    const char* type = "";
};

// In the order of `WindowDefinition`'s members.
constexpr auto WINDOW_SETTINGS = std::to_array<WindowSetting>({
    {"label", "label"},
    {"page", "page"},
    {"title", "title"},
    {"size", "size", "Size"},
    {"minimumSize", "minimum_size", "Size"},
    {"resizable", "resizable"},
    {"decorations", "decorations"},
    {"transparent", "transparent"},
    {"alwaysOnTop", "always_on_top"},
    {"skipTaskbar", "skip_taskbar"},
    {"overlayButtons", "overlay_buttons", "Point"},
    {"background", "background", "Colour"},
});

// Numbers and booleans read the same in JSON and C++, so their JSON text is used. Lists nest by
// recursion: [800, 600] becomes {800, 600, }, where C++ allows the last comma.
std::string literal(const Json& value) {
    if (value.is_string()) return string_literal(value.get<std::string>());
    if (!value.is_array()) return json_text(value);
    std::string list = "{";
    for (const auto& element : value) list += literal(element) + ", ";
    return list + "}";
}

// Takes a copy, since each known key is erased once written, and whatever is left over is unknown.
// A `size` of [800, 600] gives ".size = Size{800, 600, }, ". Designated initialisers must follow
// the order of declaration, so the table sets the order, not the JSON.
std::string window_definition(Json window) {
    std::ostringstream out;
    for (const auto& [key, member, type] : WINDOW_SETTINGS) {
        if (window.contains(key)) out << "." << member << " = " << type << literal(window[key]) << ", ";
        window.erase(key);
    }
    if (!window.empty()) throw std::runtime_error("unknown window setting " + window.begin().key());
    return "{" + out.str() + "}";
}

std::string image(const Path& config_folder, const Json& icon) {
    const auto file = config_folder / icon.at("file").get<std::string>();
    const auto pixels = required_file(file);
    const auto side = icon.at("side").get<std::size_t>();
    // Four bytes for each pixel of a square: a side of 32 needs 4096 bytes.
    if (pixels.size() != side * side * 4) throw std::runtime_error(file.native() + " has the wrong size");
    return "Image{" + literal(side) + ", " + literal(side) + ", " + view_literal(pixels) + "}";
}

// The whole text must match: "1.2.3-beta.1" passes, while "1.2" and "01.2.3" throw.
std::string semantic_version(std::string version) {
    const std::regex form(R"((0|[1-9]\d*)(\.(0|[1-9]\d*)){2}(-[0-9A-Za-z.-]+)?(\+[0-9A-Za-z.-]+)?)");
    if (!std::regex_match(version, form)) throw std::runtime_error("the version isn't semantic");
    return version;
}

}  // namespace

std::string context_source(const Path& config_folder, const Path& shell_folder) {
    const auto app = required_json(config_folder / "app.json");
    const auto capability = required_json(config_folder / "capability.json");
    const auto& package = app.at("package");
    // Written out as a list without names, so the order here must match the members of the
    // generated context's `package`.
    const Json package_info = {app.at("productName"), semantic_version(app.at("version")), package.at("authors"),
                               package.at("description"), package.at("name")};

    std::ostringstream out;
    out << "AppContext generated_context(PageTable table) {\n"
        << "    AppContext context;\n"
        << "    context.product_name = " << literal(app.at("productName")) << ";\n"
        << "    context.identifier = " << literal(app.at("identifier")) << ";\n"
        << "    context.package = " << literal(package_info) << ";\n";
    for (const auto& window : app.at("windows")) {
        out << "    context.windows.push_back(" << window_definition(window) << ");\n";
    }
    // Every call is opened to the same labels, those of the capability's windows.
    out << "    const auto labels = std::to_array<std::string>(" << literal(capability.at("windows")) << ");\n"
        << "    for (const char* call : "
        << literal(open_calls(capability, required_json(shell_folder / "permission_sets.json"))) << ") {\n"
        << "        context.permissions[call].assign(labels.begin(), labels.end());\n"
        << "    }\n"
        << "    context.default_window_icon = " << image(config_folder, app.at("windowIcon")) << ";\n"
        << "    context.assets = std::make_unique<EmbeddedAssets>(std::move(table));\n"
        << "    context.page_api = " << view_literal(required_file(shell_folder / "page_api.js")) << ";\n"
        << "    return context;\n"
        << "}\n\n"
        << "Image tray_image() { return " << image(config_folder, app.at("trayIcon")) << "; }\n";
    return source_file(out.str());
}

}  // namespace tolvan::generate
