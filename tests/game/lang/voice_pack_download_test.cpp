// The language selection with the real remote-asset service, downloading
// voice packs from a test server on loopback, and the sounds found afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/voice_packs.h"
#include "game/audio/obj_music_new.h"
#include "game/lang/obj_btn_loc_back.h"
#include "tests/engine/audio/ogg_fixture.h"
#include "tests/game/lang/selection_fixture.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/pack_server.h"

namespace {

namespace fs = std::filesystem;
using lang_test::Selection;
using testing_support::MadePack;

// A spoken line stands in as a quiet tone of a telling length.
std::string tone(double seconds) {
    const auto bytes =
        eng::audio::fixture::encode_ogg(eng::audio::fixture::sine(seconds, 22050, 1, 440, 0.2f), 1, 22050);
    return {bytes.begin(), bytes.end()};
}

MadePack welcome_pack(const std::string& code, double seconds, std::int64_t version = 1) {
    return testing_support::make_pack(code, {{"hk_welcome_1.ogg", tone(seconds)}, {"g9_tasty.ogg", tone(0.5)}},
                                      version);
}

// The test server and a real service that downloads from it.
struct Online {
    void publish(const std::vector<MadePack>& packs) {
        server.put("/index.json", testing_support::index_of(packs));
        for (const MadePack& p : packs) server.put("/" + p.entry.archive, p.bytes);
    }
    // The service for a data folder, with the server's index fetched.
    eng::platform::VoicePacks* service(const fs::path& data) {
        eng::platform::VoicePackOptions options;
        options.data_root = data;
        options.shipped_index = data / "no-shipped-index.json";
        options.base_url = server.url();
        options.limits.low_speed_time_s = 2;
        packs = std::make_unique<eng::platform::VoicePacks>(options);
        packs->wait_idle();
        return packs.get();
    }
    // Installs a pack in a data folder, as an earlier run would have.
    static void install(const fs::path& data, const MadePack& pack) {
        std::ofstream(data / "pack.tar", std::ios::binary) << pack.bytes;
        ASSERT_EQ(eng::platform::install_pack(data, pack.entry, data / "pack.tar"), "");
        fs::remove(data / "pack.tar");
    }

