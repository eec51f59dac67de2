#include "platform/installer_cleanup.h"

#include "platform/installing.h"
#include "support/fake_clock.h"
#include "support/objc/stand_ins.h"

namespace tolvan::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The '>' stays as it is, which XML allows in text: "Tolvan & 'one' <1>" becomes "Tolvan &amp;
// &apos;one&apos; &lt;1>".
std::string escaped(std::string_view text) {
    std::string xml;
    for (const char each : text) {
        if (each == '&')
            xml += "&amp;";
        else if (each == '<')
            xml += "&lt;";
        else if (each == '\'')
            xml += "&apos;";
        else
            xml += each;
    }
    return xml;
}

// One image as `hdiutil info -plist` prints it: beside its paths, an alias as data and a date, which JSON has no
// place for. The first of its two entities is the whole disk, which has no mount point.
std::string image_entry(const Path& file, const Path& mount_point) {
    return R"(
		<dict>
			<key>autodiskmount</key>
			<true/>
			<key>blockcount</key>
			<integer>409600</integer>
			<key>image-alias</key>
			<data>
			AAAAAAFYAAIAAAxNYWNpbnRvc2ggSEQAAAAAAAAAAAAAAAAAAADhUT0tQkQA
			Af////8KVG9sdmFuLmRtZwAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
			</data>
			<key>image-encrypted</key>
			<false/>
			<key>image-path</key>
			<string>)" +
           escaped(file.native()) + R"(</string>
			<key>image-type</key>
			<string>UDIF read-only compressed (zlib)</string>
			<key>last-checked</key>
			<date>2026-12-30T09:41:07Z</date>
			<key>system-entities</key>
			<array>
				<dict>
					<key>content-hint</key>
					<string>GUID_partition_scheme</string>
					<key>dev-entry</key>
					<string>/dev/disk4</string>
				</dict>
				<dict>
					<key>content-hint</key>
					<string>Apple_HFS</string>
					<key>dev-entry</key>
					<string>/dev/disk4s1</string>
					<key>mount-point</key>
					<string>)" +
           escaped(mount_point.native()) + R"(</string>
					<key>volume-kind</key>
					<string>hfs</string>
				</dict>
			</array>
			<key>writeable</key>
			<false/>
		</dict>)";
}

// An empty `images` gives a valid list without any image; several entries are simply joined before
// they are passed in.
std::string hdiutil_info(const std::string& images) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>framework</key>
	<string>671.100.2</string>
	<key>images</key>
	<array>)" +
           images + R"(
	</array>
	<key>vendor</key>
	<string>Apple</string>
</dict>
</plist>
)";
}

class InstallerCleanup : public Installing {
  protected:
    InstallerCleanup() {
        // As the real one, which finds no JSON for a data or a date value.
        stand_in(bin / "plutil", R"(input=$(cat); case "$2 $input" in
            json*\<data\>*|json*\<date\>*) echo "invalid object in plist for destination format" >&2; exit 1;;
            "xml1 "*) printf '%s' "$input";; *) exit 1;; esac)");
        // The defaults are that every detach succeeds and nothing is mounted, so a test states
        // only what differs.
        detaching("exit 0");
        put(home / "info.plist", hdiutil_info(""));
    }

    // The query for the mounted images is answered first and exits, so `body` runs only for other
    // calls. In a detach, its $2 is the mount point.
    void detaching(const std::string& body) const {
        stand_in(bin / "hdiutil", R"([ "$*" = "info -plist" ] && cat "$HOME/info.plist" && exit; )" + body);
    }

    // Entries pile up in `images` and the whole list is written anew, so images are listed in the
    // order of the calls. The bundle on the volume carries the identifier that decides whose image
    // it is, and the empty file stands for the download.
    void mount(const std::string& volume, const Path& file, std::string_view identifier = "ours") {
        const auto point = bundle_at(root / "Volumes" / volume / "Tolvan.app", "new", identifier).parent_path();
        images += image_entry(put(file, ""), point);
        put(home / "info.plist", hdiutil_info(images));
    }

    // Gives one name for each attempt, in order, so a volume that is tried again appears again.
    // Queries for the mounted images are passed over.
    std::vector<std::string> detached_volumes() const {
        std::vector<std::string> volumes;
        for (const auto& run : runs_of("hdiutil")) {
            if (run[0] == "detach") volumes.push_back(Path(run[1]).lexically_relative(root / "Volumes"));
        }
        return volumes;
    }

    static std::string url_of(const Path& path) { return "file://" + path.native(); }

    FakeClock clock;
    std::string images;
    const Path installed = bundle_at(root / "Applications/Tolvan.app", "new");
    const Path leftover = downloads / "Tolvan.app";
    // Used where a test begins at the detaching and needs no tidying before it.
    const InstallerImageCleanup cleanup{"Tolvan.app", "ours", downloads};
};

