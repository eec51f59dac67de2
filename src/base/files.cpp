/*
 * Wraps file operations so that failures come back as false or nothing. Paths are checked for a
 * NUL before the system sees them. Reading and writing go through Descriptor, the rest through
 * std::filesystem or unlink.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/descriptor.h"
#include "base/text.h"

namespace tolvan {
namespace {

bool is_sound(const Path& path) { return !path.native().contains('\0'); }

Descriptor open_file(const Path& path, int flags) {
    // The mode counts only when O_CREAT makes a new file, and the umask narrows it.
    return Descriptor(is_sound(path) ? ::open(path.c_str(), flags | O_CLOEXEC, 0666) : -1);
}

bool write_with(int flags, const Path& path, std::string_view bytes) {
    const auto file = open_file(path, O_WRONLY | O_CREAT | flags);
    // False also when only some of the bytes were written; those stay in the file.
    return file && file.write_all(bytes);
}

}  // namespace

bool path_exists(const Path& path) {
    std::error_code error;
    return is_sound(path) && std::filesystem::exists(path, error);
}

bool is_file(const Path& path) {
    std::error_code error;
    return is_sound(path) && std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> read_file(const Path& path) {
    // Reading a named pipe or a device could hold the main thread for ever.
    if (!is_file(path)) return std::nullopt;
    // A file that cannot be opened gives an empty Descriptor, whose read fails, so this case too
    // ends in nullopt.
    auto bytes = open_file(path, O_RDONLY).read_to_end();
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

std::optional<std::string> read_text(const Path& path) {
    auto bytes = read_file(path);
    if (bytes && !is_utf8(*bytes)) return std::nullopt;
    return bytes;
}

bool write_file(const Path& path, std::string_view bytes) { return write_with(O_TRUNC, path, bytes); }

bool append_file(const Path& path, std::string_view bytes) { return write_with(O_APPEND, path, bytes); }

bool make_directories(const Path& path) {
    if (!is_sound(path)) return false;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // This alone decides, whatever create_directories reported: an existing directory is a
    // success, a file in its place is not.
    return std::filesystem::is_directory(path, error);
}

bool rename_path(const Path& from, const Path& to) {
    if (!is_sound(from) || !is_sound(to)) return false;
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

bool remove_file(const Path& path) { return is_sound(path) && (::unlink(path.c_str()) == 0 || errno == ENOENT); }

bool remove_path(const Path& path) {
    if (!is_sound(path)) return false;
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error;
}

}  // namespace tolvan
