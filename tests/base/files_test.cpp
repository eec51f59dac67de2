/*
 * Runs the file helpers against a real directory tree under the sandbox's root and checks both
 * what they return and what is left on disk. Failure shows in the return value, as an empty
 * optional or false, so the calls can be chained with && and ||.
 */
#include "base/files.h"

#include <sys/stat.h>

#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using namespace std::string_literals;
using Files = Sandbox;

TEST_F(Files, WritingReplacesAndAppendingAdds) {
    const auto file = root / "file";
    // The longer first text would show through if writing did not truncate. What remains is three
    // bytes, which read_file returns whole and read_text refuses, since 0xFF never occurs in
    // UTF-8.
    ASSERT_TRUE(append_file(file, "a longer text") && write_file(file, "a\0"s) && append_file(file, "\xFF"));
    EXPECT_EQ(read_file(file), "a\0\xFF"s);
    EXPECT_EQ(read_text(file), std::nullopt);
    EXPECT_FALSE(write_file(root / "missing" / "file", ""));
    EXPECT_FALSE(make_directories(file));
}

TEST_F(Files, OnlyRegularFilesAreRead) {
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    // Opening a pipe that has no writer blocks, and /dev/zero never ends.
    for (const auto& path : {root / "pipe", root / "missing", root, Path("/dev/zero")}) {
        EXPECT_EQ(read_file(path), std::nullopt) << path;
    }
}

TEST_F(Files, APathWithANulNamesNothing) {
    const auto file = put(root / "file", "kept");
    // Cut at the NUL, as a C string is, this path would name the existing file.
    const Path with_nul = file.native() + "\0.other"s;
    EXPECT_FALSE(path_exists(with_nul) || read_file(with_nul) || write_file(with_nul, "") || remove_path(with_nul) ||
                 remove_file(with_nul) || rename_path(with_nul, root / "moved"));
    EXPECT_EQ(read_file(file), "kept");
}

TEST_F(Files, RemovingALinkSparesItsTarget) {
    const auto file = put(root / "folder" / "file", "");
    std::filesystem::create_symlink(root / "folder", root / "link");
    EXPECT_TRUE(remove_path(root / "link"));
    EXPECT_FALSE(path_exists(root / "link"));
    EXPECT_TRUE(is_file(file));
}

TEST_F(Files, RemovingAFileLeavesAFolderAlone) {
    const auto file = put(root / "folder" / "file", "");
    std::filesystem::create_symlink(root / "folder", root / "link");
    EXPECT_TRUE(remove_file(root / "link") && remove_file(root / "missing"));
    EXPECT_FALSE(remove_file(root / "folder"));
    EXPECT_TRUE(is_file(file));
    EXPECT_TRUE(remove_file(file) && !path_exists(file));
}

}  // namespace
}  // namespace tolvan::test
