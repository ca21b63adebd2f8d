#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/lang/obj_btn_loc_back.h"
#include "game/shell/obj_notice.h"
#include "tests/game/lang/selection_fixture.h"

namespace {

using lang_test::Selection;

// The setup's defaults make this case: nothing stored, device language "de", online, and "de"
// listed but not installed.
TEST(LanguageSelection, FirstStartOnlineDownloadsTheDevicesLanguageWithoutAGrid) {
    Selection s({});
    s.h->steps_until_room("rm_langSel");
    s.h->steps(1);
    // Comparing the whole list also catches a second request for the same pack.
    EXPECT_EQ(s.h->remote_assets.downloads, std::vector<std::string>{"sound/de"});
    EXPECT_TRUE(s.buttons().empty());
    ASSERT_NE(s.control(), nullptr);
    EXPECT_TRUE(s.control()->load);
    EXPECT_TRUE(s.g().auto_lang);
    EXPECT_TRUE(s.milestone("first_enter_lang"));

    // The total comes first, then the part already loaded: 2000 and 500 give dl_size 2000 and dl
    // 500 after one step.
    s.h->remote_assets.progress(2000, 500);
    s.h->steps(1);
    EXPECT_EQ(s.control()->dl, 500);
    EXPECT_EQ(s.control()->dl_size, 2000);
    s.h->remote_assets.finish("complete");
    s.h->steps_until_room("rm_menu");
    EXPECT_EQ(s.h->room(), "rm_menu");
    EXPECT_EQ(s.g().current_mod, "de");
    // The language has to reach the settings as well as current_mod, since a stored "lang" is what
    // a later start begins from.
    EXPECT_EQ(s.g().setting.text("lang"), "de");
    EXPECT_FALSE(s.g().auto_lang);
    EXPECT_TRUE(s.milestone("first_auto"));
    EXPECT_TRUE(s.milestone("first_success_lang"));
}

// Without a network the automatic download can't start, so the grid appears with the device's
// language proposed and a dialog over it.
TEST(LanguageSelection, FirstStartOfflineProposesTheDevicesFlagUnderTheDialog) {
    Selection s({.online = false});
    s.h->steps_until_room("rm_langSel");
    s.h->steps(3);
    EXPECT_TRUE(s.h->remote_assets.downloads.empty());
    const auto codes = s.codes();
    // Four listed packs plus English, which the listing doesn't name, make five.
    ASSERT_EQ(codes.size(), 5u);
    EXPECT_EQ(codes[0], "de");  // proposed, although the listing has it second
    EXPECT_TRUE(s.buttons()[0]->blink);
    for (auto* b : s.buttons()) {
        EXPECT_EQ(b->blink, b->locale == "de");
        EXPECT_FALSE(b->online);
        // English needs no pack, and none of the four others is installed here, so they are marked
        // for download.
        EXPECT_EQ(b->download, b->locale != "en") << b->locale;
    }
    EXPECT_EQ(s.dialog(), "start_lang");
    EXPECT_TRUE(s.milestone("first_no_inet"));

    // Dialog buttons are found by the name of the routine they run, not by their text or position.
    auto* english = s.dialog_button("scr_def_lang");
    ASSERT_NE(english, nullptr);
    s.tap(*english);
    s.h->steps_until_room("rm_menu");
    EXPECT_EQ(s.h->room(), "rm_menu");
    EXPECT_EQ(s.g().current_mod, "en");
    EXPECT_EQ(s.g().setting.text("lang"), "en");
}

// "ja" isn't in the listing, so there is nothing to download or propose: even online the grid
// opens, with no blinking flag and no dialog.
TEST(LanguageSelection, ADeviceLanguageWithoutAPackOffersEnglishFirst) {
    for (bool online : {true, false}) {
        Selection s({.device = "ja", .online = online});
        s.h->steps_until_room("rm_langSel");
        s.h->steps(3);
        EXPECT_TRUE(s.h->remote_assets.downloads.empty());
        ASSERT_FALSE(s.codes().empty());
        EXPECT_EQ(s.codes()[0], "en");
        for (auto* b : s.buttons()) EXPECT_FALSE(b->blink);
        EXPECT_EQ(s.dialog(), "");
    }
}

// An index may offer languages this game has neither texts nor a flag for:
// they are left out of the grid, never downloaded, and logged once a run.
TEST(LanguageSelection, LanguagesTheGameDoesNotHaveAreNotOffered) {
    const eng::log::Capture log;
    Selection s({.device = "ja", .listing = {"ja", "de", "xx", "fr"}});
    s.h->steps_until_room("rm_langSel");
    s.h->steps(3);
    EXPECT_TRUE(s.h->remote_assets.downloads.empty());
    EXPECT_EQ(s.control()->lang_list, (std::vector<std::string>{"de", "fr", "en"}));
    EXPECT_EQ(s.codes(), (std::vector<std::string>{"en", "de", "fr"}));
    EXPECT_EQ(log.count("voice pack ja ignored"), 1);
    EXPECT_EQ(log.count("voice pack xx ignored"), 1);

    // Back on the grid later in the run: nothing more is logged.
    s.choose("en");
    s.h->steps_until_room("rm_menu");
    s.enter_from_parental();
    EXPECT_EQ(s.codes(), (std::vector<std::string>{"en", "de", "fr"}));
    EXPECT_EQ(log.count("ignored"), 2);
}

// The order is the current "fr", then the installed "th", then English, then the packs still to
// download in the listing's order, "ru" before "de".
TEST(LanguageSelection, TheGridPutsTheCurrentLanguageFirstThenWhatIsInstalled) {
    Selection s({.stored = "fr", .online = false, .installed = {"fr", "th"}});
    s.enter_from_parental();
    EXPECT_EQ(s.codes(), (std::vector<std::string>{"fr", "th", "en", "ru", "de"}));
    const auto buttons = s.buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Columns fill downwards, five to a column: index 3 lies at x 145, y 70 + 3 * 90 = 340,
        // and an index 5 would start the next column at x 390. The integer division has to happen
        // before the conversion to double.
        EXPECT_EQ(buttons[i]->x, 145 + double(i / 5) * 245);
        EXPECT_EQ(buttons[i]->y, 70 + double(i % 5) * 90);
        EXPECT_EQ(buttons[i]->sel, buttons[i]->locale == "fr");
        EXPECT_FALSE(buttons[i]->blink);
    }
    EXPECT_FALSE(s.button("th")->download);
    EXPECT_FALSE(s.button("en")->download);
    EXPECT_TRUE(s.button("ru")->download);
}

