#include "platform/installer_cleanup.h"

#include "base/json.h"
#include "platform/installing.h"
#include "support/fake_clock.h"
#include "support/objc/stand_ins.h"

namespace tolvan::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class InstallerCleanup : public Installing {
  protected:
    InstallerCleanup() {
        stand_in(bin / "plutil", R"(cat "$HOME/images.json")");
        detaching("exit 0");
    }

    void detaching(const std::string& body) const { stand_in(bin / "hdiutil", "[ $1 = info ] && exit; " + body); }

    void mount(const std::string& volume, const Path& file, std::string_view identifier = "ours") {
        const auto point = bundle_at(root / "Volumes" / volume / "Tolvan.app", "new", identifier).parent_path();
        images.push_back({{"image-path", put(file, "")}, {"system-entities", {{{"mount-point", point}}}}});
        put(home / "images.json", json_text({{"images", images}}));
    }

    std::vector<std::string> detached_volumes() const {
        std::vector<std::string> volumes;
        for (const auto& run : runs_of("hdiutil")) {
            if (run[0] == "detach") volumes.push_back(Path(run[1]).lexically_relative(root / "Volumes"));
        }
        return volumes;
    }

    static std::string url_of(const Path& path) { return "file://" + path.native(); }

    FakeClock clock;
    Json images = Json::array();
    const Path installed = bundle_at(root / "Applications/Tolvan.app", "new");
    const Path leftover = downloads / "Tolvan.app";
    const InstallerImageCleanup cleanup{"Tolvan.app", "ours", downloads};
};

TEST_F(InstallerCleanup, OnlyAnotherCopyOfOursGoesToTheTrash) {
    EXPECT_TRUE(tidy_download_of(installed));
    bundle_at(leftover, "new", "theirs");
    EXPECT_TRUE(tidy_download_of(installed));
    bundle_at(leftover, "new");
    EXPECT_TRUE(tidy_download_of(leftover));
    EXPECT_FALSE(tidy_download_of(root / "unreadable/Tolvan.app"));
    EXPECT_THAT(frameworks.trashed_urls, IsEmpty());

    EXPECT_TRUE(tidy_download_of(installed));
    EXPECT_THAT(frameworks.trashed_urls, ElementsAre(url_of(leftover)));
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(InstallerCleanup, OurImagesAreEjectedAndTheDownloadedOneIsTrashed) {
    mount("Other", downloads / "other.dmg", "theirs");
    mount("Kept", downloads / "archive/Tolvan.dmg");
    mount("Tolvan 'one'", downloads / "Tolvan (1).dmg");

    detach_installer_image(tidy_download_of(installed).value());

    EXPECT_THAT(detached_volumes(), ElementsAre("Kept", "Tolvan 'one'"));
    EXPECT_THAT(frameworks.trashed_urls, ElementsAre(url_of(downloads / "Tolvan (1).dmg")));
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(InstallerCleanup, ABusyImageIsTriedTwentyTimesAndKeepsItsFile) {
    mount("Busy", downloads / "busy.dmg");
    mount("Slow", downloads / "slow.dmg");
    detaching(R"(case $2 in *Busy) exit 16;; esac; [ -e "$HOME/tried" ] || { touch "$HOME/tried"; exit 16; })");

    detach_installer_image(cleanup);

    EXPECT_EQ(std::ranges::count(detached_volumes(), "Busy"), 20);
    EXPECT_EQ(clock.uptime(), 21 * 500ms);
    EXPECT_THAT(frameworks.trashed_urls, ElementsAre(url_of(downloads / "slow.dmg")));
    EXPECT_THAT(failures, ElementsAre("eject"));
}

TEST_F(InstallerCleanup, ARefusalByTheTrashIsReported) {
    bundle_at(leftover, "new");
    mount("Tolvan", downloads / "Tolvan.dmg");
    frameworks.willing = false;

    detach_installer_image(tidy_download_of(installed).value());
    EXPECT_THAT(failures, ElementsAre("tidy", "trash"));
}

}  // namespace
}  // namespace tolvan::test
