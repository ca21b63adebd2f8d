// A touch in the garage goes to the front-most thing drawn under the finger,
// as the pieces open and their parts move: an item standing out of its open
// piece takes the tap that hands it over, a lid open in front of another
// piece is the lid's, an open drawer's front is that drawer's.
#include <optional>

#include "game/shell/touch_area.h"
#include "tests/game/garage/garage_fixture.h"

namespace {

using namespace garage_testing;
using Point = std::array<double, 2>;

class GarageTouch : public Garage {
protected:
    Piece* piece_at(Point p) { return front_most_at<Piece>(p); }
    // The middle of the outline drawn round the item inside piece `n` as it shows now.
    std::optional<Point> on_item_of(int n) {
        std::vector<eng::skel::HitPolygon> outlines;
        piece(n).skeleton()->bounding_boxes(outlines);
        for (const eng::skel::HitPolygon& o : outlines) {
            if (o.attachment != "item_hit") continue;
            double x = 0, y = 0;
            const std::size_t corners = o.points.size() / 2;
            for (std::size_t i = 0; i + 1 < o.points.size(); i += 2) x += o.points[i], y += o.points[i + 1];
            return Point{piece(n).x + x / double(corners), piece(n).y + y / double(corners)};
        }
        return std::nullopt;
    }
    // Lets the hamster finish what it does at once.
    void finish_action() {
        if (!hamster().is_idle())
            hamster().skeleton_animation_set_frame(0, hamster().skeleton_animation_get_frames() - 2);
        until_idle();
    }
};

TEST_F(GarageTouch, ATapOnEachShownItemHandsItOver) {
    for (int n = game::garage::first_furniture; n <= game::garage::last_loose; ++n) {
        const int item = game::garage::pieces[std::size_t(n)].item;
        if (item == game::garage::no_item) continue;
        SCOPED_TRACE("piece " + std::to_string(n));
        if (n <= game::garage::last_furniture) {
            for (int tap = 0; tap < (n == game::garage::hatch ? game::garage::hatch_taps : 1); ++tap) tap_piece(n);
            until(n, "open_idle");
        }
        const std::optional<Point> spot = on_item_of(n);
        ASSERT_TRUE(spot);
        ASSERT_EQ(piece_at(*spot), &piece(n));
        tap(*spot);
        EXPECT_EQ(hamster().anim_idx, item);
        finish_action();
    }
}

struct Case {
    const char* what;
    int open;      // the piece opened first
    Point at;      // where the child taps then
    int expected;  // the item handed over
    int stays;     // a piece that must not open
};

TEST_F(GarageTouch, WhatIsDrawnInFrontTakesTheTap) {
    for (const Case& c : {Case{"the broom standing out of box 3", 3, {390, 215}, 2, -1},
                          Case{"the burner standing out of box 4", 4, {195, 465}, 10, -1},
                          Case{"the cone's tip, over the empty drawer above", 10, {665, 245}, 15, 9},
                          Case{"the rod's tip, over drawer 13", 14, {945, 258}, 8, 13},
                          Case{"the lower half of open drawer 18's front, over drawer 16", 18, {803, 382}, 1, 16}}) {
        SCOPED_TRACE(c.what);
        tap_piece(c.open);
        until(c.open, "open_idle");
        tap(c.at);
        EXPECT_EQ(hamster().anim_idx, c.expected);
        EXPECT_EQ(anim(c.open), "close");  // the piece gives its item and closes
        if (c.stays >= 0) {
            EXPECT_EQ(anim(c.stays), "close_idle");
        }
        finish_action();
        until(c.open, "close_idle");
    }
}

// Box 4's lid, open, lies in front of closet 2: a tap on it is box 4's.
TEST_F(GarageTouch, ALidOpenInFrontOfAClosetIsTheLids) {
    tap_piece(4);
    until(4, "open_idle");
    // Where the closet is drawn and the lid over it.
    std::optional<Point> on_lid;
    for (double y = 400; y <= 440 && !on_lid; y += 2)
        for (double x = 140; x <= 270 && !on_lid; x += 2)
            if (piece_at({x, y}) == &piece(4) && game::TouchArea::of(piece(2)).contains(x, y)) on_lid = Point{x, y};
    ASSERT_TRUE(on_lid) << "the open lid covers no part of the closet";
    tap(*on_lid);
    EXPECT_EQ(anim(2), "close_idle");
    EXPECT_EQ(hamster().anim_idx, 10);
}

}  // namespace
