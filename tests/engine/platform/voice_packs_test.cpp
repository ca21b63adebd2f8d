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
#include "tests/support/small_disk.h"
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
    // A new service on the data folder; with `settle`, once its index refresh is over.
    VoicePacks& start(bool offline = false, bool settle = true) {
        service.reset();
        options.data_root = data_root.empty() ? data.path() : data_root;
        options.shipped_index = assets / "packs" / "index.json";
        options.base_url = server.url();
        options.offline = offline;
        service = std::make_unique<VoicePacks>(options);
        service->set_poster([this](eng::ValueMap e) { events.add(std::move(e)); });
        if (settle) service->wait_idle();
        return *service;
    }
    fs::path partial(const MadePack& p) {
        return (data_root.empty() ? data.path() : data_root) / "packs" / "partial" /
               (p.entry.code + "-" + p.entry.sha256.substr(0, 16) + ".part");
    }
    static eng::platform::VoicePackOptions quick_options() {
        eng::platform::VoicePackOptions o;
        o.limits.connect_timeout_ms = 2000;
        o.limits.low_speed_time_s = 2;
        return o;
    }
    static double seconds_since(std::chrono::steady_clock::time_point t0) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Downloads and waits for the end; the last status.
    std::string download(const std::string& code) {
        events.clear();
        EXPECT_EQ(service->download("sound/" + code), started);
        service->wait_idle();
        return events.last();
    }
    std::vector<std::string> listing() {
        std::vector<std::string> out;
        for (std::string c = service->list_start("./sound/"); !c.empty(); c = service->list_next()) out.push_back(c);
        return out;
    }
    // The installed pack's files and their content.
    std::map<std::string, std::string> installed(const std::string& code) {
        std::map<std::string, std::string> out;
        std::error_code ec;
        for (auto it = fs::directory_iterator(data / "sound" / code, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            if (it->path().filename() != ".pack")
                out[it->path().filename().string()] = eng::platform::sha256_hex(read(it->path())).substr(0, 12);
        return out;
    }
    // The digests of a made pack's files, as installed() gives them.
    static std::map<std::string, std::string> contents(const MadePack& p) {
        std::map<std::string, std::string> out;
        for (const auto& [name, bytes] : p.contents) out[name] = eng::platform::sha256_hex(bytes).substr(0, 12);
        return out;
    }

    TempDir data, assets;
    fs::path data_root;  // another data folder than `data`, such as a small disk
    PackServer server;
    eng::platform::VoicePackOptions options = quick_options();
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
    // Offered and not installed: to be downloaded.
    EXPECT_EQ(service->check("sound/de"), not_ready);
    EXPECT_EQ(download("de"), "complete");
    EXPECT_EQ(installed("de"), contents(de));
    EXPECT_EQ(service->check("sound/de"), ready);
    EXPECT_EQ(service->check("./sound/de/"), ready);
    EXPECT_FALSE(fs::exists(partial(de)));
    const auto all = events.events();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all.front().text("status"), "download");
    EXPECT_EQ(all.front().number("total_size"), double(de.entry.size));
    EXPECT_EQ(all.front().text("id"), "remote_assets");
    EXPECT_EQ(all[all.size() - 2].number("downloaded_size"), double(de.entry.size));

    // A new version on the server: the installed one is reported replaced.
    const MadePack de2 = sound_pack("de", {"hk_welcome_1.ogg"}, "v2", 2);
    publish({de2});
    start();
    EXPECT_EQ(service->check("sound/de"), not_ready);
    EXPECT_EQ(download("de"), "complete");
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

TEST_F(PackService, APackGoneFromTheDataFolderIsToBeFetchedAgain) {
    publish({sound_pack("de", {"a.ogg"}, "d")});
    start();
    ASSERT_EQ(download("de"), "complete");
    fs::remove_all(data / "sound" / "de");
    start();
    EXPECT_EQ(service->check("sound/de"), not_ready);
    // Neither offered nor installed: nothing to fetch.
    EXPECT_EQ(service->check("sound/fr"), R"({"r":"absent"})");
}

// Steps of real time until the service reports `status`, at most `seconds`.
bool reported(const EventLog& events, const std::string& status, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (events.last() != status && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return events.last() == status;
}

TEST_F(PackService, AnIndexThatNeverComesHoldsUpNoDownload) {
    const MadePack de = sound_pack("de", {"a.ogg", "b.ogg"}, "d");
    ship({de});
    publish({de});
    server.never_answer("/index.json");
    options.limits.low_speed_time_s = 60;
    start(false, false);
    ASSERT_EQ(service->download("sound/de"), started);
    EXPECT_TRUE(reported(events, "complete", 10));
    EXPECT_EQ(installed("de"), contents(de));
}

// Going away cancels what runs, the index refresh included, however silent the server.
TEST_F(PackService, GoingAwayStopsEveryTransferAtOnce) {
    const MadePack de = sound_pack("de", {"a.ogg", "b.ogg"}, "d", 1, 20000);
    ship({de});
    publish({de});
    options.limits.connect_timeout_ms = 60000;
    options.limits.low_speed_bytes = 1;
    options.limits.low_speed_time_s = 60;
    const std::pair<const char*, std::function<void()>> servers[] = {
        {"never answers", [&] { server.never_answer(); }},
        {"a byte every five seconds", [&] { server.slow(1, 5000); }},
    };
    for (const auto& [what, misbehave] : servers) {
        server.behave();
        misbehave();
        start(false, false);
        ASSERT_EQ(service->download("sound/de"), started) << what;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto t0 = std::chrono::steady_clock::now();
        service.reset();
        EXPECT_LT(seconds_since(t0), 1.0) << what;
    }
}

// A download slower than a few kilobytes a second, or longer than its bound,
// ends as an error; what arrived is kept and the next attempt goes on from it.
TEST_F(PackService, ATrickleOrADownloadBeyondItsBoundFailsAsAnError) {
    const MadePack de = sound_pack("de", {"a.ogg", "b.ogg", "c.ogg"}, "t", 1, 20000);
    publish({de});
    struct Case {
        const char* what;
        std::size_t chunk;
        int delay_ms;
        long max_time_ms;
    };
    const Case cases[] = {
        {"20 bytes a second", 1, 50, 60000},
        {"above the floor but beyond the bound", 2000, 100, 1000},
    };
    for (const Case& c : cases) {
        fs::remove_all(data / "packs" / "partial");
        server.behave();
        options.limits.max_time_ms = c.max_time_ms;
        start();
        server.slow(c.chunk, c.delay_ms);
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(download("de"), "error") << c.what;
        EXPECT_LT(seconds_since(t0), 8.0) << c.what;
        EXPECT_NE(service->check("sound/de"), ready) << c.what;
    }
    server.behave();
    EXPECT_EQ(download("de"), "complete");
    EXPECT_GT(server.requests().back().range_from, 0);
    EXPECT_EQ(installed("de"), contents(de));
}

// A part kept from before that spoils the archive's hash costs no failure:
// the archive is fetched once more from its first byte.
TEST_F(PackService, AResumedPartThatSpoilsTheHashIsFetchedAgainFromZero) {
    const MadePack de = sound_pack("de", {"a.ogg", "b.ogg"}, "z", 1, 20000);
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"a zero-filled part",
         [&] {
             fs::create_directories(partial(de).parent_path());
             std::ofstream(partial(de), std::ios::binary) << std::string(std::size_t(de.entry.size / 2), '\0');
         }},
        {"a server that sent an endless body of zeros",
         [&] {
             server.put("/de.tar", std::string(std::size_t(de.entry.size) * 3, '\0'));
             EXPECT_EQ(download("de"), "error");
             server.put("/de.tar", de.bytes);
         }},
    };
    for (const auto& [what, spoil] : spoilers) {
        fs::remove_all(data / "sound" / "de");
        publish({de});
        start();
        spoil();
        EXPECT_EQ(download("de"), "complete") << what;
        EXPECT_EQ(installed("de"), contents(de)) << what;
        const auto requests = server.requests();
        ASSERT_GE(requests.size(), 1u);
        EXPECT_EQ(requests.back().path, "/de.tar");
        EXPECT_EQ(requests.back().range_from, -1) << what;
    }
}

