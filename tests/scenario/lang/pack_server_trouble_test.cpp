// The executable against voice-pack servers that never answer or trickle, and
// on a disk too full for a pack: a child is never kept waiting, the game ends
// when it should, and the settings and records are always saved.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "tests/scenario/lang/lang_scenario.h"
#include "tests/support/pack_server.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using lang_scenario::start;
using testing_support::PackServer;
using testing_support::TempDir;

// A first start on a German device downloads its pack at once; quitting in
// the middle of it (or of the index) ends the game at once and frees the data
// folder for the next game.
TEST(PackServerTrouble, QuittingNeverWaitsForTheNetwork) {
    const std::pair<const char*, std::function<void(PackServer&)>> servers[] = {
        {"never answers", [](PackServer& s) { s.never_answer(); }},
        {"a byte every five seconds", [](PackServer& s) { s.slow(1, 5000); }},
    };
    for (const auto& [what, misbehave] : servers) {
        TempDir dir;
        PackServer server;
        server.put_folder(lang_scenario::build() / "packs");
        misbehave(server);
        const auto t0 = std::chrono::steady_clock::now();
        const auto run =
            start(dir.path(), "wait 60\nexpect room rm_langSel\n", {.extra = {"--pack-url", server.url()}});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ASSERT_EQ(run.exit_code, 0) << what << run.output;
        // Sixty steps take a fraction of a second, a sanitizer build on a busy machine some seconds;
        // waiting for the network took thirty.
        EXPECT_LT(seconds, 15.0) << what;
        const auto next = start(dir.path(), "wait 1\n", {.extra = {"--offline"}});
        EXPECT_EQ(next.exit_code, 0) << what << next.output;
        EXPECT_EQ(next.output.find("already playing"), std::string::npos) << what << next.output;
    }
}

// The run counter of the game's dump.
double dumped_run(const fs::path& dump) {
    return nlohmann::json::parse(std::ifstream(dump))["setting"].value("run", -1.0);
}

// A pack update on a nearly full disk starts no download that cannot finish,
// and every later start still saves its records.
TEST(PackServerTrouble, APackUpdateOnAFullDiskCostsNoRecord) {
    const testing_support::SmallDisk disk(8 << 20);
    if (!disk.made()) GTEST_SKIP() << disk.why();
    TempDir dir;
    const fs::path data = disk.path() / "data";
    PackServer server;
    server.put_folder(lang_scenario::build() / "packs");
    const auto first =
        start(dir.path(), "until room rm_menu 1000000\n", {.extra = {"--pack-url", server.url()}, .data = data});
    ASSERT_EQ(first.exit_code, 0) << first.output;
    ASSERT_TRUE(fs::exists(data / "sound" / "de" / "hk_welcome_1.ogg")) << first.output;

    // A new version of the German pack, as an index refresh has already seen it.
    auto index = lang_scenario::pack_index();
    for (auto& p : index["packs"])
        if (p["code"] == "de") p["version"] = p["version"].get<int>() + 1;
    server.put("/index.json", index.dump());
    std::ofstream(data / "packs" / "index.json") << index.dump();
    disk.fill(1 << 20);
    const std::int64_t free_before = disk.free_bytes();
    const auto update = start(dir.path(), "until instance obj_dlg 1000000\nexpect room rm_langSel\n",
                              {.extra = {"--pack-url", server.url()}, .data = data});
    ASSERT_EQ(update.exit_code, 0) << update.output;
    EXPECT_GE(disk.free_bytes(), free_before - (64 << 10));
    std::error_code ec;
    EXPECT_TRUE(fs::is_empty(data / "packs" / "partial", ec) || ec);

    for (int run = 3; run <= 4; ++run) {
        const fs::path dump = dir / ("run" + std::to_string(run) + ".json");
        const auto later =
            start(dir.path(), "wait 5\ndump " + dump.string() + "\n", {.extra = {"--offline"}, .data = data});
        ASSERT_EQ(later.exit_code, 0) << later.output;
        EXPECT_EQ(dumped_run(dump), run);
    }
    EXPECT_TRUE(fs::exists(data / "sound" / "de" / "hk_welcome_1.ogg"));
}

}  // namespace