// Goes through the same choice twice, offline and online, in one game, so the flags must pick up
// the changed network without the room being entered again.
TEST(LanguageSelection, AMissingPackDownloadsOnlyOnline) {
    Selection s({.stored = "fr", .online = false, .installed = {"fr"}});
    s.enter_from_parental();
    s.choose("ru");
    EXPECT_EQ(s.dialog(), "no_inet");
    EXPECT_TRUE(s.h->remote_assets.downloads.empty());
    game::close_dialogs(s.game());

    // Back online: the network watch notices within five seconds.
    s.h->device.online = true;
    // The game runs 30 steps a second, so this is five seconds and one step more.
    s.h->steps(5 * 30 + 1);
    EXPECT_TRUE(s.button("ru")->online);
    s.choose("ru");
    EXPECT_EQ(s.h->remote_assets.downloads, std::vector<std::string>{"sound/ru"});
    EXPECT_TRUE(s.buttons().empty());
    // The choice waits in pending_loc while the pack loads, and the grid is gone meanwhile.
    EXPECT_EQ(s.control()->pending_loc, "ru");
    EXPECT_TRUE(s.milestone("first_press_lang"));
    s.h->remote_assets.finish("complete");
    s.h->steps_until_room("rm_parental");
    EXPECT_EQ(s.g().current_mod, "ru");
}

// The device is online here, but the service answers the request with "busy". That is treated like
// a missing network, and the grid stays so that another flag can be chosen.
TEST(LanguageSelection, ADownloadThatDoesNotStartOpensNoInternet) {
    Selection s({.stored = "fr", .installed = {"fr"}});
    s.h->remote_assets.download_answer = R"({"r":"busy"})";
    s.enter_from_parental();
    s.choose("de");
    EXPECT_EQ(s.dialog(), "no_inet");
    EXPECT_FALSE(s.buttons().empty());
}