    testing_support::PackServer server;
    std::unique_ptr<eng::platform::VoicePacks> packs;
};

// Steps the game, giving the service's worker time, until `done` or ten seconds passed.
template <class Done>
bool step_until(Selection& s, Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        s.h->steps(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// The length of the voice line the sound manager finds now.
double welcome_length(Selection& s) {
    auto& manager = game::sound_manager(s.game());
    const game::SoundHandle stream = manager.load_file_snd("hk_welcome_1", {.voice = true});
    const double seconds = s.h->mixer().length_seconds(stream);
    manager._stop({"hk_welcome_1"}, true);
    return seconds;
}

TEST(VoicePackDownload, AFirstStartOnAGermanDeviceSpeaksGerman) {
    Online net;
    net.publish({welcome_pack("fr", 1.0), welcome_pack("de", 1.5)});
    Selection s({.service = [&](const fs::path& data) { return net.service(data); }});
    ASSERT_TRUE(step_until(s, [&] { return s.h->room() == "rm_menu"; })) << s.h->room();
    EXPECT_EQ(s.g().current_mod, "de");
    EXPECT_NEAR(welcome_length(s), 1.5, 0.05);
    EXPECT_EQ(net.packs->check("sound/de"), R"({"r":"ready"})");
}

TEST(VoicePackDownload, AWrongHashKeepsTheOldPackAndARetryBringsTheNewOne) {
    Online net;
    const MadePack old_pack = welcome_pack("de", 1.0), fresh = welcome_pack("de", 2.0, 2);
    net.publish({fresh, welcome_pack("fr", 1.0)});
    net.server.put("/de.tar", welcome_pack("de", 3.0, 2).bytes);  // not what the index promises
    Selection s({.stored = "de", .service = [&](const fs::path& data) {
                     Online::install(data, old_pack);
                     return net.service(data);
                 }});
    // At start the pack is reported replaced: the selection downloads it again.
    ASSERT_TRUE(step_until(s, [&] { return s.h->room() == "rm_langSel"; }));
    EXPECT_TRUE(s.g().update_lang);
    ASSERT_TRUE(step_until(s, [&] { return s.dialog() == "start_lang"; }));
    EXPECT_FALSE(s.control()->load);
    EXPECT_EQ(s.codes().front(), "de");
    EXPECT_NEAR(welcome_length(s), 1.0, 0.05);  // the old pack still plays

    net.server.put("/de.tar", fresh.bytes);
    s.h->steps(2);
    auto* retry = s.dialog_button("scr_retry_download");
    ASSERT_NE(retry, nullptr);
    s.tap(*retry);
    ASSERT_TRUE(step_until(s, [&] { return s.h->room() == "rm_menu"; })) << s.h->room();
    EXPECT_FALSE(s.g().update_lang);
    EXPECT_NEAR(welcome_length(s), 2.0, 0.05);
}

TEST(VoicePackDownload, OfflineAReplacedPackKeepsSpeakingUntilTheNewOneCanBeFetched) {
    Online net;
    const MadePack old_pack = welcome_pack("de", 1.0);
    net.publish({welcome_pack("de", 2.0, 2), welcome_pack("fr", 1.0)});
    Selection s({.stored = "de", .online = false, .service = [&](const fs::path& data) {
                     Online::install(data, old_pack);
                     return net.service(data);  // the newer index, fetched by an earlier run
                 }});
    ASSERT_EQ(net.packs->check("sound/de"), R"({"r":"not_ready"})");
    s.h->steps_until_room("rm_menu", 100);
    EXPECT_EQ(s.h->room(), "rm_menu");
    EXPECT_FALSE(s.g().update_lang);
    EXPECT_EQ(s.g().current_mod, "de");
    EXPECT_NEAR(welcome_length(s), 1.0, 0.05);
}

TEST(VoicePackDownload, AFailingServerAndAnotherLanguageLeadToTheHouseScreen) {
    Online net;
    const MadePack old_pack = welcome_pack("de", 1.0);
    net.publish({welcome_pack("de", 2.0, 2), welcome_pack("fr", 1.0)});
    net.server.fail("/de.tar", 503);
    Selection s({.stored = "de", .service = [&](const fs::path& data) {
                     Online::install(data, old_pack);
                     return net.service(data);
                 }});
    ASSERT_TRUE(step_until(s, [&] { return s.dialog() == "start_lang"; })) << s.h->room();
    s.h->steps(2);
    auto* another = s.dialog_button("scr_another_lang");
    ASSERT_NE(another, nullptr);
    s.tap(*another);
    s.choose("en");
    s.h->steps_until_room("rm_menu", 100);
    EXPECT_EQ(s.h->room(), "rm_menu");
    EXPECT_EQ(s.g().current_mod, "en");
}

TEST(VoicePackDownload, CancelledByTheBackButtonAndChosenAgainItResumes) {
    Online net;
    const MadePack fr = welcome_pack("fr", 1.0), de = welcome_pack("de", 20.0);
    net.publish({fr, de});
    Selection s({.stored = "fr", .service = [&](const fs::path& data) {
                     Online::install(data, fr);
                     return net.service(data);
                 }});
    s.enter_from_parental();
    net.server.slow(1000, 20);
    s.choose("de");
    ASSERT_TRUE(s.control() && s.control()->load);
    ASSERT_TRUE(step_until(s, [&] { return !s.control() || s.control()->dl > 0; }));
    ASSERT_NE(s.control(), nullptr);  // still downloading
    s.h->back();
    ASSERT_TRUE(step_until(s, [&] { return s.h->room() == "rm_parental"; }));
    EXPECT_EQ(s.g().current_mod, "fr");
    net.packs->wait_idle();
    net.server.behave();

    s.h->steps(12);
    s.tap(*s.h->rt().first<game::obj_lang_menu>());
    ASSERT_TRUE(step_until(s, [&] { return s.button("de") != nullptr; }));
    s.choose("de");
    ASSERT_TRUE(step_until(s, [&] { return s.h->room() == "rm_parental"; })) << s.h->room();
    EXPECT_EQ(s.g().current_mod, "de");
    EXPECT_GT(net.server.requests().back().range_from, 0);
    EXPECT_NEAR(welcome_length(s), 20.0, 0.05);
}

}  // namespace
