#include <gio/gio.h>

#include "platform/trash.h"

namespace tolvan {

bool move_to_trash(const Path& path) {
    if (path.native().contains('\0')) return false;
    g_autoptr(GFile) file = g_file_new_for_path(path.c_str());
    return g_file_trash(file, nullptr, nullptr);
}

}  // namespace tolvan