// The room to return to depends on how the selection was entered: the grown-ups' room if it came
// from there, the menu on a first start. The blocks give each game its own scope, so it is gone
// before the next one boots.
TEST(LanguageSelection, ChoosingAnInstalledPackReturnsWhereItShould) {
    {
        Selection s({.stored = "fr", .installed = {"fr", "th"}});
        s.enter_from_parental();
        s.choose("fr");  // the same language again, from the grown-ups' room
        s.h->steps_until_room("rm_parental");
        EXPECT_EQ(s.h->room(), "rm_parental");
    }
    {
        Selection s({.stored = "fr", .installed = {"fr", "th"}});
        s.enter_from_parental();
        s.choose("th");
        s.h->steps_until_room("rm_parental");
        EXPECT_EQ(s.h->room(), "rm_parental");
        EXPECT_EQ(s.g().setting.text("lang"), "th");
    }
    {
        // With "ja" as the device's language no automatic download gets in the way, and the
        // installed "th" can be chosen from the grid without any download.
        Selection s({.device = "ja", .installed = {"th"}});  // a first start
        s.h->steps_until_room("rm_langSel");
        s.h->steps(2);
        s.choose("th");
        s.h->steps_until_room("rm_menu");
        EXPECT_EQ(s.h->room(), "rm_menu");
        EXPECT_EQ(s.g().current_mod, "th");
        EXPECT_TRUE(s.milestone("first_press_lang"));
    }
}

// A failed automatic download leads to the same dialog and the same proposed flag as an offline
// start, plus a notice from the device.
TEST(LanguageSelection, AFailedDownloadOnTheFirstStartOffersRetryEnglishOrAnother) {
    Selection s({});
    s.h->steps_until_room("rm_langSel");
    s.h->steps(1);
    s.h->remote_assets.finish("error");
    s.h->steps(3);
    EXPECT_FALSE(s.control()->load);
    EXPECT_EQ(s.codes().front(), "de");
    EXPECT_EQ(s.dialog(), "start_lang");
    EXPECT_EQ(s.h->device.notices, std::vector<std::string>{"Check your network connection"});

    // Offline, retrying shows the notice at most once every three seconds.
    s.h->device.online = false;
    auto* retry = s.dialog_button("scr_retry_download");
    ASSERT_NE(retry, nullptr);
    // A tap runs 12 steps, so four take 48 of the 90 steps in three seconds. The notice from the
    // failed download still counts, so none is added.
    for (int i = 0; i < 4; ++i) s.tap(*retry);
    EXPECT_EQ(s.h->device.notices.size(), 1u);
    s.h->steps(3 * 30);
    s.tap(*retry);
    EXPECT_EQ(s.h->device.notices.size(), 2u);

    // Online again, the retry downloads the pack and the dialog goes.
    s.h->device.online = true;
    s.tap(*retry);
    // The list keeps the first request, and the offline taps added none, so there are exactly two.
    EXPECT_EQ(s.h->remote_assets.downloads, (std::vector<std::string>{"sound/de", "sound/de"}));
    EXPECT_EQ(s.dialog(), "");
    EXPECT_TRUE(s.buttons().empty());
    // The retry counts as an automatic choice again, so finishing it leads to the menu as on an
    // undisturbed first start.
    EXPECT_TRUE(s.g().auto_lang);
    s.h->remote_assets.finish("complete");
    s.h->steps_until_room("rm_menu");
    EXPECT_EQ(s.g().current_mod, "de");
}

// Where the system shows no notices (the desktop), the game shows the network
// notice itself, at the bottom of the screen; where it does, only the system.
TEST(LanguageSelection, TheNetworkNoticeShowsOnScreenWhereTheSystemHasNone) {
    for (const bool system_notices : {false, true}) {
        Selection s({});
        s.h->device.notices_shown = system_notices;
        s.h->steps_until_room("rm_langSel");
        s.h->steps(1);
        s.h->remote_assets.finish("error");
        s.h->steps(3);
        ASSERT_EQ(s.dialog(), "start_lang");
        EXPECT_EQ(s.h->device.notices, std::vector<std::string>{"Check your network connection"});
        const auto* notice = s.h->rt().first<game::obj_notice>();
        if (system_notices) {
            EXPECT_TRUE(notice == nullptr || notice->lines() == 0);
        } else {
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->newest(), "Check your network connection");
        }
    }
}

// Closing the dialog chooses nothing by itself; the grid beneath it must then take taps.
TEST(LanguageSelection, AnotherLanguageClosesTheDialogOnTheGrid) {
    Selection s({.online = false, .installed = {"th"}});
    s.h->steps_until_room("rm_langSel");
    s.h->steps(3);
    auto* another = s.dialog_button("scr_another_lang");
    ASSERT_NE(another, nullptr);
    s.tap(*another);
    EXPECT_EQ(s.dialog(), "");
    s.choose("th");
    s.h->steps_until_room("rm_menu");
    EXPECT_EQ(s.g().current_mod, "th");
}

