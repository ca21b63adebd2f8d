// The first start of the executable on a German device: the voice packs this
// build generated, served by a loopback server, and what was seen and heard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/scenario/support/scenario.h"
#include "tests/support/pack_server.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

fs::path build() { return fs::path(std::getenv("BURROW_BINARY_DIR")); }

scenario::Run start(const fs::path& dir, const std::string& script, const std::vector<std::string>& extra) {
    std::ofstream(dir / "play.txt") << script;
    std::vector<std::string> args{"--headless",
                                  "--window",
                                  "1024x575",
                                  "--device-lang",
                                  "de_DE.UTF-8",
                                  "--data-dir",
                                  (dir / "data").string(),
                                  "--assets",
                                  (build() / "assets").string(),
                                  "--audio-trace",
                                  (dir / "trace.jsonl").string(),
                                  "--script",
                                  (dir / "play.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    scenario::Run run = scenario::run_game(dir, args);
    run.trace = dir / "trace.jsonl";
    return run;
}

TEST(LanguageScenario, AFirstStartOnAGermanDeviceDownloadsGermanAndTheHamsterSpeaksIt) {
    TempDir dir;
    testing_support::PackServer server;
    server.put_folder(build() / "packs");
    // The download runs beside the steps, which go as fast as they can: the
    // script waits for the house screen, for as long as a slow download takes.
    const std::string script =
        "until room rm_menu 1000000\nexpect room rm_menu\nwait 40\ntap 369 369\nwait 150\n"
        "expect room rm_hamster_kitchen\n";
    const auto run = start(dir.path(), script, {"--pack-url", server.url()});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir / "data" / "sound" / "de" / "hk_welcome_1.ogg"));
    bool german_welcome = false;
    for (const auto& ev : scenario::json_lines(run.trace))
        if (ev.value("ev", "") == "play" && ev.value("name", "") == "hk_welcome_1")
            german_welcome = ev.value("file", "").find("sound/de/hk_welcome_1.ogg") != std::string::npos;
    EXPECT_TRUE(german_welcome);
    const auto requests = server.requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.back().path, "/de.tar");
}

TEST(LanguageScenario, OfflineTheGridWaitsUnderTheDialogAndEnglishStarts) {
    TempDir dir;
    const fs::path shot = dir / "grid.png";
    // "Start en language" is the dialog's middle button.
    const std::string script = "wait 10\nexpect room rm_langSel\nscreenshot " + shot.string() +
                               "\ntap 511 397.5\nwait 40\nexpect room rm_menu\n";
    const auto run = start(dir.path(), script, {"--offline"});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(dir / "data" / "sound" / "de"));
}

}  // namespace
