/*
 * Writes a fontconfig file into the user's cache that includes the system's configuration and adds
 * a replacement rule for each listed family that is not installed, then points FONTCONFIG_FILE at
 * it. Processes started afterwards inherit the variable. A failure on the way, such as no system
 * file or an unwritable cache, returns without setting it, which leaves the system's configuration
 * in force.
 */
#include "host/gtk/fonts.h"

#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <array>
#include <string_view>

#include "base/files.h"

namespace tolvan::gtk {
namespace {

struct StandIn {
    std::string_view family;
    std::string_view generic;
};

constexpr auto STAND_INS = std::to_array<StandIn>({
    {"-apple-system", "sans-serif"},
    {"BlinkMacSystemFont", "sans-serif"},
    {"Segoe UI Variable Text", "sans-serif"},
    {"Segoe UI Variable Display", "sans-serif"},
    {"Segoe UI", "sans-serif"},
    {"SF Mono", "monospace"},
    {"Menlo", "monospace"},
    {"Consolas", "monospace"},
});

bool is_installed(std::string_view family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    // Listing finds just the fonts that carry this family, whereas matching would fall back to
    // some other font and make a missing family look present.
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}

std::string configuration(const char* system_file) {
    std::string text = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">)" +
                       std::string(system_file) + "</include>\n";
    for (const auto& [family, generic] : STAND_INS) {
        if (is_installed(family)) continue;
        text += R"(  <match target="pattern"><test name="family"><string>)" + std::string(family) +
                R"(</string></test><edit name="family" mode="assign_replace" binding="same"><string>)" +
                std::string(generic) + "</string></edit></match>\n";
    }
    return text + "</fontconfig>\n";
}

}  // namespace

void stand_in_for_missing_fonts(const std::string& identifier) {
    if (g_getenv("FONTCONFIG_FILE")) return;
    FcChar8* system_file = FcConfigFilename(nullptr);
    if (!system_file) return;
    const Path folder = Path(g_get_user_cache_dir()) / identifier;
    const Path file = folder / "fonts.conf";
    const auto text = configuration(reinterpret_cast<const char*>(system_file));
    FcStrFree(system_file);
    // The file is rewritten only when its text differs, so with the same fonts installed a launch
    // reads it once and goes straight on to set the variable.
    if (read_file(file) != text && (!make_directories(folder) || !write_file(file, text))) return;
    g_setenv("FONTCONFIG_FILE", file.c_str(), true);
}

}  // namespace tolvan::gtk
