// The rating: the prompt at the first house screen of every third start, the
// store link it follows, and the feedback routine of the same dialog.
#include <gtest/gtest.h>

#include "burrowland/build_settings.h"
#include "engine/storage/secure_store.h"
#include "game/dialogs/dialog_actions.h"
#include "game/dialogs/scr_rate.h"
#include "game/grownups/obj_capBtn.h"
#include "game/grownups/obj_captcha.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/settings.h"
#include "tests/game/dialogs/dialog_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace dialog_testing;
using testing_support::TempDir;

constexpr double kRateX = 373, kFeedbackX = 656, kButtonsY = 375.5;  // the dialog's button slots 0 and 1

// False as well when no dialog is open, since first<> then gives null.
bool rating_dialog_open(Harness& h) {
    const auto* dlg = first<game::obj_dlg>(h);
    return dlg && dlg->name == "rate_us";
}

// One start on the same installation: true when it asked for a rating.
struct Start {
    bool dialog = false;
    // Requests to the system's own review prompt during this start alone, as each start has its
    // own harness and device.
    int reviews = 0;
};

// The harness lives only for this call while the data folder outlives it, so successive calls with
// the same folder act as successive starts of one installation. A new TempDir begins the count
// again.
Start start(const TempDir& data, eng::platform::Os os = eng::platform::Os::desktop, bool follow_link = false) {
    Harness h{HarnessOptions{.os = os}, &data.path()};
    h.boot();
    h.steps_until_room("rm_menu");
    h.steps(3);
    // Recorded before the link is followed, so the result tells only what the start itself did;
    // following the link affects later starts.
    Start s{rating_dialog_open(h), h.device.review_requests};
    if (follow_link) game::scr_rate(h.game());
    return s;
}

// Starts 3, 6 and 9 ask. The tenth follows the link, after which starts 12 and 15, which would be
// due, stay silent.
TEST(RatingPrompt, EveryThirdStartAsksUntilTheLinkWasFollowed) {
    TempDir data;
    for (int run = 1; run <= 9; ++run) EXPECT_EQ(start(data).dialog, run % 3 == 0) << "start " << run;
    start(data, eng::platform::Os::desktop, true);  // the tenth follows the link
    for (int run = 11; run <= 15; ++run) EXPECT_FALSE(start(data).dialog) << "start " << run;
}

// The link is followed in the very first start, yet starts 3 and 6 still ask the system for a
// review. The game's own dialog must not appear in any of the six.
TEST(RatingPrompt, OnIosTheSystemIsAskedEveryThirdStartWhateverRateHolds) {
    TempDir data;
    for (int run = 1; run <= 6; ++run) {
        const Start s = start(data, eng::platform::Os::ios, run == 1);
        EXPECT_FALSE(s.dialog);
        EXPECT_EQ(s.reviews, run % 3 == 0 ? 1 : 0) << "start " << run;
    }
}

// Two earlier starts make this the third, which is due to ask.
TEST(RatingPrompt, OnlyTheFirstHouseScreenStraightFromTheStartAsks) {
    TempDir data;
    start(data);
    start(data);
    Harness h{HarnessOptions{}, &data.path()};
    h.boot();
    h.steps_until_room("rm_menu");
    h.steps(3);
    // Proves that this start did ask, so the missing dialog at the end comes from returning to the
    // house screen and not from a wrong count.
    ASSERT_TRUE(rating_dialog_open(h));
    game::scr_ok(h.game());
    game::room_goto_ext(h.game(), h.game().rooms.rm_parental, 0, true);
    h.steps_until_room("rm_parental");
    game::room_goto_ext(h.game(), h.game().rooms.rm_menu, 0, true);
    h.steps_until_room("rm_menu");
    h.steps(3);
    EXPECT_FALSE(rating_dialog_open(h));
}

// The same count of starts as in the test above, but rm_langSel comes before the house screen, and
// that detour alone has to suppress the prompt.
TEST(RatingPrompt, AThirdStartThroughTheLanguageSelectionDoesNotAsk) {
    TempDir data;
    start(data);
    start(data);
    Harness h{HarnessOptions{}, &data.path()};
    h.device.lang = "de";  // no language chosen yet: the start goes to the language selection
    h.boot();
    h.g().current_mod = "XX";
    h.steps_until_room("rm_langSel");
    game::room_goto_ext(h.game(), h.game().rooms.rm_menu, 0, true);
    h.steps_until_room("rm_menu");
    h.steps(3);
    EXPECT_FALSE(rating_dialog_open(h));
}

