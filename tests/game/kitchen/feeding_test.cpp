// Feeding the hamster: a whole meal with its sounds, verdict and camera
// moves; food dropped away from the hamster; the feeding area's edges; the
// inspiration lines of a visit.
#include "game/shell/dump.h"
#include "tests/game/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchen_testing;

TEST_F(Kitchen, AWholeMeal) {
    // A copy of the view from before the meal, against which the zoom and the return of the camera
    // are measured.
    const eng::View base = h.rt().view();
    tap_piece(3);
    until_rest(3);
    until_grown(0);
    Item& burger = *food(0);
    h.down(burger.x, burger.y);
    step();
    EXPECT_TRUE(was_heard("g9_burger"));
    EXPECT_EQ(hamster().skeleton_animation_get(), "ham_idle_2");
    EXPECT_EQ(burger.depth, -200);
    drag(0, hamster().x + 50, hamster().y);
    // From here on the item is looked up again before use, because it is gone once it reaches the
    // hamster and burger would then be a dangling reference.
    ASSERT_NE(food(0), nullptr);
    EXPECT_TRUE(food(0)->is_go_humster);
    EXPECT_TRUE(env().is_block_touch);

    for (int i = 0; i < 120 && food(0); ++i) step();
    ASSERT_EQ(food(0), nullptr);
    // The meal is timed from the step of arrival: the eating sound comes in that very step and the
    // verdict 32 steps later, within the 40 steps run below.
    const std::int64_t arrived = h.rt().step_number();
    EXPECT_EQ(hamster().skeleton_animation_get(), "ham_0");
    EXPECT_EQ(step_heard("hamster_eating_ham_0"), arrived);
    EXPECT_TRUE(camera().is_zooming_camera);

    // Nothing reacts to touch while the hamster eats.
    tap_piece(27);
    EXPECT_EQ(track(27), "27_close_idle");

    step(40);
    const std::set<std::string> verdicts{"g9_tasty", "g9_tasty_2", "g9_tasty_3"};
    // Stays -1 when no verdict is heard, so the difference below cannot be 32. One of the three
    // names is enough.
    std::int64_t verdict = -1;
    for (const Heard& s : heard)
        if (verdicts.count(s.name)) verdict = s.step;
    EXPECT_EQ(verdict - arrived, 32);
    EXPECT_LT(h.rt().view().width, base.width);  // the camera closes in on the hamster

    until_meal_over();
    EXPECT_EQ(hamster().skeleton_animation_get(), "ham_idle_0");
    EXPECT_FALSE(env().is_block_touch);
    EXPECT_NEAR(h.rt().view().x, base.x, 1);
    EXPECT_NEAR(h.rt().view().width, base.width, 1);
    EXPECT_FALSE(was_heard("hk_inspiration_1") || was_heard("hk_inspiration_2"));  // only after the second meal
    tap_piece(27);
    EXPECT_EQ(track(27), "27_open");
}

TEST_F(Kitchen, FoodDroppedAwayFliesBackAndHintsAgainFiveSecondsLater) {
    tap_piece(3);
    until_rest(3);
    until_grown(0);
    Item& burger = *food(0);
    const double x0 = burger.x, y0 = burger.y;
    drag(0, 700, 120);
    ASSERT_TRUE(burger.is_back);
    int flight = 0;
    // The loop gives up after 60 steps, so a flight that never ends fails at the next check
    // instead of hanging.
    for (; flight < 60 && burger.is_back; ++flight) step();
    EXPECT_FALSE(burger.is_back);
    EXPECT_DOUBLE_EQ(burger.x, x0);
    EXPECT_DOUBLE_EQ(burger.y, y0);
    EXPECT_EQ(burger.depth, -20);
    EXPECT_EQ(hamster().skeleton_animation_get().find("ham_idle"), 0u);
    // Five seconds are 5 * 30 = 150 steps, counted from the end of the flight: after 149 there is
    // no prompt yet, and the next step brings it.
    step(5 * 30 - 1);
    EXPECT_EQ(h.rt().count<game::obj_hamster_kitchen_drag_prompt>(), 0);
    step();
    EXPECT_EQ(h.rt().count<game::obj_hamster_kitchen_drag_prompt>(), 1);
}

struct DropCase {
    double dx, dy;
    bool eaten;
};

class FeedingArea : public ::testing::TestWithParam<DropCase> {};

