#include <gtk/gtk.h>

#include "base/base64.h"
#include "base/files.h"
#include "base/thread.h"
#include "platform/symbol_sources_linux.h"
#include "platform/symbols.h"

namespace tolvan {
namespace {

// The pages show some icons at twice their nominal size, and a display may double that again.
constexpr double PIXELS_PER_POINT = 4;

std::optional<std::string> source_image(std::string_view name, GtkIconTheme* theme, int pixels) {
    const auto icon = theme_icon_for(name);
    if (!icon) return own_drawing_for(name);
    g_autoptr(GtkIconInfo) found = gtk_icon_theme_lookup_icon(theme, icon->c_str(), pixels, GTK_ICON_LOOKUP_FORCE_SIZE);
    const char* file = found ? gtk_icon_info_get_filename(found) : nullptr;
    return file ? read_file(file) : std::nullopt;
}

std::optional<std::string> rendered_png(const std::string& bytes, int pixels) {
    g_autoptr(GInputStream) source = g_memory_input_stream_new_from_data(bytes.data(), std::ssize(bytes), nullptr);
    g_autoptr(GdkPixbuf) image = gdk_pixbuf_new_from_stream_at_scale(source, pixels, pixels, true, nullptr, nullptr);
    g_autofree char* png = nullptr;
    gsize length = 0;
    if (!image || !gdk_pixbuf_save_to_buffer(image, &png, &length, "png", nullptr, nullptr)) return std::nullopt;
    return std::string(png, length);
}

}  // namespace

void draw_symbol_icons_ahead(const std::function<void(Task)>&) {
    start_thread([] { symbol_icons(); });
}

SymbolMap symbol_images(std::span<const std::string_view> names, double points) {
    const auto pixels = static_cast<int>(points * PIXELS_PER_POINT);
    g_autoptr(GtkIconTheme) theme = gtk_icon_theme_new();
    gtk_icon_theme_set_custom_theme(theme, ICON_THEME);

    SymbolMap images;
    for (const auto name : names) {
        const auto source = source_image(name, theme, pixels);
        const auto png = source ? rendered_png(*source, pixels) : std::nullopt;
        if (png) images[std::string(name)] = data_url("image/png", *png);
    }
    return images;
}

}  // namespace tolvan
