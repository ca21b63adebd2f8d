// The grown-ups' room: what it records on entry, where its links lead on each
// system, the store buttons with and without a connection, its switches and
// the way back.
#include <gtest/gtest.h>

#include "burrowland/build_settings.h"
#include "engine/storage/secure_store.h"
#include "game/dialogs/obj_dlg.h"
#include "game/dialogs/obj_rate_it.h"
#include "game/grownups/obj_btnBackParental.h"
#include "game/grownups/obj_btnOther.h"
#include "game/grownups/obj_frame_link.h"
#include "game/grownups/parental_layout.h"
#include "game/input/obj_btnMusic.h"
#include "game/input/obj_btnSound.h"
#include "game/lang/obj_lang_menu.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/grownups/grownups_fixture.h"

namespace {

using namespace grownups_testing;
namespace layout = game::parental_layout;
namespace build = burrowland::build;

// Goes through the house screen first, then asks for the room and steps until the room's name has
// changed. A further game_speed steps run after that, so the tests look at and press a room that
// has been going for a while, not one entered in the same step.
void enter_parental(Harness& h) {
    enter_house(h);
    game::room_goto_ext(h.game(), h.game().rooms.rm_parental, 0, true);
    h.steps_until_room("rm_parental");
    h.steps(eng::Runtime::game_speed);
}

// Finds a link by its place, comparing both coordinates exactly, so a link shifted by even a
// fraction counts as absent. Returns nullptr when none matches, and the last one visited if
// several do. The runtime keeps the instance; the pointer is good only while that link exists.
const game::obj_frame_link* link_at(Harness& h, layout::Place at) {
    const game::obj_frame_link* found = nullptr;
    h.rt().each<game::obj_frame_link>([&](const game::obj_frame_link& l) {
        if (l.x == at.x && l.y == at.y) found = &l;
    });
    return found;
}

TEST(ParentalRoom, TheFirstVisitIsRecordedOnce) {
    Harness h{drawn()};
    enter_parental(h);
    EXPECT_TRUE(h.g().metrica.boolean("first_enter_pc"));
    // Reading the time throws if the file does not exist, so this line also demands that the first
    // visit has already written metrica.json. The time is taken before leaving the room, which
    // means a write on the way out would be caught as well.
    const auto written = std::filesystem::last_write_time(h.data() / "metrica.json");
    game::room_goto_ext(h.game(), h.game().rooms.rm_menu, 0, true);
    h.steps_until_room("rm_menu");
    game::room_goto_ext(h.game(), h.game().rooms.rm_parental, 0, true);
    h.steps_until_room("rm_parental");
    EXPECT_EQ(std::filesystem::last_write_time(h.data() / "metrica.json"), written);
}

struct LinkCase {
    eng::platform::Os os;
    layout::Place at;
    // A view, not a copy: the text it points to has to outlive the whole suite, as the constants
    // in build do.
    std::string_view url;
    double depth;
};

class ParentalLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ParentalLinks, ASingleTapOpensThePageOfTheSystem) {
    Harness h{drawn(GetParam().os)};
    enter_parental(h);
    const auto* link = link_at(h, GetParam().at);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->depth, GetParam().depth);
    // The three parts are packed a byte each, 31 highest and 183 lowest: 2031616 + 24832 + 183 =
    // 2056631.
    EXPECT_EQ(link->text_color, 31 * 65536 + 97 * 256 + 183);
    press_button(h, link->x, link->y);
    // The whole list is compared, so a tap that opened the right page twice, or another page
    // besides, fails too.
    EXPECT_EQ(h.device.opened_urls, std::vector<std::string>{std::string(GetParam().url)});
    EXPECT_EQ(h.room(), "rm_parental");
}

// Desktop and Android share one privacy address while iOS has its own. The depth goes with the
// place and not with the system: -41 for the privacy policy, -42 for the terms.
INSTANTIATE_TEST_SUITE_P(
    Systems, ParentalLinks,
    ::testing::Values(LinkCase{eng::platform::Os::desktop, layout::privacy_policy, build::privacy_url_other, -41},
                      LinkCase{eng::platform::Os::desktop, layout::terms_of_use, build::terms_url_other, -42},
                      LinkCase{eng::platform::Os::android, layout::privacy_policy, build::privacy_url_other, -41},
                      LinkCase{eng::platform::Os::ios, layout::privacy_policy, build::privacy_url_ios, -41},
                      LinkCase{eng::platform::Os::ios, layout::terms_of_use, build::terms_url_ios, -42}));

