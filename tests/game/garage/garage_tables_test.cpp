// The garage's table holds together: every item is in exactly one place (a
// piece of furniture, a loose thing, or painted on the wall), its hint state
// says which, and every item has its own line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/rooms/garage/garage_layout.h"

namespace {

using namespace game::garage;

TEST(GarageTables, EveryItemIsInExactlyOnePlaceAndItsHintStateSaysWhere) {
    for (int item = 0; item < item_count; ++item) {
        int places = 0;
        for (const Piece& p : pieces) places += p.item == item;
        for (const ItemRect& r : bbox_arr) places += r.item == item;
        EXPECT_EQ(places, 1) << "item " << item;
        const int piece = piece_of_item(item);
        const game::HintTier tier = items[static_cast<std::size_t>(item)].hint.tier;
        const Kind kind = piece < 0 ? Kind::background : pieces[static_cast<std::size_t>(piece)].kind;
        const game::HintTier expected = kind == Kind::background || kind == Kind::loose ? game::HintTier::opened
                                        : kind == Kind::hatch                           ? game::HintTier::hidden
                                                                                        : game::HintTier::closed;
        EXPECT_EQ(tier, expected) << "item " << item;
    }
}

TEST(GarageTables, EveryItemHasALineOfItsOwnAndFurnitureHasSounds) {
    std::set<std::string> lines;
    for (const Item& item : items) lines.insert(item.voice);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(item_count));
    for (int i = 0; i < environment_count; ++i) {
        const Piece& p = pieces[static_cast<std::size_t>(i)];
        const bool furniture = i >= first_furniture && i <= last_furniture;
        EXPECT_EQ(std::string(p.first_animation) == "close_idle", furniture || i == background_piece) << i;
        EXPECT_EQ(*sound_prefix(p.kind) != '\0', furniture || i == puffing_bag) << i;
    }
}

}  // namespace