// The first three calls succeed without trashing anything: there is no leftover, then it has
// another identifier, then it is the very bundle that is running. Only the last call meets a
// second copy with our identifier.
TEST_F(InstallerCleanup, OnlyAnotherCopyOfOursGoesToTheTrash) {
    EXPECT_TRUE(tidy_download_of(installed));
    bundle_at(leftover, "new", "theirs");
    EXPECT_TRUE(tidy_download_of(installed));
    bundle_at(leftover, "new");
    EXPECT_TRUE(tidy_download_of(leftover));
    // No bundle was put there, so its identifier can't be read, and the caller gets nothing to
    // detach with.
    EXPECT_FALSE(tidy_download_of(root / "unreadable/Tolvan.app"));
    EXPECT_THAT(frameworks.trashed_urls, IsEmpty());

    EXPECT_TRUE(tidy_download_of(installed));
    EXPECT_THAT(frameworks.trashed_urls, ElementsAre(url_of(leftover)));
    EXPECT_THAT(failures, IsEmpty());
}

// "Other" stays mounted because of its identifier. "Kept" is ejected, but its file lies in a
// subfolder of the downloads and is left there. The last is ejected and its file trashed; its name
// also shows that entities in the list are decoded.
TEST_F(InstallerCleanup, OurImagesAreEjectedAndTheDownloadedOneIsTrashed) {
    mount("Other", downloads / "other.dmg", "theirs");
    mount("Kept", downloads / "archive/Tolvan.dmg");
    mount("Tolvan & 'one' <1>", downloads / "Tolvan (1).dmg");

    detach_installer_image(tidy_download_of(installed).value());

    EXPECT_THAT(detached_volumes(), ElementsAre("Kept", "Tolvan & 'one' <1>"));
    EXPECT_THAT(frameworks.trashed_urls, ElementsAre(url_of(downloads / "Tolvan (1).dmg")));
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(InstallerCleanup, ABusyImageIsTriedTwentyTimesAndKeepsItsFile) {
    mount("Busy", downloads / "busy.dmg");
    mount("Slow", downloads / "slow.dmg");
    // "Busy" fails each time. "Slow" fails once and leaves a marker file, so its second attempt
    // succeeds.
    detaching(R"(case $2 in *Busy) exit 16;; esac; [ -e "$HOME/tried" ] || { touch "$HOME/tried"; exit 16; })");

    detach_installer_image(cleanup);

    EXPECT_EQ(std::ranges::count(detached_volumes(), "Busy"), 20);
    // Twenty failures of "Busy" and one of "Slow", at 500 ms each, make 10.5 seconds on the fake
    // clock.
    EXPECT_EQ(clock.uptime(), 21 * 500ms);
    EXPECT_THAT(frameworks.trashed_urls, ElementsAre(url_of(downloads / "slow.dmg")));
    EXPECT_THAT(failures, ElementsAre("eject"));
}

// The refused app is reported as "tidy" and the refused image file as "trash". The first refusal
// must not stop the second step, so tidy_download_of still has to return a value.
TEST_F(InstallerCleanup, ARefusalByTheTrashIsReported) {
    bundle_at(leftover, "new");
    mount("Tolvan", downloads / "Tolvan.dmg");
    frameworks.willing = false;

    detach_installer_image(tidy_download_of(installed).value());
    EXPECT_THAT(failures, ElementsAre("tidy", "trash"));
}

}  // namespace
}  // namespace tolvan::test
