#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Nothing here throws. A path that holds a NUL names no file, rather than the file before the NUL.
namespace tolvan {

using Path = std::filesystem::path;

// These two follow symbolic links.
bool path_exists(const Path& path);
bool is_file(const Path& path);

// A regular file's bytes.
std::optional<std::string> read_file(const Path& path);
// As `read_file`, but bytes that are not UTF-8 are a failure.
std::optional<std::string> read_text(const Path& path);

bool write_file(const Path& path, std::string_view bytes);
bool append_file(const Path& path, std::string_view bytes);

// With its missing parents. True when the directory is there afterwards.
bool make_directories(const Path& path);
// Replaces a file at `to`.
bool rename_path(const Path& from, const Path& to);
// A file or a symbolic link, never a folder. True when nothing is left.
bool remove_file(const Path& path);
// A folder goes with everything in it; a symbolic link goes without its target. True when nothing is left.
bool remove_path(const Path& path);

}  // namespace tolvan
