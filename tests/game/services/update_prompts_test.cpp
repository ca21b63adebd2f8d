// Remote configuration and update offers: the start-up's readiness, the
// offer requested at most every two days and not after two closes until the
// installed version is the latest again, and the game's own offer dialog.
#include <gtest/gtest.h>

#include "engine/storage/secure_store.h"
#include "engine/text/text.h"
#include "game/dialogs/obj_dlg.h"
#include "game/grownups/obj_age_input_window.h"
#include "game/grownups/obj_capBtn.h"
#include "game/grownups/obj_captcha.h"
#include "game/house/obj_hamster_coming_soon.h"
#include "game/input/obj_btn_close.h"
#include "game/input/obj_screen_locker.h"
#include "game/services/obj_services.h"
#include "game/services/obj_update_offer.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/settings.h"
#include "tests/game/grownups/grownups_fixture.h"
#include "tests/game/support/harness.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::TempDir;

constexpr std::int64_t kDay = 24 * 60 * 60;
const eng::DateTime kNoon = eng::DateTime::from_civil(2030, 5, 1, 12, 0, 0);

// Boots with the clock at noon and stops as the house screen has started.
void reach_house(Harness& h) {
    h.boot();
    h.rt().clock().set(kNoon);
    h.steps_until_room("rm_menu");
}

// Enters the house screen again and lets its update check run.
void reenter_house(Harness& h) {
    game::room_goto_ext(h.game(), h.game().rooms.rm_menu, 0, true);
    h.steps_until_room("rm_free_res");
    h.steps_until_room("rm_menu");
    h.steps(game::obj_services::update_check_delay + 1);
}

TEST(UpdatePrompts, AFreshInstallationRequestsTheFlexibleOfferTenFramesAfterTheHouseScreenStarts) {
    Harness h;
    reach_house(h);
    EXPECT_EQ(h.update.starts, 1);
    h.steps(game::obj_services::update_check_delay - 1);
    EXPECT_TRUE(h.update.requests.empty());
    h.steps(1);
    EXPECT_EQ(h.update.requests, std::vector<int>{0});
}

TEST(UpdatePrompts, AChildWhoLeftTheHouseScreenBeforeTheCheckIsAskedAtTheNextVisit) {
    Harness h;
    reach_house(h);
    house_testing::walk_into(h, "rm_hamster_kitchen");
    h.steps(game::obj_services::update_check_delay + 30);
    EXPECT_TRUE(h.update.requests.empty());
    reenter_house(h);
    EXPECT_EQ(h.update.requests, std::vector<int>{eng::platform::Update::flexible});
}

TEST(UpdatePrompts, AfterACloseNoneForTwoDaysAfterTwoClosesNoneUntilLastVer) {
    Harness h;
    reach_house(h);
    h.steps(game::obj_services::update_check_delay);
    h.update.report("Flexible_close");
    h.steps(1);
    EXPECT_EQ(h.g().updMap.number("flexible_start"), 1);
    EXPECT_EQ(h.g().updMap.datetime("last_showFlex"), kNoon);
    EXPECT_EQ(h.game().store.load_map(game::files::upd_map)->number("flexible_start"), 1);

    h.rt().clock().advance_seconds(2 * kDay);  // two days exactly: not yet
    reenter_house(h);
    EXPECT_EQ(h.update.requests.size(), 1u);
    h.rt().clock().advance_seconds(1);
    reenter_house(h);
    EXPECT_EQ(h.update.requests.size(), 2u);

    h.update.report("Flexible_close");
    h.steps(1);
    h.rt().clock().advance_seconds(30 * kDay);
    reenter_house(h);
    EXPECT_EQ(h.update.requests.size(), 2u) << "closed twice";

    h.update.report("Last_ver");
    h.steps(1);
    EXPECT_EQ(*h.game().store.load_map(game::files::upd_map), game::upd_map_defaults());
    reenter_house(h);
    EXPECT_EQ(h.update.requests.size(), 3u);
}

