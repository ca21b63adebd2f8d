// The age gate: it comes on the house screen after the consent service asked
// for it, once a run; the year picker opens on its placeholder; a chosen year
// becomes the age in whole years that the consent service gets, with its
// events; the consent state is reported once per installation.
#include <gtest/gtest.h>

#include "burrowland/build_settings.h"
#include "engine/storage/ini_file.h"
#include "engine/text/text.h"
#include "game/grownups/age_gate_texts.h"
#include "game/grownups/obj_age_input_btn.h"
#include "game/grownups/obj_age_input_confirm.h"
#include "game/grownups/obj_age_input_link.h"
#include "game/grownups/obj_age_input_list.h"
#include "game/grownups/obj_age_input_window.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/grownups/grownups_fixture.h"

namespace {

using namespace grownups_testing;

// The year field stands at the middle of the 1024 x 575 window that drawn() asks for, where room
// units are pixels.
constexpr double kFieldX = 512, kFieldY = 287;
// The picker's buttons lie 155 below the field and 85 to either side of the middle: "OK" at (597,
// 442), cancel at (427, 442).
constexpr double kOkX = 512 + 85, kCancelX = 512 - 85, kButtonsY = 287 + 155;
// A fixed year keeps the expected row texts independent of the day the tests run: the oldest row,
// 120 years back, reads 1911.
constexpr int kYear = 2031;

// Compares the whole list of values, so an event with one value more, or with the same values in
// another order, does not count.
int ads_counters(Harness& h, const std::vector<eng::Value>& values) {
    int n = 0;
    for (const auto& e : h.analytics.events) n += e.name == "ads_counter" && e.values == values;
    return n;
}

// Boots with the clock in `kYear`, the age gate asked for before the house screen.
void enter_age_gate(Harness& h) {
    copy_grownup_art(h.assets());
    h.boot();
    // The clock is set after the boot but before the gate is asked for, so the picker builds its
    // rows from `kYear`.
    h.rt().clock().set(eng::DateTime::from_civil(kYear, 3, 14, 9, 0, 0));
    h.consent.ask("age_gate");
    // 100 is both the limit and the value that fails. A failed ASSERT leaves only this helper, not
    // the test that called it.
    ASSERT_LT(h.steps_until_room("rm_age_input", 100), 100);
    h.steps(2);
}

game::obj_age_input_window& window(Harness& h) { return *h.rt().first<game::obj_age_input_window>(); }
// A pointer, unlike window(): several tests check that there is no picker.
game::obj_age_input_list* picker(Harness& h) { return h.rt().first<game::obj_age_input_list>(); }

game::obj_age_input_list& open_picker(Harness& h) {
    h.tap(kFieldX, kFieldY);
    // Waits out the frames in which the picker's buttons ignore touches, so that a caller may
    // press "OK" or cancel straight away.
    h.steps(game::obj_age_input_btn::deaf_frames + 1);
    // ASSERT cannot be used in a function that returns a value, so a missing picker ends the test
    // by an exception.
    if (!picker(h)) throw std::runtime_error("no picker");
    return *picker(h);
}

// Puts the row at the centre as a finished glide would.
void rest_on(game::obj_age_input_list& list, int row) {
    // The offset counts `space` units for each row, so row 40 rests at 40 * space. Offset, speed
    // and `age` are set together because no glide runs here to bring them into line.
    list.motion.offset = row * game::AgeListMotion::space;
    list.motion.scr_spd = 0;
    list.age = row;
}

// The confirm button belongs to the window behind the picker and hands the age over; the picker's
// "OK" only stores the chosen year in the window.
void confirm(Harness& h) {
    const auto* button = h.rt().first<game::obj_age_input_confirm>();
    press_button(h, button->x, button->y);
}

TEST(AgeGate, ComesAtTheNextHouseScreenOnceARunWithTheAudioPaused) {
    Harness h{drawn()};
    enter_age_gate(h);
    // 1 means asked for and still waiting, 2 means the gate has been shown in this run. A request
    // after that must not turn it back to 1.
    EXPECT_EQ(h.g().show_age_window, 2);
    EXPECT_EQ(ads_counters(h, {std::string("age_gate"), std::string("age_request")}), 1);
    EXPECT_TRUE(h.mixer().paused());
    // A second request in the run is ignored: the house screen stays the house screen.
    h.consent.ask("age_gate");
    h.steps(1);
    EXPECT_EQ(h.g().show_age_window, 2);
}

TEST(AgeGate, ARequestOnTheHouseScreenWaitsForItsNextEntry) {
    Harness h{drawn()};
    enter_house(h);
    h.consent.ask("age_gate");
    h.steps(30);
    EXPECT_EQ(h.room(), "rm_menu");
    EXPECT_EQ(h.g().show_age_window, 1);
    // Entering the house screen again is what brings the waiting gate; thirty steps of standing on
    // it did not.
    game::room_goto_ext(h.game(), h.game().rooms.rm_menu, 0, true);
    EXPECT_LT(h.steps_until_room("rm_age_input", 60), 60);
}

TEST(AgeGate, ThePickerOpensOnThePlaceholderBetweenThirteenAndFourteenYearsBack) {
    Harness h{drawn()};
    enter_age_gate(h);
    auto& list = open_picker(h);
    EXPECT_TRUE(list.first_choose);
    // 120 years back plus one for the placeholder. It takes row 14, so every later row shows a
    // year one less far back than its number: row 15 is 2017 and row 121 is 1911.
    EXPECT_EQ(list.total_years, 121);
    EXPECT_EQ(list.age, 14);
    EXPECT_EQ(list.row_text(0), std::to_string(kYear));
    EXPECT_EQ(list.row_text(13), std::to_string(kYear - 13));
    EXPECT_EQ(list.row_text(14), "----");
    EXPECT_EQ(list.row_text(15), std::to_string(kYear - 14));
    EXPECT_EQ(list.row_text(121), std::to_string(kYear - 120));
    // "OK" on the placeholder does nothing.
    press_button(h, kOkX, kButtonsY);
    EXPECT_NE(picker(h), nullptr);
    EXPECT_TRUE(window(h).start);
}

// Up to row 13 the age equals the row; past the placeholder it is the row less one.
struct ChoiceCase {
    int row;
    int age;
};

class AgeChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(AgeChoice, TheChosenYearIsHandedOverAsTheAgeAndTheHouseScreenFollows) {
    Harness h{drawn()};
    enter_age_gate(h);
    rest_on(open_picker(h), GetParam().row);
    press_button(h, kOkX, kButtonsY);
    ASSERT_EQ(picker(h), nullptr);
    EXPECT_FALSE(window(h).start);
    EXPECT_EQ(window(h).age, GetParam().age);
    confirm(h);
    EXPECT_EQ(h.consent.ages, std::vector<int>{GetParam().age});
    // A double, because the event is compared value by value and carries the age as a real number.
    const double age = GetParam().age;
    EXPECT_EQ(ads_counters(h, {std::string("age_gate"), std::string("age_input"), age}), 1);
    // "adult" starts at 14: row 13 reports false and row 15, the next row that can be chosen,
    // reports true.
    EXPECT_EQ(ads_counters(h, {std::string("age_gate"), std::string("adult"), age > 13}), 1);
    EXPECT_FALSE(h.mixer().paused());
    h.steps(2);
    EXPECT_EQ(h.room(), "rm_menu");
    // Not again in this run.
    game::room_goto_ext(h.game(), h.game().rooms.rm_menu, 0, true);
    h.steps(40);
    EXPECT_EQ(h.room(), "rm_menu");
}

// The two ends of the list and the rows around the placeholder. Row 14 is left out because "OK"
// does nothing there.
INSTANTIATE_TEST_SUITE_P(Rows, AgeChoice,
                         ::testing::Values(ChoiceCase{0, 0}, ChoiceCase{13, 13}, ChoiceCase{15, 14}, ChoiceCase{16, 15},
                                           ChoiceCase{121, 120}));

TEST(AgeGate, AYearPickedByAFlingIsTheYearShownAtTheCentre) {
    Harness h{drawn()};
    enter_age_gate(h);
    auto& list = open_picker(h);
    h.down(kFieldX, 330);
    h.steps(1);
    // Five moves, one a step, the later ones 25 units each, so the list is still moving when the
    // finger lifts.
    for (double y = 310; y >= 210; y -= 25) {
        h.move(kFieldX, y);
        h.steps(1);
    }
    h.up();
    h.steps(120);
    ASSERT_EQ(list.motion.scr_spd, 0);
    EXPECT_GT(list.age, 14) << "a finger moving up brings the older years";
    EXPECT_EQ(std::fmod(list.motion.offset, game::AgeListMotion::space), 0);
    // Read before "OK", which takes the picker away. Comparing the text with the age checks the
    // placeholder's shift whatever row the fling ends on.
    const std::string shown = list.row_text(list.age);
    press_button(h, kOkX, kButtonsY);
    EXPECT_EQ(std::to_string(kYear - window(h).age), shown);
}

TEST(AgeGate, ReopeningThePickerStartsAtTheChosenYearWithoutThePlaceholder) {
    Harness h{drawn()};
    enter_age_gate(h);
    // Row 40 was picked with the placeholder in the list, so the age is 39. Reopened without it,
    // row and age are the same again: row 39 reads 1992.
    rest_on(open_picker(h), 40);
    press_button(h, kOkX, kButtonsY);
    const int chosen = window(h).age;
    auto& again = open_picker(h);
    EXPECT_FALSE(again.first_choose);
    EXPECT_EQ(again.total_years, 120);
    EXPECT_EQ(again.age, chosen);
    EXPECT_EQ(again.row_text(chosen), std::to_string(kYear - chosen));
}

TEST(AgeGate, ThePickersButtonsIgnoreTouchesInTheirFirstFiveFrames) {
    Harness h{drawn()};
    enter_age_gate(h);
    // Opened directly, since the open_picker() helper above would already wait until the buttons
    // listen.
    window(h).open_picker();
    h.steps(1);
    h.tap(kCancelX, kButtonsY);
    EXPECT_NE(picker(h), nullptr);
    h.steps(game::obj_age_input_btn::deaf_frames);
    h.tap(kCancelX, kButtonsY);
    h.steps(1);
    EXPECT_EQ(picker(h), nullptr) << "cancel, once awake";
    EXPECT_TRUE(window(h).start);
}

TEST(AgeGate, ConfirmBeforeAnyYearOpensThePicker) {
    Harness h{drawn()};
    enter_age_gate(h);
    confirm(h);
    EXPECT_NE(picker(h), nullptr);
    EXPECT_EQ(h.room(), "rm_age_input");
    // With no year chosen the consent service must get nothing, not even an age of 0.
    EXPECT_TRUE(h.consent.ages.empty());
}

TEST(AgeGate, ThePrivacyLinkIsReportedAndOpensAtOnce) {
    Harness h{drawn()};
    enter_age_gate(h);
    const auto* link = h.rt().first<game::obj_age_input_link>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->y, h.g().view_y + 20);
    h.tap(link->x, link->y);
    // One step is enough here: the link does not wait for a dip as the buttons pressed with
    // press_button() do.
    h.steps(1);
    EXPECT_EQ(h.device.opened_urls, std::vector<std::string>{std::string(burrowland::build::privacy_url_other)});
    EXPECT_EQ(ads_counters(h, {std::string("age_gate"), std::string("policy_link")}), 1);
}

