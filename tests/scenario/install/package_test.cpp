// The Debian package as a family installs it (`sudo apt install ./burrowland_*.deb`), unpacked into a scratch
// root: what it holds, what it depends on, what lintian says of it, and the game played from there by two users.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/scenario/install/installed_game_checks.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using scenario::run_program;

class DebianPackage : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    fs::path root = dir / "root";

    void SetUp() override {
        ASSERT_TRUE(fs::exists(BURROW_DEB)) << "the package test's set-up makes " << BURROW_DEB;
        const scenario::Run r = run_program(dir.path(), {"dpkg-deb", "-x", BURROW_DEB, root.string()});
        ASSERT_EQ(r.exit_code, 0) << r.output;
    }
    fs::path game() const { return root / "usr/games/burrowland"; }
    std::string field(const std::string& name) const {
        const scenario::Run r = run_program(dir.path(), {"dpkg-deb", "-f", BURROW_DEB, name});
        return r.exit_code == 0 ? r.output : "";
    }
};

// Every file of a tree with its size and time: what a run must leave as it was.
std::map<std::string, std::string> snapshot(const fs::path& tree) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(tree)) {
        const std::string rel = fs::relative(e.path(), tree).string();
        files[rel] = e.is_regular_file() ? std::to_string(e.file_size()) + "@" +
                                               std::to_string(e.last_write_time().time_since_epoch().count())
                                         : "";
    }
    return files;
}

TEST_F(DebianPackage, IsNamedForItsVersionAndArchitectureAndSaysWhatItNeeds) {
    EXPECT_EQ(fs::path(BURROW_DEB).filename().string(),
              std::string("burrowland_") + BURROW_VERSION + "_" + BURROW_DEB_ARCH + ".deb");
    EXPECT_EQ(field("Package"), "burrowland\n");
    EXPECT_EQ(field("Version"), std::string(BURROW_VERSION) + "\n");
    EXPECT_EQ(field("Architecture"), std::string(BURROW_DEB_ARCH) + "\n");
    EXPECT_EQ(field("Section"), "games\n");
    const std::string depends = field("Depends");
    // Libraries as dpkg-shlibdeps names them, with their versions, and the fonts the texts are drawn with.
    for (const char* needed :
         {"libsdl2-2.0-0 (>=", "libpango-1.0-0 (>=", "libcairo2 (>=", "libcurl4 (>=", "libarchive13 (>=",
          "libsodium23 (>=", "libvorbisfile3 (>=", "libc6 (>=", "fonts-noto-core", "fonts-noto-cjk"})
        EXPECT_NE(depends.find(needed), std::string::npos) << needed << " in " << depends;
}

TEST_F(DebianPackage, HoldsTheGameItsDocumentsAndAManPageOfTheInstalledGame) {
    EXPECT_TRUE(fs::is_regular_file(game()));
    EXPECT_FALSE(fs::exists(root / "usr/bin"));
    for (const char* doc : {"usr/share/doc/burrowland/copyright", "usr/share/doc/burrowland/changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(root / doc)) << doc;
    const scenario::Run man =
        run_program(dir.path(), {"gzip", "-dc", (root / "usr/share/man/man6/burrowland.6.gz").string()});
    ASSERT_EQ(man.exit_code, 0) << man.output;
    EXPECT_NE(man.output.find("burrowland \\- a hamster's house to explore"), std::string::npos) << man.output;
    for (const char* option : {"\\-\\-headless", "\\-\\-data\\-dir", "\\-\\-device\\-lang"})
        EXPECT_NE(man.output.find(option), std::string::npos) << option;
    // It names the folders of the installed game and the user's own, never those of the machine that built it.
    EXPECT_NE(man.output.find("/usr/share/burrowland/assets"), std::string::npos);
    EXPECT_NE(man.output.find("$XDG_DATA_HOME/burrowland"), std::string::npos);
    EXPECT_EQ(man.output.find(std::getenv("BURROW_BINARY_DIR")), std::string::npos);
}

TEST_F(DebianPackage, TheInstalledGameFindsItsAssetsAndRuns) {
    install_checks::expect_it_plays_with_its_own_assets(game(), root / "usr/share/burrowland/assets", dir.path());
}

TEST_F(DebianPackage, AGermanDeviceGetsItsVoicePackFromThePackagedPacks) {
    install_checks::expect_a_german_device_gets_its_pack(game(), dir.path());
}

TEST_F(DebianPackage, TheLauncherIconsAndMetadataAreWhereTheDesktopLooks) {
    install_checks::expect_desktop_files(root / "usr/share", dir.path());
}

// Two children on one computer: each user's game keeps its settings and records in that user's own folder, and
// neither writes a byte into what the package installed.
TEST_F(DebianPackage, EachUserGetsDataFoldersOfTheirOwn) {
    const auto installed = snapshot(root);
    for (const char* user : {"anna", "ben"}) {
        const fs::path home = dir / user;
        fs::create_directories(home);
        const scenario::Run r = run_program(dir.path(), {game().string(), "--headless", "--frames", "60"},
                                            {"HOME=" + home.string(), "XDG_DATA_HOME"});
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_TRUE(fs::exists(home / ".local/share/burrowland/setting.json")) << user;
    }
    EXPECT_EQ(snapshot(root), installed);
}

TEST_F(DebianPackage, LintianFindsNoError) {
    if (!scenario::on_path("lintian")) GTEST_SKIP() << "lintian is not installed";
    const scenario::Run r = run_program(dir.path(), {"lintian", "--fail-on", "error,warning", BURROW_DEB});
    EXPECT_EQ(r.exit_code, 0) << r.output;
}

}  // namespace