// Unlike the first start, a language is already in use: the failure opens "no_inet" instead of
// "start_lang", and "fr" stays current and first in the grid.
TEST(LanguageSelection, AFailedDownloadOfAChosenLanguageSaysNoInternet) {
    Selection s({.stored = "fr", .installed = {"fr"}});
    s.enter_from_parental();
    s.choose("de");
    s.h->remote_assets.finish("error");
    s.h->steps(3);
    EXPECT_EQ(s.dialog(), "no_inet");
    EXPECT_EQ(s.codes().front(), "fr");
    EXPECT_EQ(s.g().current_mod, "fr");
}

TEST(LanguageSelection, AReplacedPackAtStartDownloadsItAgain) {
    Selection s({.stored = "fr", .installed = {"th"}});
    // The answer must be in place before the steps that lead to the selection room, as the stored
    // language's pack is found not ready on the way there.
    s.h->remote_assets.answers["sound/fr"] = R"({"r":"not_ready"})";
    s.h->steps_until_room("rm_langSel");
    s.h->steps(1);
    EXPECT_TRUE(s.g().update_lang);
    EXPECT_EQ(s.h->remote_assets.downloads, std::vector<std::string>{"sound/fr"});
    EXPECT_TRUE(s.control()->load);
    // update_lang marks this path instead of auto_lang, because the language was chosen earlier
    // and only its pack is fetched again.
    EXPECT_FALSE(s.g().auto_lang);
    s.h->remote_assets.finish("complete");
    s.h->steps_until_room("rm_menu");
    EXPECT_EQ(s.h->room(), "rm_menu");
    EXPECT_FALSE(s.g().update_lang);
}

// A grid that the start opened to fetch a replaced pack again is no way into
// the grown-ups' room: whatever the child chooses there leads to the house.
TEST(LanguageSelection, AGridOpenedByTheStartLeadsOnlyToTheHouseScreen) {
    struct Case {
        const char* name;
        const char* download_answer;  // to the pack fetched again
        bool fails;                   // the download starts and then fails
        const char* chosen;
    };
    const Case cases[] = {
        {"English after Select another language", R"({"r":"start"})", true, "en"},
        {"English after a download that did not start", R"({"r":"busy"})", false, "en"},
        {"a missing pack after Select another language", R"({"r":"start"})", true, "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection s({.stored = "de"});
        s.h->remote_assets.answers["sound/de"] = R"({"r":"not_ready"})";
        s.h->remote_assets.download_answer = c.download_answer;
        s.h->steps_until_room("rm_langSel");
        s.h->steps(2);
        ASSERT_TRUE(s.g().update_lang);
        if (c.fails) {
            s.h->remote_assets.finish("error");
            s.h->steps(3);
            auto* another = s.dialog_button("scr_another_lang");
            ASSERT_NE(another, nullptr);
            s.tap(*another);
        }
        ASSERT_EQ(s.dialog(), "");
        s.h->remote_assets.download_answer = R"({"r":"start"})";
        s.choose(c.chosen);
        if (s.control() && s.control()->load) s.h->remote_assets.finish("complete");
        s.h->steps_until_room("rm_menu", 100);
        EXPECT_EQ(s.h->room(), "rm_menu");
        EXPECT_EQ(s.g().current_mod, c.chosen);
    }
}

TEST(LanguageSelection, TheBackButtonWorksOnlyWhenEnteredFromTheGrownUpsRoom) {
    {
        Selection s({.device = "ja"});
        s.h->steps_until_room("rm_langSel");
        s.h->steps(2);
        auto* back = s.h->rt().first<game::obj_btn_loc_back>();
        ASSERT_NE(back, nullptr);
        EXPECT_FALSE(back->active());
        // Both ways back are tried, the button in the room and the device's own back, and neither
        // may leave the room on a first start.
        s.tap(*back);
        s.h->back();
        s.h->steps(5);
        EXPECT_EQ(s.h->room(), "rm_langSel");
    }
    {
        Selection s({.stored = "fr", .installed = {"fr"}});
        s.enter_from_parental();
        s.choose("de");
        // The download must be under way, or going back would have nothing to cancel.
        ASSERT_TRUE(s.control()->load);
        s.h->back();
        s.h->steps_until_room("rm_parental");
        EXPECT_EQ(s.h->room(), "rm_parental");
        EXPECT_EQ(s.h->remote_assets.cancels, 1);
        // The cancelled choice was only pending, so the former language is still the current one.
        EXPECT_EQ(s.g().current_mod, "fr");
        EXPECT_TRUE(s.milestone("first_action_menu"));
    }
}

}  // namespace
