#include <gtest/gtest.h>

#include "engine/storage/secure_store.h"
#include "engine/storage/text_file.h"
#include "game/dialogs/obj_layout_editor.h"
#include "game/shell/obj_notice.h"
#include "game/shell/settings.h"
#include "tests/game/support/harness.h"

namespace {

using namespace testing_support;
using eng::platform::Os;

// On the desktop, the layout editor's keys come last.
constexpr const char* long_lived[] = {"obj_age_input_controller", "obj_services",  "obj_mtPool",  "obj_bg",
                                      "obj_event_manager",        "obj_music_new", "obj_bedtime", "obj_layout_editor"};

// The instances that live for the whole run, without the notices about art
// that the test's own asset folder lacks.
std::vector<eng::Instance*> long_lived_instances(eng::Runtime& rt) {
    std::vector<eng::Instance*> out;
    for (auto* i : rt.all_instances())
        if (i->persistent && !i->is_a(game::obj_notice::object_type())) out.push_back(i);
    return out;
}

std::vector<std::string> object_names(eng::Runtime& rt) {
    std::vector<std::string> out;
    for (auto* i : long_lived_instances(rt)) out.emplace_back(i->object().name);
    return out;
}

void choose_language(const fs::path& data, const std::string& code) {
    eng::storage::FileArea area(data, data / "none");
    eng::storage::SecureStore(area).save_map(
        game::files::setting, {{"rate", 0.0}, {"music", 1.0}, {"sound", 1.0}, {"lang", code}, {"run", 1.0}});
}

TEST(StartUp, AChildsRunHasNoLayoutEditor) {
    Harness h;
    h.boot();
    h.steps(12);
    EXPECT_EQ(h.rt().count<game::obj_layout_editor>(), 0);
}

TEST(StartUp, DesktopLeavesInTheFirstStep) {
    HarnessOptions developer;  // the layout editor is one of them only in a run given a source tree
    developer.project_directory = "/a/source/tree";
    Harness h(developer);
    h.boot();
    EXPECT_EQ(h.room(), "rm_start");
    h.steps(1);
    // The change is requested in the first step and passes the release room.
    EXPECT_EQ(h.room(), "rm_free_res");
    h.steps(1);
    EXPECT_EQ(h.room(), "rm_menu");
    h.steps(10);  // the cross-fade is over
    EXPECT_EQ(object_names(h.rt()), std::vector<std::string>(std::begin(long_lived), std::end(long_lived)));
    const auto kept = long_lived_instances(h.rt());
    ASSERT_EQ(kept.size(), std::size(long_lived));
    EXPECT_EQ(kept[3]->depth, 2);
    EXPECT_EQ(kept[1]->depth, -200);
    EXPECT_EQ(kept[5]->x, -288);
    EXPECT_EQ(kept[5]->depth, 100500);
    EXPECT_EQ(h.g().sound_manager, kept[5]->id());
    EXPECT_EQ(h.consent.starts, 1);
    EXPECT_TRUE(h.device.screen_on);
    EXPECT_EQ(h.g().room_pre, h.game().rooms.rm_start);
    // The long-lived instances survive later room changes.
    h.rt().room_goto(h.game().rooms.rm_langSel);
    h.steps(30);
    EXPECT_EQ(object_names(h.rt()), std::vector<std::string>(std::begin(long_lived), std::end(long_lived)));
    EXPECT_EQ(h.consent.starts, 1);
}

TEST(StartUp, FirstRoomFollowsLanguageAndVoicePack) {
    struct Case {
        std::string stored_lang;  // empty: a fresh installation
        std::string device_lang;
        std::string pack_answer;  // empty: not asked for
        std::string room;
        std::string lang_after;
        bool update_lang;
        bool online = true;
    };
    const Case cases[] = {
        {"", "en", "", "rm_menu", "en", false},
        {"", "de", "", "rm_langSel", "XX", false},
        {"en", "de", "", "rm_menu", "en", false},
        {"fr", "en", R"({"r":"ready"})", "rm_menu", "fr", false},
        {"fr", "en", R"({"r":"not_ready"})", "rm_langSel", "fr", true},
        // Offline a replaced pack cannot be fetched: the installed one keeps speaking.
        {"fr", "en", R"({"r":"not_ready"})", "rm_menu", "fr", false, false},
        {"fr", "en", R"({"r":"downloading"})", "rm_menu", "fr", false},
        {"fr", "en", "not json at all", "rm_menu", "fr", false},
        {"fr", "en", R"(["not_ready"])", "rm_menu", "fr", false},
    };
    for (const Case& c : cases) {
        TempDir data;
        if (!c.stored_lang.empty()) choose_language(data.path(), c.stored_lang);
        Harness h({}, &data.path());
        h.device.lang = c.device_lang;
        h.device.online = c.online;
        if (!c.pack_answer.empty()) h.remote_assets.answers["sound/" + c.stored_lang] = c.pack_answer;
        h.boot();
        h.steps(2);
        const std::string label =
            c.stored_lang + "/" + c.device_lang + "/" + c.pack_answer + (c.online ? "" : "/offline");
        EXPECT_EQ(h.room(), c.room) << label;
        EXPECT_EQ(h.g().current_mod, c.lang_after) << label;
        EXPECT_EQ(h.g().update_lang, c.update_lang) << label;
        const bool asked = c.online && c.stored_lang != "" && c.stored_lang != "en";
        EXPECT_EQ(h.remote_assets.asked.size(), asked ? 1u : 0u) << label;
        eng::storage::FileArea area(data.path(), data.path() / "none");
        EXPECT_EQ(eng::storage::SecureStore(area).load_map(game::files::setting)->text("lang"), c.lang_after) << label;
    }
}

// The step in which the start room is left, on a mobile system.
struct MobileRun {
    int services_at = -1;  // step in which the long-lived instances appear
    int left_at = -1;
};

MobileRun run_mobile(Harness& h, int copy_at_step = -1, int remote_init_at = -1) {
    MobileRun r;
    for (int step = 1; step <= 400 && r.left_at < 0; ++step) {
        if (step == copy_at_step) h.asset_copy.finish();
        if (step == remote_init_at) h.g().remote_init = true;
        h.steps(1);
        if (r.services_at < 0 && h.rt().count<game::Object>() > 2) r.services_at = step;
        // Leaving shows as the release room, on the way to the first room.
        if (h.room() != "rm_start") r.left_at = step;
    }
    return r;
}

TEST(StartUp, IosPlaysTheLogoThenWaits) {
    Harness h({Os::ios, true});
    write_builtin_strip(h.assets(), "spr_logo", 20);
    h.boot();
    const auto r = run_mobile(h);
    // 20 logo frames, the services, 10 frames to arm, 10 frames to leave.
    EXPECT_EQ(r.services_at, 20);
    EXPECT_EQ(r.left_at, 40);
    EXPECT_EQ(h.steps_until_room("rm_menu"), 1);
    EXPECT_EQ(h.asset_copy.starts, 0);
}

TEST(StartUp, RemoteConfigurationCutsTheWaitShort) {
    Harness h({Os::ios, true});
    write_builtin_strip(h.assets(), "spr_logo", 20);
    h.boot();
    const auto r = run_mobile(h, -1, 32);
    EXPECT_EQ(r.left_at, 33);  // one frame after remote_init turns true
}

TEST(StartUp, AndroidWaitsForTheAssetCopy) {
    struct Case {
        int copy_at;
        int services_at;
        int left_at;
    };
    // The copy finishing after the logo and before it: one creation either way.
    // A copy reported between steps 49 and 50 arms the services timer before
    // the alarms of step 50 count it down: 10 + 10 steps from step 49.
    for (const Case& c : {Case{50, 50, 69}, Case{5, 20, 40}}) {
        TempDir data;
        eng::storage::FileArea area(data.path(), data.path() / "none");
        eng::storage::write_text(area, game::files::first_start, "kek");  // a later start
        Harness h({Os::android, true}, &data.path());
        write_builtin_strip(h.assets(), "spr_logo", 20);
        h.boot();
        EXPECT_EQ(h.asset_copy.starts, 1);
        const auto r = run_mobile(h, c.copy_at);
        EXPECT_EQ(r.services_at, c.services_at) << c.copy_at;
        EXPECT_EQ(r.left_at, c.left_at) << c.copy_at;
        h.steps_until_room("rm_menu");
        h.steps(10);                                                                     // the cross-fade is over
        EXPECT_EQ(object_names(h.rt()).size(), std::size(long_lived) - 1) << c.copy_at;  // no editor
    }
}

TEST(StartUp, FirstAndroidStartWaitsLonger) {
    TempDir data;
    {
        Harness h({Os::android, true}, &data.path());
        write_builtin_strip(h.assets(), "spr_logo", 20);
        h.boot();
        const auto r = run_mobile(h, 25);
        // 3 seconds of services timer, then 3 seconds of leave timer, from the
        // copy reported between steps 24 and 25.
        EXPECT_EQ(r.services_at, 25);
        EXPECT_EQ(r.left_at, 24 + 90 + 90);
        EXPECT_EQ(eng::storage::read_text(h.files(), game::files::first_start), "kek");
    }
    {
        Harness h({Os::android, true}, &data.path());
        write_builtin_strip(h.assets(), "spr_logo", 20);
        h.boot();
        const auto r = run_mobile(h, 25);
        EXPECT_EQ(r.left_at, 24 + 10 + 10);
    }
    {
        // The first start's long leave timer is cut as soon as remote_init turns true.
        TempDir fresh;
        Harness h({Os::android, true}, &fresh.path());
        write_builtin_strip(h.assets(), "spr_logo", 20);
        h.boot();
        const auto r = run_mobile(h, 25, 150);
        EXPECT_EQ(r.left_at, 151);
    }
}

TEST(StartUp, MissingLogoDoesNotHoldTheStart) {
    Harness h({Os::ios, false});
    h.boot();
    const auto r = run_mobile(h);
    EXPECT_EQ(r.left_at, 21);
}

}  // namespace