TEST(UpdatePrompts, AnImmediateCloseIsKeptForTheRunOnlyAndOtherReportsAreIgnored) {
    Harness h;
    reach_house(h);
    const auto on_disk = h.game().store.load_map(game::files::upd_map);
    h.update.report("Immediate_close");
    h.update.report("Something_else");
    h.rt().post_async(eng::ValueMap{{"id", std::string("Other")}, {"event", std::string("Last_ver")}});
    h.steps(1);
    EXPECT_EQ(h.g().updMap.number("immediate_start"), 1);
    EXPECT_EQ(h.game().store.load_map(game::files::upd_map), on_disk);
}

TEST(UpdatePrompts, WithoutAnAnswerUpdMapStaysAsItWas) {
    TempDir data;
    {
        Harness h{HarnessOptions{}, &data.path()};
        reach_house(h);
        h.steps(60);
        EXPECT_EQ(h.update.requests.size(), 1u);
    }
    Harness h{HarnessOptions{}, &data.path()};
    h.boot();
    EXPECT_EQ(h.g().updMap, game::upd_map_defaults());
}

TEST(RemoteConfiguration, IsStartedOnceAndOnlyASuccessfulFetchMakesItReady) {
    for (bool ok : {false, true}) {
        Harness h;
        h.boot();
        EXPECT_EQ(h.remote_config.starts, 1);
        EXPECT_FALSE(h.g().remote_init);
        h.remote_config.finish(ok);
        h.steps(1);
        EXPECT_EQ(h.g().remote_init, ok);
    }
}

// Steps from boot to the start room's leave on iOS, with the remote
// configuration ready from the start or never.
int ios_start_steps(bool ready) {
    Harness h{HarnessOptions{.os = eng::platform::Os::ios}};
    h.boot();
    int steps = 0;
    for (; h.remote_config.starts == 0 && steps < 1000; ++steps) h.steps(1);  // the services come after the logo
    if (ready) h.remote_config.finish(true);
    return steps + h.steps_until_room("rm_free_res");
}

TEST(RemoteConfiguration, ReadinessCutsTheStartOnIosShort) {
    // The leave timer's 10 frames after the services' 10 are cut to one.
    EXPECT_EQ(ios_start_steps(false) - ios_start_steps(true), 9);
}

// The desktop's offer, as the game shows it.
struct OfferAnswer {
    const char* name;
    bool accepted;
    void (*answer)(Harness&);
};

const OfferAnswer answers[] = {
    {"TakeIt", true,
     [](Harness& h) { h.rt().first<game::obj_update_offer>()->event_user(game::obj_update_offer::accept_event); }},
    {"CloseButton", false, [](Harness& h) { h.rt().first<game::obj_btn_close>()->event_user(15); }},
    {"BackKey", false, [](Harness& h) { h.back(); }},
};

class UpdateOffer : public ::testing::TestWithParam<OfferAnswer> {};

TEST_P(UpdateOffer, IsAnsweredOnceAndCloses) {
    Harness h;
    reach_house(h);
    h.update.offer("2.0.0");
    h.update.offer("2.0.0");
    h.steps(1);
    ASSERT_EQ(h.rt().count<game::obj_update_offer>(), 1);
    GetParam().answer(h);
    h.steps(2);
    EXPECT_EQ(h.rt().count<game::obj_update_offer>(), 0);
    EXPECT_EQ(h.rt().count<game::obj_btn_close>(), 0);
    EXPECT_EQ(h.update.answers, std::vector<bool>{GetParam().accepted});
}

