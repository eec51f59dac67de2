#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "base/command.h"
#include "base/files.h"

namespace tolvan::test {

// A temporary root that stands for the whole machine: HOME, TOV_HOME, TMPDIR and the system's folders lie inside it,
// and `bin` comes first on the search path.
class Sandbox : public testing::Test {
  protected:
    Sandbox();
    ~Sandbox() override;

    // Writes a file, with its missing parents.
    static Path put(const Path& path, std::string_view bytes);
    // Writes an executable shell script.
    static Path script(const Path& path, std::string_view body);
    // A script that notes its arguments for `runs_of`, and then runs `body`.
    Path stand_in(const Path& path, std::string_view body = "") const;
    // The arguments of each run of the stand-in with that file name.
    std::vector<Arguments> runs_of(const std::string& name) const;

    const Path root;
    const Path home = root / "home";
    const Path data = home / ".tov";
    const Path bin = root / "bin";
};

// Waits until the condition holds. False when it has not after half a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

}  // namespace tolvan::test