// The download starts from the index in hand; when the index fetched beside
// it names another archive, the new archive follows.
TEST_F(PackService, PacksChangedOnTheServerSinceTheIndexInHandStillInstall) {
    const MadePack old_pack = sound_pack("de", {"a.ogg", "b.ogg"}, "old", 1, 20000);
    const MadePack fresh = sound_pack("de", {"a.ogg", "b.ogg"}, "new", 2, 20000);
    ship({old_pack});
    publish({fresh});
    server.slow(1000, 10);  // the small index at once, the archive in about half a second
    start(false, false);
    EXPECT_EQ(download("de"), "complete");
    EXPECT_EQ(installed("de"), contents(fresh));
    EXPECT_EQ(service->check("sound/de"), ready);
}

TEST_F(PackService, ADiskTooFullForAPackStartsNoDownload) {
    const SmallDisk disk(4 << 20);
    if (!disk.made()) GTEST_SKIP() << disk.why();
    data_root = disk.path() / "data";
    fs::create_directories(data_root);
    const MadePack de = sound_pack("de", {"a.ogg", "b.ogg", "c.ogg"}, "f", 1, 100000);
    publish({de});
    start();
    // Room for the archive and its unpacked files, not for the records beside them.
    disk.fill(2 * de.entry.size + VoicePacks::space_for_records / 2);
    const std::int64_t free_before = disk.free_bytes();
    EXPECT_EQ(download("de"), "error");
    EXPECT_FALSE(fs::exists(partial(de)));
    EXPECT_GE(disk.free_bytes(), free_before);
    for (const auto& r : server.requests()) EXPECT_NE(r.path, "/de.tar");
    fs::remove(disk.path() / "filler");
    EXPECT_EQ(download("de"), "complete");
}

// The settings and records must be saved: on a full disk the parts of
// unfinished downloads go when the service starts, before the game saves.
TEST_F(PackService, AFullDiskGivesUpUnfinishedDownloads) {
    const SmallDisk disk(1 << 20);
    if (!disk.made()) GTEST_SKIP() << disk.why();
    data_root = disk.path() / "data";
    const MadePack de = sound_pack("de", {"a.ogg"}, "p", 1, 400000);
    fs::create_directories(partial(de).parent_path());
    std::ofstream(partial(de), std::ios::binary) << std::string(300000, 'p');
    disk.fill(0);
    start(true);
    EXPECT_FALSE(fs::exists(partial(de)));
    EXPECT_GE(disk.free_bytes(), VoicePacks::space_for_records / 4);
}

}  // namespace
