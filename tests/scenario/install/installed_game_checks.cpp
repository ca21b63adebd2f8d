#include "tests/scenario/install/installed_game_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/support/scenario.h"

namespace install_checks {

namespace fs = std::filesystem;
using scenario::Run;
using scenario::run_program;

void expect_it_plays_with_its_own_assets(const fs::path& game, const fs::path& assets, const fs::path& scratch) {
    const Run paths = run_program(scratch, {game.string(), "--print-paths"});
    ASSERT_EQ(paths.exit_code, 0) << paths.output;
    EXPECT_NE(paths.output.find("\"assets\":\"" + assets.string() + "\""), std::string::npos) << paths.output;
    const fs::path data = scratch / "data";
    const Run played =
        run_program(scratch, {game.string(), "--headless", "--frames", "60", "--data-dir", data.string()});
    EXPECT_EQ(played.exit_code, 0) << played.output;
    EXPECT_TRUE(fs::exists(data / "setting.json"));
    const Run version = run_program(scratch, {game.string(), "--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.output, std::string("Burrowland ") + BURROW_VERSION + "\n");
}

void expect_a_german_device_gets_its_pack(const fs::path& game, const fs::path& scratch) {
    const fs::path data = scratch / "data";
    const Run played = run_program(
        scratch, {game.string(), "--headless", "--frames", "300", "--device-lang", "de", "--data-dir", data.string()});
    EXPECT_EQ(played.exit_code, 0) << played.output;
    EXPECT_TRUE(fs::exists(data / "sound/de")) << played.output;
}

void expect_desktop_files(const fs::path& share, const fs::path& scratch) {
    const fs::path desktop = share / "applications" / (std::string(BURROW_APP_ID) + ".desktop");
    const fs::path metainfo = share / "metainfo" / (std::string(BURROW_APP_ID) + ".metainfo.xml");
    ASSERT_TRUE(fs::exists(desktop));
    ASSERT_TRUE(fs::exists(metainfo));
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256", "512x512"})
        EXPECT_TRUE(fs::exists(share / "icons/hicolor" / size / "apps" / (std::string(BURROW_APP_ID) + ".png")))
            << size;
    if (!scenario::on_path("desktop-file-validate") || !scenario::on_path("appstreamcli")) {
        GTEST_SKIP() << "no validators installed";
    }
    const Run d = run_program(scratch, {"desktop-file-validate", desktop.string()});
    EXPECT_EQ(d.exit_code, 0) << d.output;
    EXPECT_EQ(d.output, "");
    const Run a = run_program(scratch, {"appstreamcli", "validate", "--no-net", metainfo.string()});
    EXPECT_EQ(a.exit_code, 0) << a.output;
}

}  // namespace install_checks
