/*
 * Runs the voice pack service against a local HTTP server and temporary folders, from reading the
 * index to the files of an installed pack. A test publishes packs, starts the service, which
 * settles its index before the helper returns, then downloads and compares the folder on disk with
 * what the pack was made from. Server faults are switched on between those steps, so their order
 * decides which request is hit. Status events collect in one log that is cleared before a
 * download, so the last entry belongs to that download.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/voice_packs.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/pack_server.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using eng::platform::VoicePacks;

// These replies are compared as whole strings, so a change of spacing or key in the service's JSON
// fails the tests. A reply that equals none of them is how an unknown or refused name shows up
// here.
constexpr const char* ready = R"({"r":"ready"})";
constexpr const char* not_ready = R"({"r":"not_ready"})";
constexpr const char* started = R"({"r":"start"})";

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PackService : public ::testing::Test {
protected:
    void SetUp() override { eng::log::set_quiet(true); }

    // Puts the packs and their index on the server.
    void publish(const std::vector<MadePack>& packs) {
        server.put("/index.json", index_of(packs));
        for (const MadePack& p : packs) server.put("/" + p.entry.archive, p.bytes);
    }
    // The index that ships with the assets.
    void ship(const std::vector<MadePack>& packs) {
        fs::create_directories(assets / "packs");
        std::ofstream(assets / "packs" / "index.json") << index_of(packs);
    }
    // May be called again within a test to act as a restart: the data folder stays, so installed
    // packs, partial downloads and the kept index carry over to the new service.
    VoicePacks& start(bool offline = false) {
        // The old service must be gone before the new one is built on the same data folder.
        // Assigning the new pointer alone would build the second while the first still lived.
        service.reset();
        eng::platform::VoicePackOptions o;
        o.data_root = data.path();
        o.shipped_index = assets / "packs" / "index.json";
        o.base_url = server.url();
        o.offline = offline;
        o.limits.connect_timeout_ms = 2000;
        // Short limits keep the tests with a stalled or cut connection from waiting long.
        o.limits.stall_timeout_s = 2;
        service = std::make_unique<VoicePacks>(o);
        service->set_poster([this](eng::ValueMap e) { events.add(std::move(e)); });
        // Waits for the index fetch to end, so that a test sees the fetched list, or the fallback
        // after a failure, and not a moment in between.
        service->wait_idle();
        return *service;
    }
    // Downloads and waits for the end; the last status.
    std::string download(const std::string& code) {
        // Clearing first matters in tests that download twice: a "complete" left from the first
        // run could otherwise pass for the second.
        events.clear();
        EXPECT_EQ(service->download("sound/" + code), started);
        service->wait_idle();
        return events.last();
    }
    std::vector<std::string> listing() {
        std::vector<std::string> out;
        // The listing is a cursor inside the service: list_start gives the first code, list_next
        // the following ones, and an empty string ends it.
        for (std::string c = service->list_start("./sound/"); !c.empty(); c = service->list_next()) out.push_back(c);
        return out;
    }
    // The installed pack's files and their content.
    std::map<std::string, std::string> installed(const std::string& code) {
        std::map<std::string, std::string> out;
        std::error_code ec;
        // The error code form makes a missing folder an empty map instead of an exception, so a
        // pack that was never installed compares as having no files. The .pack marker is skipped
        // because it is not part of the pack's contents.
        for (auto it = fs::directory_iterator(data / "sound" / code, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            if (it->path().filename() != ".pack")
                out[it->path().filename().string()] = eng::platform::sha256_hex(read(it->path())).substr(0, 12);
        return out;
    }
    // The digests of a made pack's files, as installed() gives them.
    static std::map<std::string, std::string> contents(const MadePack& p) {
        // The digests are cut to 12 characters just as in installed(); both must use the same
        // length or no comparison would match.
        std::map<std::string, std::string> out;
        for (const auto& [name, bytes] : p.contents) out[name] = eng::platform::sha256_hex(bytes).substr(0, 12);
        return out;
    }

    // Members are destroyed in reverse order, so the service goes first, while the event log its
    // poster writes to, the server and the folders still exist. Keep it declared last.
    TempDir data, assets;
    PackServer server;
    EventLog events;
    std::unique_ptr<VoicePacks> service;
};

TEST_F(PackService, ListsTheShippedIndexAtOnceAndTheServersOnceFetched) {
    ship({sound_pack("de", {"a.ogg"}, "d"), sound_pack("fr", {"a.ogg"}, "f")});
    server.fail("/index.json", 500);
    start();
    EXPECT_EQ(listing(), (std::vector<std::string>{"de", "fr"}));
    EXPECT_EQ(service->list_start("./music/"), "");

    // The order th, de is neither sorted nor that of the shipped index, and fr is gone: the
    // fetched index replaces the shipped one and is not merged with it.
    publish({sound_pack("th", {"a.ogg"}, "t"), sound_pack("de", {"a.ogg"}, "d")});
    start();
    EXPECT_EQ(listing(), (std::vector<std::string>{"th", "de"}));
    // The fetched index is kept for the next start, even an offline one.
    server.fail("/index.json", 404);
    start(true);
    EXPECT_EQ(listing(), (std::vector<std::string>{"th", "de"}));
}

TEST_F(PackService, InstallsAPackAndChecksItAgainstTheIndex) {
    const MadePack de = sound_pack("de", {"hk_welcome_1.ogg", "tablet_sport_hamster_fitball .ogg"}, "v1");
    publish({de});
    start();
    // A pack that is offered but not installed gets a third answer, neither ready nor not_ready;
    // not_ready is for an installed pack that differs from the index.
    EXPECT_NE(service->check("sound/de"), ready);
    EXPECT_NE(service->check("sound/de"), not_ready);
    EXPECT_EQ(download("de"), "complete");
    EXPECT_EQ(installed("de"), contents(de));
    EXPECT_EQ(service->check("sound/de"), ready);
    EXPECT_EQ(service->check("./sound/de/"), ready);
    EXPECT_FALSE(fs::exists(data / "packs" / "partial" / ("de-" + de.entry.sha256.substr(0, 16) + ".part")));
    const auto all = events.events();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all.front().text("status"), "download");
    EXPECT_EQ(all.front().number("total_size"), double(de.entry.size));
    EXPECT_EQ(all.front().text("id"), "remote_assets");
    // The last event is "complete", so the one before it is the final progress report, which must
    // have reached the full size.
    EXPECT_EQ(all[all.size() - 2].number("downloaded_size"), double(de.entry.size));

    // A new version on the server: the installed one is reported replaced.
    const MadePack de2 = sound_pack("de", {"hk_welcome_1.ogg"}, "v2", 2);
    publish({de2});
    start();
    EXPECT_EQ(service->check("sound/de"), not_ready);
    EXPECT_EQ(download("de"), "complete");
    // The second version drops one of the two files, so equal maps also show that the old file did
    // not survive the update.
    EXPECT_EQ(installed("de"), contents(de2));
    EXPECT_EQ(service->check("sound/de"), ready);

    // Unknown names are neither ready nor downloadable.
    EXPECT_NE(service->check("sound/../de"), ready);
    EXPECT_NE(service->download("sound/xx"), started);
    EXPECT_NE(service->download("../../etc"), started);
}

TEST_F(PackService, AFailedDownloadLeavesTheOldPackAsItWas) {
    const MadePack old_pack = sound_pack("de", {"a.ogg", "b.ogg"}, "old");
    publish({old_pack});
    start();
    ASSERT_EQ(download("de"), "complete");
    // Two files of 50000 bytes make an archive of over 100000, so stopping after 25000 falls well
    // inside the transfer.
    const MadePack fresh = sound_pack("de", {"a.ogg", "b.ogg"}, "new", 2, 50000);
    // An archive with the right hash that tries to write outside its folder.
    const MadePack escaping = make_pack("de", {{"a.ogg", fake_ogg("new")}, {"../../escaped.ogg", fake_ogg("x")}}, 2,
                                        {"a.ogg", "escaped.ogg"});
    const MadePack linking =
        make_pack("de", {{"a.ogg", "", eng::platform::TarEntry::Kind::symlink, "/etc/passwd"}}, 2, {"a.ogg"});
    struct Case {
        const char* what;
        MadePack served;
        std::function<void()> misbehave;
    };
    const Case cases[] = {
        {"404", fresh, [&] { server.fail("/de.tar", 404); }},
        {"500", fresh, [&] { server.fail("/de.tar", 500); }},
        {"stopped halfway", fresh, [&] { server.stop_after(25000); }},
        {"wrong hash", fresh,
         [&] {
             // The index on the server still carries the hash of the fresh pack, so this archive,
             // well formed but with other content, can be refused by its hash alone.
             server.put("/de.tar", sound_pack("de", {"a.ogg", "b.ogg"}, "bad", 2, 50000).bytes);
         }},
        {"escaping archive", escaping, [] {}},
        {"linking archive", linking, [] {}},
    };
    for (const Case& c : cases) {
        server.behave();
        publish({c.served});
        // Must come after publish, which puts the proper archive on the server and would undo the
        // wrong hash case, and before start, so the fault is in place for the download.
        c.misbehave();
        start();
        EXPECT_EQ(download("de"), "error") << c.what;
        EXPECT_EQ(installed("de"), contents(old_pack)) << c.what;
        // The old pack is intact, yet the index now names version 2, so it counts as outdated and
        // not as ready.
        EXPECT_EQ(service->check("sound/de"), not_ready) << c.what;
        EXPECT_FALSE(fs::exists(data.path().parent_path() / "escaped.ogg")) << c.what;
        EXPECT_FALSE(fs::exists(data / "escaped.ogg")) << c.what;
        EXPECT_FALSE(fs::exists(data / "sound" / "escaped.ogg")) << c.what;
    }
}

TEST_F(PackService, ADownloadCutShortResumesWhereItStopped) {
    const MadePack de = sound_pack("de", {"a.ogg", "b.ogg", "c.ogg"}, "r", 1, 40000);
    publish({de});
    // Three files of 40000 bytes put the cut at 50000 inside the second one. The retry must ask
    // from byte 50000, which shows that the bytes received before the error were kept.
    server.stop_after(50000);
    start();
    EXPECT_EQ(download("de"), "error");
    server.behave();
    EXPECT_EQ(download("de"), "complete");
    EXPECT_EQ(installed("de"), contents(de));
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().path, "/de.tar");
    EXPECT_EQ(requests.back().range_from, 50000);
}

TEST_F(PackService, AServerThatIgnoresRangesGivesTheWholeFileAgain) {
    const MadePack de = sound_pack("de", {"a.ogg", "b.ogg"}, "r", 1, 40000);
    publish({de});
    server.stop_after(30000);
    start();
    EXPECT_EQ(download("de"), "error");
    server.behave();
    // The retry asks for a range but is sent the file from its first byte. Appending that to the
    // 30000 bytes already kept would spoil the archive, so the partial file has to be started
    // over.
    server.ignore_ranges(true);
    EXPECT_EQ(download("de"), "complete");
    EXPECT_EQ(installed("de"), contents(de));
}

TEST_F(PackService, CancelReportsNothingAndTheNextDownloadResumes) {
    const MadePack de = sound_pack("de", {"a.ogg", "b.ogg", "c.ogg", "d.ogg"}, "c", 1, 50000);
    publish({de});
    start();
    // About 200000 bytes in pieces of 4000, 20 ms apart, take about a second, which leaves time to
    // cancel midway.
    server.slow(4000, 20);
    events.clear();
    ASSERT_EQ(service->download("sound/de"), started);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto some_progress = [&] {
        for (const auto& e : events.events())
            if (e.number("downloaded_size") > 0) return true;
        return false;
    };
    // Waits for real progress so that there are bytes to resume from; the deadline keeps a stuck
    // download from hanging the test.
    while (!some_progress() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    service->cancel();
    service->wait_idle();
    // Neither "complete" nor "error" may follow a cancel, just the progress sent before it.
    for (const std::string& s : events.statuses()) EXPECT_EQ(s, "download");
    EXPECT_NE(service->check("sound/de"), ready);
    server.behave();
    EXPECT_EQ(download("de"), "complete");
    EXPECT_GT(server.requests().back().range_from, 0);
    EXPECT_EQ(installed("de"), contents(de));
}

TEST_F(PackService, ProgressComesAFewTimesASecondAtMost) {
    const MadePack de = sound_pack("de", {"a.ogg", "b.ogg", "c.ogg", "d.ogg"}, "p", 1, 30000);
    publish({de});
    start();
    server.slow(1000, 10);  // about 1.2 s for 120 pieces
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(download("de"), "complete");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int progress = 0;
    // Starts below zero so that a first report of 0 bytes passes; after that the size may stay
    // equal but not fall.
    double last = -1;
    for (const auto& e : events.events()) {
        if (e.text("status") != "download") continue;
        ++progress;
        EXPECT_GE(e.number("downloaded_size"), last);
        last = e.number("downloaded_size");
    }
    EXPECT_GE(progress, 3);
    // The bound follows the measured time, so a slow machine may have more reports: 1.2 s allows
    // int(4.8) + 3 = 7, far below the 120 pieces sent.
    EXPECT_LE(progress, int(seconds * 4) + 3);
}

TEST_F(PackService, OfflineNothingStartsAndNothingIsAsked) {
    ship({sound_pack("de", {"a.ogg"}, "d")});
    // The server could serve the pack, so the empty request list shows that offline mode asked for
    // nothing, not even the index.
    publish({sound_pack("de", {"a.ogg"}, "d")});
    start(true);
    EXPECT_EQ(listing(), std::vector<std::string>{"de"});
    EXPECT_NE(service->download("sound/de"), started);
    service->wait_idle();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(events.events().empty());
}

}  // namespace
