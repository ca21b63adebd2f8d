// The texts of the grown-ups' room and of the rating dialog in every
// language, where they stand: the two legal links a clear gap apart and on
// the board, each label within its plate, the dialog's question clear of its
// buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/dialogs/obj_dlg.h"
#include "game/dialogs/obj_dlg_btn.h"
#include "game/dialogs/obj_dlg_text.h"
#include "game/dialogs/obj_rate_it.h"
#include "game/grownups/obj_btnOther.h"
#include "game/grownups/obj_frame_link.h"
#include "game/grownups/obj_parental_board.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/grownups/grownups_fixture.h"
#include "tests/game/lang/lang_fixture.h"
#include "tests/game/support/sprite_ink.h"

namespace {

using namespace grownups_testing;
using testing_support::ink_at;
using testing_support::InkRect;
using testing_support::picture_at;

// Room enough to see between two texts, or between a text and the edge of what holds it.
constexpr double kGap = 12;
// The board's wooden rim, inside its picture's edge.
constexpr double kBoardRim = 20;

bool inside(const InkRect& inner, const InkRect& outer, double margin_x, double margin_y) {
    return inner.left >= outer.left + margin_x && inner.right <= outer.right - margin_x &&
           inner.top >= outer.top + margin_y && inner.bottom <= outer.bottom - margin_y;
}

class EveryLanguage : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        lang_test::store_language(h.data(), GetParam());
        enter_house(h);
        game::room_goto_ext(h.game(), h.game().rooms.rm_parental, 0, true);
        h.steps_until_room("rm_parental");
        h.steps(eng::Runtime::game_speed);
    }
    eng::Graphics& gfx() { return h.rt().graphics(); }

    Harness h{drawn()};
};

TEST_P(EveryLanguage, TheLegalLinksStandApartOnTheBoard) {
    std::vector<InkRect> links;
    h.rt().each<game::obj_frame_link>(
        [&](const game::obj_frame_link& l) { links.push_back(ink_at(gfx(), l.sprite_index, l.x, l.y)); });
    ASSERT_EQ(links.size(), 2u);
    std::sort(links.begin(), links.end(), [](const InkRect& a, const InkRect& b) { return a.left < b.left; });
    EXPECT_GE(links[1].left - links[0].right, 2 * kGap) << links[0] << " " << links[1];
    const auto* board = h.rt().first<game::obj_parental_board>();
    ASSERT_NE(board, nullptr);
    const InkRect face = picture_at(gfx(), board->sprite_index, board->x, board->y);
    for (const InkRect& link : links) EXPECT_TRUE(inside(link, face, kBoardRim + kGap, kBoardRim)) << link;
}

TEST_P(EveryLanguage, TheBoardsPlatesHoldTheirLabels) {
    const auto* rate = h.rt().first<game::obj_rate_it>();
    const auto* other = h.rt().first<game::obj_btnOther>();
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(other, nullptr);
    // The rating plate's label stands at its middle, the other games' below their tiles.
    const InkRect rate_label = ink_at(gfx(), rate->spr, rate->x, rate->y);
    EXPECT_TRUE(inside(rate_label, picture_at(gfx(), rate->sprite_index, rate->x, rate->y), kGap, kGap / 2))
        << rate_label;
    const InkRect other_label = ink_at(gfx(), other->spr, other->x, other->y + 12);
    EXPECT_TRUE(inside(other_label, picture_at(gfx(), other->sprite_index, other->x, other->y), kGap, kGap / 2))
        << other_label;
}

TEST_P(EveryLanguage, TheRatingDialogsPlatesHoldTheirLabelsUnderItsQuestion) {
    game::open_dialog(h.game(), "rate_us");
    h.steps(3);
    std::vector<std::pair<InkRect, InkRect>> buttons;  // label, plate
    h.rt().each<game::obj_dlg_btn>([&](const game::obj_dlg_btn& b) {
        buttons.emplace_back(ink_at(gfx(), b.spr, b.x, b.y), picture_at(gfx(), b.sprite_index, b.x, b.y));
    });
    ASSERT_EQ(buttons.size(), 2u);
    double plates_top = 1e9;
    for (const auto& [label, plate] : buttons) {
        EXPECT_TRUE(inside(label, plate, kGap, kGap)) << label << " on " << plate;
        plates_top = std::min(plates_top, plate.top);
    }
    const auto* question = h.rt().first<game::obj_dlg_text>();
    ASSERT_NE(question, nullptr);
    const InkRect text = ink_at(gfx(), question->spr_text, question->x, question->y);
    EXPECT_LE(text.bottom, plates_top - kGap / 2) << text;
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, ::testing::ValuesIn(lang_test::language_codes()),
                         [](const auto& info) { return info.param; });

}  // namespace
