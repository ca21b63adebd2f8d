// The first start of the executable on a German device: the voice packs this
// build generated, served by a loopback server, and what was seen and heard.
#include <gtest/gtest.h>

#include "tests/scenario/lang/lang_scenario.h"
#include "tests/support/pack_server.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using lang_scenario::start;
using testing_support::TempDir;

int archive_requests(const testing_support::PackServer& server) {
    int n = 0;
    for (const auto& r : server.requests()) n += r.path == "/de.tar";
    return n;
}

TEST(LanguageScenario, AFirstStartOnAGermanDeviceDownloadsGermanAndTheHamsterSpeaksIt) {
    TempDir dir;
    testing_support::PackServer server;
    server.put_folder(lang_scenario::build() / "packs");
    // The download runs beside the steps, which go as fast as they can: the
    // script waits for the house screen, for as long as a slow download takes.
    const auto run = start(dir.path(), lang_scenario::to_the_kitchen, {.extra = {"--pack-url", server.url()}});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir / "data" / "sound" / "de" / "hk_welcome_1.ogg"));
    EXPECT_TRUE(lang_scenario::heard_german_welcome(run.trace));
    EXPECT_EQ(archive_requests(server), 1);
}

// A pack that went from the data folder (removed by hand, or by a cleaner) is
// fetched again at the next start: the hamster speaks German again, not
// English under German texts.
TEST(LanguageScenario, AGermanPackGoneFromTheDataFolderIsFetchedAgain) {
    TempDir dir;
    testing_support::PackServer server;
    server.put_folder(lang_scenario::build() / "packs");
    const auto first = start(dir.path(), "until room rm_menu 1000000\n", {.extra = {"--pack-url", server.url()}});
    ASSERT_EQ(first.exit_code, 0) << first.output;
    fs::remove_all(dir / "data" / "sound" / "de");

    const auto run = start(dir.path(), lang_scenario::to_the_kitchen, {.extra = {"--pack-url", server.url()}});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(archive_requests(server), 2);
    EXPECT_TRUE(fs::exists(dir / "data" / "sound" / "de" / "hk_welcome_1.ogg"));
    EXPECT_TRUE(lang_scenario::heard_german_welcome(run.trace));
}

TEST(LanguageScenario, OfflineTheGridWaitsUnderTheDialogAndEnglishStarts) {
    TempDir dir;
    const fs::path shot = dir / "grid.png";
    // "Start en language" is the dialog's middle button.
    const std::string script = "wait 10\nexpect room rm_langSel\nscreenshot " + shot.string() +
                               "\ntap 511 397.5\nwait 40\nexpect room rm_menu\n";
    const auto run = start(dir.path(), script, {.extra = {"--offline"}});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(dir / "data" / "sound" / "de"));
}

}  // namespace
