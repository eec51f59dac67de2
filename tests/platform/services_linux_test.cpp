/*
 * Checks the drawn symbols, the autostart entry and the trash by their effects on real files in a
 * sandbox. The symbols are decoded and measured pixel by pixel, while the login item and the trash
 * are judged by what lies below the home folder.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <set>

#include "platform/login_item.h"
#include "platform/symbols.h"
#include "platform/trash.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using namespace std::literals;

using LinuxServices = Sandbox;

// The share of a 64-pixel image that is opaque.
double coverage(const Path& file) {
    g_autoptr(GdkPixbuf) image = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    // Expects 64 × 64 pixels of four bytes, 16384 in all. An unreadable image, another size or a
    // missing alpha channel gives 0, which the caller's lower bound rejects.
    if (!image || gdk_pixbuf_get_byte_length(image) != 64UL * 64 * 4) return 0;
    const auto* pixels = gdk_pixbuf_read_pixels(image);
    double sum = 0;
    // The fourth byte of each pixel is its alpha.
    for (int pixel = 0; pixel < 64 * 64; ++pixel) sum += pixels[pixel * 4 + 3] / 255.0;
    return sum / (64 * 64);
}

TEST_F(LinuxServices, EverySymbolIsAMaskOfItsOwn) {
    constexpr auto START = "data:image/png;base64,"sv;
    std::set<std::string> different;
    for (const auto& [name, url] : symbol_icons()) {
        ASSERT_TRUE(url.starts_with(START)) << name;
        gsize length = 0;
        g_autofree guchar* png = g_base64_decode(url.c_str() + START.size(), &length);
        const auto share = coverage(put(root / "symbol.png", std::string(png, png + length)));
        // Rules out a picture that is blank and one that is a filled square.
        EXPECT_TRUE(share > 0.05 && share < 0.8) << name << ": " << share;
        different.insert(url);
    }
    // Two names with the same picture would fall together in the set and lower the count.
    EXPECT_EQ(different.size(), 32);
}

TEST_F(LinuxServices, TheLoginItemIsAnAutostartEntryThatOthersMayChange) {
    const auto entry = home / ".config/autostart/tolvan.desktop";
    EXPECT_FALSE(login_item_enabled());
    apply_login_item(true);
    const auto written = read_file(entry).value();
    // Each line is added to a complete entry and must turn the login item off by itself. Applying
    // it again has to repair the file, not just notice that it exists.
    for (const auto* change : {"Hidden=true\n", "X-GNOME-Autostart-enabled=false\n", "Exec=/moved/away\n"}) {
        put(entry, written + change);
        EXPECT_FALSE(login_item_enabled()) << change;
        apply_login_item(true);
        EXPECT_TRUE(login_item_enabled()) << change;
    }
    apply_login_item(false);
    EXPECT_FALSE(path_exists(entry));
}

TEST_F(LinuxServices, TheTrashKeepsWhatItIsGiven) {
    const auto folder = put(home / "a b.app/file", "kept").parent_path();
    // Read as a C string, the first path would end at its zero byte and name the existing folder,
    // which would then be trashed by mistake.
    for (const auto& path : {folder.native() + "\0x"s, (home / "missing").native()}) EXPECT_FALSE(move_to_trash(path));
    EXPECT_TRUE(move_to_trash(folder));
    EXPECT_FALSE(path_exists(folder));
    EXPECT_EQ(read_file(home / ".local/share/Trash/files/a b.app/file"), "kept");
}

}  // namespace
}  // namespace tolvan::test