// The parental gate in front of the dialog, and where its right and a wrong answer stand.
struct Gate {
    game::obj_captcha* panel = nullptr;
    const game::obj_capBtn* right = nullptr;
    const game::obj_capBtn* wrong = nullptr;
};
Gate gate(Harness& h) {
    Gate g{first<game::obj_captcha>(h)};
    h.rt().each<game::obj_capBtn>(
        [&](const game::obj_capBtn& b) { (g.panel && b.num == g.panel->num3 ? g.right : g.wrong) = &b; });
    return g;
}

// The dialog's buttons lead out of the game, to the store and to the mail
// program: a child reaches the dialog, so each asks for the parental gate.
TEST(RatingDialog, RateUsOpensTheStoreOnlyPastTheParentalGate) {
    Harness h{drawn()};
    enter_house(h);
    game::open_dialog(h.game(), "rate_us");
    h.steps(2);
    h.tap(kRateX, kButtonsY);
    h.steps(10);
    Gate g = gate(h);
    ASSERT_NE(g.panel, nullptr);
    EXPECT_LT(g.panel->depth, first<game::obj_dlg>(h)->depth);
    EXPECT_TRUE(h.device.opened_urls.empty());

    // A wrong answer: the gate goes, the dialog stays, nothing is opened.
    h.tap(g.wrong->x, g.wrong->y);
    h.steps(10);
    EXPECT_EQ(count<game::obj_captcha>(h), 0);
    EXPECT_TRUE(rating_dialog_open(h));
    EXPECT_TRUE(h.device.opened_urls.empty());
    EXPECT_EQ(h.g().setting.number("rate"), 0);

    // The right answer: the store, the dialog closed, the link remembered.
    h.tap(kRateX, kButtonsY);
    h.steps(10);
    g = gate(h);
    ASSERT_NE(g.right, nullptr);
    h.tap(g.right->x, g.right->y);
    h.steps(10);
    EXPECT_EQ(dialog_instances(h), 0);
    EXPECT_EQ(count<game::obj_captcha>(h), 0);
    // Every system but iOS links to the package in its store.
    EXPECT_EQ(h.device.opened_urls, std::vector<std::string>{"market://details?id=org.example.test"});
    EXPECT_EQ(h.g().setting.number("rate"), 1);
    EXPECT_EQ(h.game().store.load_map(game::files::setting)->number("rate"), 1);
}

// Calls the routine directly, so neither the dialog nor its art is needed. The expected address
// comes from the build settings and not from a copy in the test.
TEST(RatingDialog, TheStoreLinkOnIosIsTheGamesAppStorePage) {
    Harness h{HarnessOptions{.os = eng::platform::Os::ios}};
    h.boot();
    game::scr_rate(h.game());
    EXPECT_EQ(h.device.opened_urls, std::vector<std::string>{std::string(burrowland::build::app_store_url)});
}

TEST(RatingDialog, LeaveFeedbackGoesThroughTheGateAndThePlatformAndTheDialogStays) {
    Harness h{drawn()};
    enter_house(h);
    game::open_dialog(h.game(), "rate_us");
    h.steps(2);
    h.tap(kFeedbackX, kButtonsY);
    h.steps(10);
    EXPECT_EQ(h.device.feedbacks, 0);
    const Gate g = gate(h);
    ASSERT_NE(g.right, nullptr);
    h.tap(g.right->x, g.right->y);
    h.steps(10);
    EXPECT_EQ(h.device.feedbacks, 1);
    EXPECT_EQ(count<game::obj_captcha>(h), 0);
    EXPECT_TRUE(rating_dialog_open(h));
    EXPECT_EQ(h.g().setting.number("rate"), 0);
}

// Dismissing the dialog must not count as having rated: no link is opened and rate keeps its 0.
TEST(RatingDialog, ClosingItLeavesRateAtZero) {
    Harness h{drawn()};
    enter_house(h);
    game::open_dialog(h.game(), "rate_us");
    h.steps(2);
    h.back();
    h.steps(2);
    EXPECT_EQ(dialog_instances(h), 0);
    EXPECT_EQ(h.g().setting.number("rate"), 0);
    EXPECT_TRUE(h.device.opened_urls.empty());
}

}  // namespace