TEST(AgeGate, TheConsentStateIsReportedOncePerInstallation) {
    // Declared outside the loop so that both runs share one data folder: the second harness is a
    // restart of the same installation.
    testing_support::TempDir data;
    for (int run = 0; run < 2; ++run) {
        Harness h{testing_support::HarnessOptions{}, &data.path()};
        h.boot();
        h.consent.ask("consent_get");
        // Asked twice in a run, so the single report is checked within a run as well as across
        // two.
        h.consent.ask("consent_get");
        h.steps(2);
        EXPECT_EQ(ads_counters(h, {std::string("consent"), std::string("granted")}), run == 0 ? 1 : 0);
        // The second run does not even read the state: the mark saved in "consent_info" is enough
        // to stop it.
        EXPECT_EQ(h.consent.state_reads, run == 0 ? 1 : 0);
        EXPECT_EQ(eng::storage::IniFile::load(h.files(), "consent_info").get_real("consent", "init", 0), 1);
    }
}

TEST(AgeGateTexts, SevenLanguagesHaveTheirOwnAndEveryOtherShowsEnglish) {
    EXPECT_EQ(game::age_gate_texts("en").confirm, "Confirm");
    EXPECT_EQ(game::age_gate_texts("de").confirm, "Bestätigen");
    EXPECT_EQ(game::age_gate_texts("pl").cancel, "Anuluj");
    // Languages without texts of their own, and a code that is no language, all fall back to
    // English.
    for (const char* other : {"ar", "ru", "zh", "XX"}) EXPECT_EQ(game::age_gate_texts(other).heading, "Year");
}

// The explanation stands on the panel above the year field: three lines at most.
TEST(AgeGateTexts, EveryExplanationFitsInThreeLines) {
    eng::text::TextStyle style;
    style.size_px = 30;
    style.flags = eng::text::style_id::label;
    for (const char* lang : {"en", "de", "es", "fr", "it", "pl", "pt"})
        EXPECT_LE(eng::text::measure(game::age_gate_texts(lang).explanation, style, 800, lang).lines, 3) << lang;
}

}  // namespace