// in_feeding_area takes the hamster as a plain instance, so no game has to run. The area reaches
// 50 to the left, 170 to the right and 120 up and down: with the hamster at (512, 397.5) that is x
// 462 to 682 and y 277.5 to 517.5.
TEST_P(FeedingArea, EdgesIncluded) {
    const DropCase& c = GetParam();
    eng::Instance hamster;
    hamster.x = 512;
    hamster.y = 397.5;
    EXPECT_EQ(Item::in_feeding_area(hamster, hamster.x + c.dx, hamster.y + c.dy), c.eaten);
}

INSTANTIATE_TEST_SUITE_P(Corners, FeedingArea,
                         ::testing::Values(DropCase{170, 120, true}, DropCase{171, 120, false},
                                           DropCase{170, 121, false}, DropCase{-50, -120, true},
                                           DropCase{-51, 0, false}, DropCase{0, -121, false}));

TEST_F(Kitchen, InspirationLinesFollowTheSecondFourthAndSixthMealOnly) {
    std::vector<int> lines_after_meal;
    for (int meal = 1; meal <= 8; ++meal) {
        // Without this, a line heard at an earlier meal would be counted for this one as well.
        heard.clear();
        feed_from(3);
        until_meal_over();
        int line = 0;
        // The number follows the 15 characters of the prefix, so hk_inspiration_2 gives 2, and 0
        // is left to mean that no line was heard.
        for (const Heard& s : heard)
            if (s.name.rfind("hk_inspiration_", 0) == 0) line = std::stoi(s.name.substr(15));
        lines_after_meal.push_back(line);
        tap_nothing();
        until_rest(3);
    }
    // Guards the indexes below, which are one less than the meal's number. The fourth meal's line
    // differs from the second's, and the sixth repeats the second's.
    ASSERT_EQ(lines_after_meal.size(), 8u);
    EXPECT_EQ(lines_after_meal[0], 0);
    EXPECT_NE(lines_after_meal[1], 0);
    EXPECT_EQ(lines_after_meal[2], 0);
    EXPECT_NE(lines_after_meal[3], 0);
    EXPECT_NE(lines_after_meal[3], lines_after_meal[1]);
    EXPECT_EQ(lines_after_meal[5], lines_after_meal[1]);
    EXPECT_EQ(lines_after_meal[6], 0);  // the seventh meal ends them for this visit
    EXPECT_EQ(lines_after_meal[7], 0);
    EXPECT_TRUE(hamster().meals.inter_flag);
    EXPECT_EQ(hamster().meals.item_counter, 1);
}

}  // namespace

namespace {

// The result points into dump, which must outlive it. Null means that no instance of that object
// was dumped; with several, the first one is taken.
const nlohmann::json* first_of(const nlohmann::json& dump, const std::string& object) {
    for (const nlohmann::json& inst : dump["instances"])
        if (inst["object"] == object) return &inst;
    return nullptr;
}

// A dump during a meal tells what each instance is doing: the hamster's eating
// animation and its fields, the open piece's track, the blocked environment.
TEST_F(Kitchen, ADumpDuringAMealShowsWhatEachInstanceDoes) {
    feed_from(3);
    const nlohmann::json dump = game::dump_state(h.game());
    const nlohmann::json* ham = first_of(dump, "obj_hamster_kitchen_hamster");
    ASSERT_NE(ham, nullptr);
    EXPECT_EQ((*ham)["animation"], "ham_0");
    EXPECT_EQ((*ham)["fields"]["idx_food_sound"], 0);
    EXPECT_EQ((*ham)["fields"]["is_need_delay"], true);
    const nlohmann::json* env = first_of(dump, "obj_hamster_kitchen_environment");
    ASSERT_NE(env, nullptr);
    EXPECT_EQ((*env)["fields"]["is_block_touch"], true);
    const nlohmann::json* hints = first_of(dump, "prompt_controller_kitchen");
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ((*hints)["fields"]["item_status"][3], "found");
    EXPECT_EQ((*hints)["fields"]["item_status"][4], "closed");
    bool drawer_open = false;
    for (const nlohmann::json& t : (*env)["tracks"])
        if (t["track"] == 3) drawer_open = t["animation"] == "3_open_idle";
    EXPECT_TRUE(drawer_open) << (*env)["tracks"].dump();
    const nlohmann::json* cam = first_of(dump, "obj_hamster_kitchen_mn_camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ((*cam)["fields"]["is_zooming_camera"], true);
}

}  // namespace
