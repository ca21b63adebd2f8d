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

// An index that offers languages the game does not have: the grid shows the
// game's own with their flags, and a Japanese device downloads nothing.
TEST(LanguageScenario, LanguagesTheGameDoesNotHaveAreNotOffered) {
    TempDir dir;
    auto index = lang_scenario::pack_index();
    for (const char* code : {"ja", "xx"}) {
        auto entry = index["packs"][0];
        entry["code"] = code;
        index["packs"].push_back(entry);
    }
    testing_support::PackServer server;
    server.put_folder(lang_scenario::build() / "packs");
    server.put("/index.json", index.dump());
    // Fetched by an earlier start, so that this one's grid is built from it.
    fs::create_directories(dir / "data" / "packs");
    std::ofstream(dir / "data" / "packs" / "index.json") << index.dump();
    const fs::path dump = dir / "grid.json", shot = dir / "grid.png";
    const auto run = start(
        dir.path(), "wait 10\nexpect room rm_langSel\ndump " + dump.string() + "\nscreenshot " + shot.string() + "\n",
        {.extra = {"--pack-url", server.url()}, .device = "ja_JP.UTF-8"});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::string log = scenario::crash_log(run);
    EXPECT_EQ(log.find("sprite load error"), std::string::npos) << log;
    for (const auto& r : server.requests()) EXPECT_EQ(r.path, "/index.json");
    const auto state = nlohmann::json::parse(std::ifstream(dump));
    int flags = 0;
    for (const auto& inst : state["instances"]) {
        if (inst["object"] == "lang_control") {
            const auto offered = inst["fields"]["lang_list"].get<std::vector<std::string>>();
            EXPECT_EQ(offered.size(), 20u);
            for (const std::string& code : offered) EXPECT_TRUE(code != "ja" && code != "xx") << code;
        }
        if (inst["object"] == "obj_btn_lang") ++flags;
    }
    EXPECT_EQ(flags, 20);
}

// The desktop has no notices of its own: "Retry download" offline shows the
// network notice on the game's screen.
TEST(LanguageScenario, RetryingOfflineShowsTheNetworkNoticeOnTheScreen) {
    TempDir dir;
    const fs::path dump = dir / "retried.json";
    // "Retry download" is the dialog's first button, on the left.
    const auto run =
        start(dir.path(), "wait 10\nexpect room rm_langSel\ntap obj_dlg_btn 0\nwait 12\ndump " + dump.string() + "\n",
              {.extra = {"--offline"}});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    std::vector<std::string> shown;
    const auto state = nlohmann::json::parse(std::ifstream(dump));
    for (const auto& inst : state["instances"])
        if (inst["object"] == "obj_notice") shown = inst["fields"]["lines"].get<std::vector<std::string>>();
    EXPECT_EQ(shown, std::vector<std::string>{"Check your network connection"});
}

TEST(LanguageScenario, OfflineTheGridWaitsUnderTheDialogAndEnglishStarts) {
    TempDir dir;
    const fs::path shot = dir / "grid.png";
    // "Start en language" is the dialog's second button, in the middle.
    const std::string script = "wait 10\nexpect room rm_langSel\nscreenshot " + shot.string() +
                               "\ntap obj_dlg_btn 1\nwait 40\nexpect room rm_menu\n";
    const auto run = start(dir.path(), script, {.extra = {"--offline"}});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(dir / "data" / "sound" / "de"));
}

}  // namespace
