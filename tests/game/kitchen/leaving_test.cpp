// Leaving the kitchen while the hamster eats: the view first comes back to
// the room, then zooms out to the house picture, exactly, whatever the meal
// does meanwhile; and no voice line starts once the back button was taken.
#include "tests/game/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchen_testing;

bool is_voice_line(const std::string& name) { return name.starts_with("hk_") || name.starts_with("g9_"); }

class LeavingDuringAMeal : public Kitchen, public ::testing::WithParamInterface<int> {};

// Back pressed this many steps after the second meal's food arrived: once the
// view has closed in on the hamster (the back button waits for that), early
// and late in the meal.
TEST_P(LeavingDuringAMeal, EndsOnTheHousePictureWithNoVoiceLineAfterTheBack) {
    feed_from(3);  // a first meal: the second one brings an inspiration line at its end
    until_meal_over();
    feed_from(10);
    ASSERT_EQ(food(19), nullptr) << "the cheese was eaten";
    step(GetParam());
    ASSERT_FALSE(hamster().is_idle());
    const game::ViewRect house = camera().house_view();
    h.back();
    step();
    const std::int64_t back_at = h.rt().step_number();
    ASSERT_TRUE(camera().final || camera().is_big_zoom) << "the back button was taken";

    eng::View last = h.rt().view();
    double bars_at_zoom_out = -1;
    double widest_before_zoom_out = 0;
    while (h.room() == "rm_hamster_kitchen") {
        last = h.rt().view();
        if (!camera().is_big_zoom && camera().need_scale_cover != -1)
            widest_before_zoom_out = std::max(widest_before_zoom_out, last.width);
        else if (bars_at_zoom_out < 0)
            bars_at_zoom_out = camera().black_lines_height;
        step();
        ASSERT_LT(h.rt().step_number() - back_at, 400) << "still in the kitchen";
    }
    // Back to the room's view, never beyond it, without bars; then the house view exactly.
    EXPECT_LE(widest_before_zoom_out, h.g().game_width + 1e-6);
    EXPECT_LE(bars_at_zoom_out, 0);
    EXPECT_NEAR(last.x, house.x, 1e-6);
    EXPECT_NEAR(last.y, house.y, 1e-6);
    EXPECT_NEAR(last.width, house.width, 1e-6);
    EXPECT_NEAR(last.height, house.height, 1e-6);
    for (const Heard& s : heard)
        EXPECT_FALSE(s.step > back_at && is_voice_line(s.name)) << s.name << " at step " << s.step;
}

INSTANTIATE_TEST_SUITE_P(StepsAfterTheArrival, LeavingDuringAMeal, ::testing::Values(65, 80));

}  // namespace