// The size has to be set before the harness is built from the options. Since link_at matches
// exactly, finding both links proves that they have not moved with the wider window.
TEST(ParentalRoom, TheBoardKeepsItsPlacesOnAWideScreen) {
    testing_support::HarnessOptions wide = drawn();
    wide.window_w = 2400;
    wide.window_h = 1080;
    Harness h{wide};
    enter_parental(h);
    EXPECT_NE(link_at(h, layout::privacy_policy), nullptr);
    EXPECT_NE(link_at(h, layout::terms_of_use), nullptr);
    const auto* language = h.rt().first<game::obj_lang_menu>();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->x, layout::language.x);
    EXPECT_EQ(language->y, layout::language.y);
    // The back button goes out to the corner of the screen.
    EXPECT_LT(h.rt().first<game::obj_btnBackParental>()->x, layout::back.x);
}

struct StoreButtonCase {
    const char* name;
    layout::Place at;
    eng::platform::Os os;
    std::string url;  // where it leads while online
    bool rates;       // it also remembers that the rating link was followed
};

class StoreButtons : public ::testing::TestWithParam<StoreButtonCase> {};

// Each case plays twice, on separate harnesses. The online one lives in its own block and is gone
// before the offline one is built, so neither its opened address nor its "rate" of 1 can reach the
// second half.
TEST_P(StoreButtons, OpenTheStoreOnlineAndTheNoConnectionDialogOffline) {
    const StoreButtonCase& c = GetParam();
    {
        Harness h{drawn(c.os)};
        enter_parental(h);
        press_button(h, c.at.x, c.at.y);
        EXPECT_EQ(h.device.opened_urls, std::vector<std::string>{c.url});
        // Checked for the other-games buttons too: they must leave the number at 0.
        EXPECT_EQ(h.g().setting.number("rate"), c.rates ? 1 : 0);
    }
    Harness h{drawn(c.os)};
    // Set before the room is entered, so the connection is already down during entry as well as at
    // the press.
    h.device.online = false;
    enter_parental(h);
    press_button(h, c.at.x, c.at.y);
    EXPECT_TRUE(h.device.opened_urls.empty());
    EXPECT_EQ(h.g().setting.number("rate"), 0);
    // The dialog is looked for only after two more steps, and its presence is asserted before its
    // name is read.
    h.steps(2);
    ASSERT_NE(h.rt().first<game::obj_dlg>(), nullptr);
    EXPECT_EQ(h.rt().first<game::obj_dlg>()->name, "no_inet");
}

// The last argument names each case after its own name field instead of an index. The test library
// accepts only distinct names made of letters, digits and underscores, so a new case needs one
// like that.
INSTANTIATE_TEST_SUITE_P(Buttons, StoreButtons,
                         ::testing::Values(StoreButtonCase{"OtherGames", layout::other_games,
                                                           eng::platform::Os::android,
                                                           std::string(build::developer_page_other), false},
                                           StoreButtonCase{"OtherGamesIos", layout::other_games, eng::platform::Os::ios,
                                                           std::string(build::developer_page_ios), false},
                                           StoreButtonCase{"RateUs", layout::rate, eng::platform::Os::android,
                                                           "market://details?id=org.example.test", true},
                                           StoreButtonCase{"RateUsIos", layout::rate, eng::platform::Os::ios,
                                                           std::string(build::app_store_url), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each way back gets a fresh harness, because the first pass ends in another room. The house
// screen must come up in fewer than 60 steps; a count of 60 is taken as not arriving, and the
// message tells which way failed.
TEST(ParentalRoom, TheBackKeyAndTheBackButtonReturnToTheHouseScreen) {
    for (bool key : {true, false}) {
        Harness h{drawn()};
        enter_parental(h);
        if (key) {
            h.back();
        } else {
            const auto* back = h.rt().first<game::obj_btnBackParental>();
            press_button(h, back->x, back->y);
        }
        EXPECT_LT(h.steps_until_room("rm_menu", 60), 60) << (key ? "back key" : "back button");
    }
}

// Each switch is pressed once and then checked in two places, the running values and the stored
// settings, since either could change without the other.
TEST(ParentalRoom, TheSwitchesTurnSoundAndMusicOffAndAreSaved) {
    Harness h{drawn()};
    enter_parental(h);
    const auto* sound = h.rt().first<game::obj_btnSound>();
    const auto* music = h.rt().first<game::obj_btnMusic>();
    ASSERT_TRUE(sound && music);
    EXPECT_EQ(sound->x, layout::sound.x);
    EXPECT_EQ(music->x, layout::music.x);
    press_button(h, sound->x, sound->y);
    press_button(h, music->x, music->y);
    EXPECT_EQ(h.g().sound, 0);
    EXPECT_EQ(h.g().music, 0);
    // No steps are run between the second press and this read, so the settings have to be stored
    // by the time press_button returns. The map may fail to load, hence the assertion before its
    // numbers are read.
    const auto saved = h.game().store.load_map("setting.json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->number("sound"), 0);
    EXPECT_EQ(saved->number("music"), 0);
}

}  // namespace