INSTANTIATE_TEST_SUITE_P(Answers, UpdateOffer, ::testing::ValuesIn(answers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateOffer, DoesNotComeOverTheAgeGate) {
    Harness h;
    h.boot();
    h.consent.ask("age_gate");
    h.steps_until_room("rm_age_input");
    h.update.offer("2.0.0");
    h.steps(1);
    EXPECT_EQ(h.rt().count<game::obj_update_offer>(), 0);
    EXPECT_EQ(h.rt().count<game::obj_age_input_window>(), 1);
}

// Drawn in a right-to-left language the line still reads from the running
// version to the offered one, exactly as it does in English.
TEST(UpdateOffer, TheArrowPointsFromTheRunningVersionToTheOfferedOneInEveryLanguage) {
    const eng::text::TextStyle style{.size_px = 30};
    const eng::Image english = eng::text::render("1.0.0  \u2192  9.9.0", style, 0, "en");
    for (const char* lang : {"en", "ar", "he", "fa"}) {
        const eng::Image line = eng::text::render(game::version_change_text("1.0.0", "9.9.0"), style, 0, lang);
        EXPECT_EQ(line.width, english.width) << lang;
        EXPECT_TRUE(line.rgba == english.rgba) << lang;
    }
}

// An answer that comes while the child plays in a room waits for the house
// screen, and there the offer is modal: nothing behind it takes a touch.
TEST(UpdateOffer, ALateAnswerWaitsForTheHouseScreenWhereNothingBehindTheOfferTakesATouch) {
    Harness h{grownups_testing::drawn()};
    grownups_testing::enter_house(h);
    house_testing::walk_into(h, "rm_hamster_kitchen");
    h.steps(30);
    h.update.offer("2.0.0");
    h.steps(60);
    EXPECT_EQ(h.rt().count<game::obj_update_offer>(), 0);

    game::room_goto_ext(h.game(), h.game().rooms.rm_menu, 0, true);
    h.steps_until_room("rm_menu");
    h.steps(2);
    ASSERT_EQ(h.rt().count<game::obj_update_offer>(), 1);
    // The signboard of the coming room answers any touch on it, through the dimmed screen too.
    auto* sign = h.rt().first<game::obj_hamster_coming_soon>();
    ASSERT_NE(sign, nullptr);
    h.tap(sign->x, sign->y - 50);
    h.steps(2);
    EXPECT_EQ(sign->skeleton_animation_get(), "idle");
    EXPECT_EQ(h.room(), "rm_menu");
    EXPECT_EQ(h.rt().count<game::obj_update_offer>(), 0);  // a tap beside it declines
    EXPECT_EQ(h.update.answers, std::vector<bool>{false});
}

// Dialogs that come by themselves come one at a time.
TEST(UpdateOffer, OnARatingStartItWaitsUntilTheRatingPromptHasClosed) {
    TempDir data;
    for (int run = 1; run <= 2; ++run) {
        Harness h{HarnessOptions{}, &data.path()};
        h.boot();
        h.steps_until_room("rm_menu");
    }
    Harness h{grownups_testing::drawn(), &data.path()};
    grownups_testing::enter_house(h);
    ASSERT_EQ(h.rt().count<game::obj_dlg>(), 1);
    h.update.offer("2.0.0");
    h.steps(60);
    EXPECT_EQ(h.rt().count<game::obj_update_offer>(), 0);
    EXPECT_EQ(h.rt().count<game::obj_screen_locker>(), 1);
    h.back();  // closes the rating prompt
    h.steps(2);
    EXPECT_EQ(h.rt().count<game::obj_dlg>(), 0);
    EXPECT_EQ(h.rt().count<game::obj_update_offer>(), 1);
    EXPECT_EQ(h.rt().count<game::obj_screen_locker>(), 1);
}

// Taking the offer opens the browser: only past the parental gate.
TEST(UpdateOffer, TakingItAsksForTheParentalGate) {
    Harness h{grownups_testing::drawn()};
    grownups_testing::enter_house(h);
    h.update.offer("2.0.0");
    h.steps(2);
    const auto* take = h.rt().first<game::obj_update_accept>();
    ASSERT_NE(take, nullptr);
    const double take_x = take->x, take_y = take->y;
    const auto answer = [&](bool right) {
        grownups_testing::press_button(h, take_x, take_y);
        const auto* gate = h.rt().first<game::obj_captcha>();
        ASSERT_NE(gate, nullptr);
        const game::obj_capBtn* chosen = nullptr;
        h.rt().each<game::obj_capBtn>([&](const game::obj_capBtn& b) {
            if ((b.num == gate->num3) == right) chosen = &b;
        });
        ASSERT_NE(chosen, nullptr);
        grownups_testing::press_button(h, chosen->x, chosen->y);
    };
    answer(false);
    EXPECT_TRUE(h.update.answers.empty());
    EXPECT_EQ(h.rt().count<game::obj_update_offer>(), 1);
    answer(true);
    EXPECT_EQ(h.update.answers, std::vector<bool>{true});
    EXPECT_EQ(h.rt().count<game::obj_update_offer>(), 0);
}

}  // namespace
