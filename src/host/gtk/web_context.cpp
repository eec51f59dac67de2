#include "host/gtk/web_context.h"

#include "shell/page_address.h"

namespace tolvan::gtk {
namespace {

void serve(WebKitURISchemeRequest* request, gpointer listener) {
    const auto file =
        static_cast<shell::HostListener*>(listener)->file_requested(webkit_uri_scheme_request_get_uri(request));
    if (!file) {
        const Owned<GError, g_error_free> error(
            g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, file.error().c_str()));
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    const Owned<GBytes, g_bytes_unref> bytes(g_bytes_new(file->bytes.data(), file->bytes.size()));
    const Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
    webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(file->bytes.size()),
                                     std::string(file->content_type).c_str());
}

WebKitWebsiteDataManager* new_storage(const std::optional<Path>& data_directory) {
    if (!data_directory) return webkit_website_data_manager_new_ephemeral();
    const Path folder = *data_directory / "web";
    return webkit_website_data_manager_new("base-data-directory", folder.c_str(), "base-cache-directory",
                                           (folder / "cache").c_str(), nullptr);
}

}  // namespace

Owned<WebKitWebContext> make_web_context(const std::optional<Path>& data_directory, shell::HostListener& listener) {
    const Owned<WebKitWebsiteDataManager> storage(new_storage(data_directory));
    Owned<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(storage.get()));
    // Without a memory cache every font face is fetched and decoded again for each element that asks for it. A page
    // set that changes underneath is taken care of where a page is loaded again.
    webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_WEB_BROWSER);
    webkit_web_context_register_uri_scheme(context.get(), shell::PAGE_SCHEME, serve, &listener, nullptr);
    return context;
}

}  // namespace tolvan::gtk
