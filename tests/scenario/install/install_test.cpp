// Installed as a family would install it into a prefix of its own (`cmake --install --prefix ~/.local`): the
// executable, its assets and voice packs, the launcher, the icons and the AppStream metadata; the installed game
// finds its own files with no flag.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/scenario/install/installed_game_checks.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class Installed : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    // Declared after dir, since its initialiser uses it.
    fs::path prefix = dir / "prefix";

    void SetUp() override {
        const scenario::Run r = scenario::run_program(
            dir.path(), {BURROW_CMAKE, "--install", std::getenv("BURROW_BINARY_DIR"), "--prefix", prefix.string()});
        ASSERT_EQ(r.exit_code, 0) << r.output;
    }
    fs::path game() const { return prefix / "bin/burrowland"; }
};

TEST_F(Installed, TheGameFindsItsAssetsAndRuns) {
    install_checks::expect_it_plays_with_its_own_assets(game(), prefix / "share/burrowland/assets", dir.path());
}

TEST_F(Installed, AGermanDeviceGetsItsVoicePackFromTheInstalledPacks) {
    install_checks::expect_a_german_device_gets_its_pack(game(), dir.path());
}

TEST_F(Installed, TheLauncherIconsAndMetadataAreWhereTheDesktopLooks) {
    install_checks::expect_desktop_files(prefix / "share", dir.path());
}

}  // namespace
