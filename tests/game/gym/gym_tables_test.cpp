// The gym's data: the pieces' rectangles, where the equipment lies, the
// boxes' places, and the names the voice lines are built from.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/rooms/gym/gym_item_names.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"

namespace {

using namespace game::gym;

// All four edges belong to the rectangle. The point is an offset in the same coordinates as the
// table, not a place in the room.
bool inside(const FurnitureSlot& s, double x, double y) {
    return x >= s.left && x <= s.right && y >= s.top && y <= s.bottom;
}

TEST(GymTables, NoTwoRectanglesOverlap) {
    for (std::size_t a = 0; a < rectangle_bbox.size(); ++a)
        for (std::size_t b = a + 1; b < rectangle_bbox.size(); ++b) {
            const FurnitureSlot &p = rectangle_bbox[a], &q = rectangle_bbox[b];
            // Strict comparisons, because edges count as inside: with one rectangle ending at 355
            // and the next starting at 355, a point on that line would lie in both, and the order
            // of the table would decide.
            const bool apart = p.right < q.left || q.right < p.left || p.bottom < q.top || q.bottom < p.top;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
}

TEST(GymTables, EveryHeldItemLiesInItsPieceButTheWeightBesideTheBag) {
    std::multiset<int> held;
    for (const FurnitureSlot& s : rectangle_bbox)
        if (s.item != no_item) held.insert(s.item);
    for (int item = 0; item < item_count; ++item) {
        const ItemPlacement& p = position_gym[static_cast<std::size_t>(item)];
        const int slot = slot_of_item(item);
        EXPECT_EQ(held.count(item), item < starting_items ? 0u : 1u) << item;
        EXPECT_EQ(p.hint.tier == game::HintTier::opened, item < starting_items) << item;
        if (slot < 0) continue;
        EXPECT_EQ(inside(rectangle_bbox[static_cast<std::size_t>(slot)], p.dx, p.dy), item != item_weight) << item;
        EXPECT_EQ(p.hint.tier == game::HintTier::hidden, rectangle_bbox[static_cast<std::size_t>(slot)].tap_countdown > 0)
            << item;
    }
}

// Growth goes by 0.025 a step, so 0.2 is reached in exactly 8, while 0.21 would need 8.4 and fail.
// The tolerance is there because 0.025 has no exact binary form.
TEST(GymTables, FullScalesAreWholeGrowthSteps) {
    for (const ItemPlacement& p : position_gym) {
        const double steps = p.full_scale / 0.025;
        EXPECT_NEAR(steps, std::round(steps), 1e-9) << p.full_scale;
    }
}

TEST(GymTables, EveryBoxStandsInItsRectangleAndIsDrawnByTwoOrThreeSlots) {
    for (int slot = first_box; slot <= last_box; ++slot) {
        const BoxPlacement& b = box_placement(slot);
        EXPECT_TRUE(inside(rectangle_bbox[static_cast<std::size_t>(slot)], b.dx, b.dy)) << slot;
        EXPECT_TRUE(b.skeleton_slots == 2 || b.skeleton_slots == 3) << slot;
        EXPECT_EQ(rectangle_bbox[static_cast<std::size_t>(slot)].kind, SlotKind::ordinary) << slot;
    }
}

// The lookup takes offsets from the environment's origin and needs no instance. At x = 355 the
// point is still piece 0's; half a unit further right it is nobody's, which gives -1.
TEST(GymTables, TheFirstRectangleThatHoldsThePointEdgesIncluded) {
    using game::obj_hamster_gym_environment;
    EXPECT_EQ(obj_hamster_gym_environment::get_item_environment_gym(295, -138.5), 0);  // a corner
    EXPECT_EQ(obj_hamster_gym_environment::get_item_environment_gym(355, 27.5), 0);
    EXPECT_EQ(obj_hamster_gym_environment::get_item_environment_gym(355.5, 0), -1);  // between two lockers
    EXPECT_EQ(obj_hamster_gym_environment::get_item_environment_gym(-400, 200), 9);
    EXPECT_EQ(obj_hamster_gym_environment::get_item_environment_gym(0, 0), -1);
}

struct NameCase {
    int item;
    const char* lang;
    const char* name;
};

class ItemNames : public ::testing::TestWithParam<NameCase> {};

// An empty name stands for an item outside the table, and for those no voice line is asked for.
TEST_P(ItemNames, TheNameOfTheVoiceLine) {
    const NameCase& c = GetParam();
    EXPECT_EQ(game::get_name_action_snd(c.item, c.lang), c.name);
    if (*c.name) {
        EXPECT_EQ(game::item_voice_line(c.item, c.lang), std::string("tablet_sport_hamster_") + c.name);
    }
}

// The blank after "fitball" in German and Chinese is part of the expected name and passes into the
// voice line, so trimming it here breaks the match. Items -1 and 16 try both ends of the range.
INSTANTIATE_TEST_SUITE_P(Items, ItemNames,
                         ::testing::Values(NameCase{0, "en", "dumbbells"}, NameCase{1, "en", "fitball"},
                                           NameCase{1, "de", "fitball "}, NameCase{1, "zh", "fitball "},
                                           NameCase{2, "de", "kick_scooter"}, NameCase{6, "en", "karemat"},
                                           NameCase{10, "ru", "press_roller"}, NameCase{13, "en", "weight"},
                                           NameCase{15, "en", "ball"}, NameCase{-1, "en", ""}, NameCase{16, "en", ""}));

}  // namespace
