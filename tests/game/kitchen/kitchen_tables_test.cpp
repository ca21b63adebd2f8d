// The kitchen's data: every food in exactly one piece, growth that ends on
// each full scale, and the foods' voice lines.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/rooms/kitchen/kitchen_foods.h"
#include "game/rooms/kitchen/kitchen_layout.h"

namespace {

using namespace game::kitchen;

// The foods go into a multiset, so a food placed in two pieces counts 2 and one placed nowhere
// counts 0, and both fail. A plain set would hide the duplicate.
TEST(KitchenTables, EveryFoodLiesInExactlyOnePiece) {
    std::multiset<int> foods;
    for (const FurnitureSlot& s : furniture_slots)
        if (s.food != no_food) foods.insert(s.food);
    for (int f = 0; f < food_count; ++f) EXPECT_EQ(foods.count(f), 1u) << "food " << f;
}

TEST(KitchenTables, FullScalesAreWholeGrowthSteps) {
    for (const Food& p : foods) {
        // A full scale of 0.4 gives 0.4 / 0.025 = 16 steps and passes, while 0.41 would give 16.4
        // and fail. The tolerance is there because 0.025 has no exact binary value.
        const double steps = p.full_scale / 0.025;
        EXPECT_NEAR(steps, std::round(steps), 1e-9) << p.full_scale;
    }
}

TEST(KitchenTables, TheBoxesLieInsideTheCupboard) {
    const FurnitureSlot& cupboard = furniture_slots[slot_cupboard];
    // The numbers are indices into furniture_slots. Edges may coincide with the cupboard's, since
    // the comparisons include equality.
    for (int box : {18, 25}) {
        const FurnitureSlot& b = furniture_slots[static_cast<std::size_t>(box)];
        EXPECT_TRUE(b.left >= cupboard.left && b.right <= cupboard.right && b.top >= cupboard.top &&
                    b.bottom <= cupboard.bottom)
            << box;
    }
}

struct TasteCase {
    int food;
    const char* name;
    std::set<std::string> verdicts;
};

const std::set<std::string> tasty{"g9_tasty", "g9_tasty_2", "g9_tasty_3"};

class FoodLines : public ::testing::TestWithParam<TasteCase> {};

TEST_P(FoodLines, NameAndVerdict) {
    const TasteCase& c = GetParam();
    // The fixed seed makes the 60 draws below the same on every run.
    eng::Random random(3);
    EXPECT_EQ(game::switch_food(c.food), c.name);
    std::set<std::string> said;
    for (int i = 0; i < 60; ++i) said.insert(game::switch_food_tasty(c.food, random));
    // Comparing whole sets fails on a verdict that never came up as well as on one that isn't
    // listed, so a food with several verdicts needs enough draws to show them all.
    EXPECT_EQ(said, c.verdicts);
}

INSTANTIATE_TEST_SUITE_P(Foods, FoodLines,
                         ::testing::Values(TasteCase{0, "g9_burger", tasty}, TasteCase{3, "g9_onion", {"g9_nottasty"}},
                                           TasteCase{6, "g9_pepper", {"g9_nottasty"}},
                                           TasteCase{10, "g9_fish", {"g9_spoild"}}, TasteCase{17, "g9_icecream", tasty},
                                           TasteCase{18, "g9_lemon", {"g9_nottasty"}},
                                           TasteCase{19, "g9_cheese", {"g9_spoild"}}, TasteCase{-1, "", {""}},
                                           TasteCase{20, "", {""}}));

}  // namespace
