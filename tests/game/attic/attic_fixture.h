#pragma once
// The attic entered from the house screen (the room fixture), with what the
// attic's tests reach for: its pieces, its hamster, its hints, the things the
// finger carries, and points where a touch lands on a given piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/audio/obj_music_new.h"
#include "game/house/obj_gym_prompt.h"
#include "game/input/obj_btnBack.h"
#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/attic/obj_hamster_attic_box.h"
#include "game/rooms/attic/obj_hamster_attic_ctrl.h"
#include "game/rooms/attic/obj_hamster_attic_drag_item.h"
#include "game/rooms/attic/obj_hamster_attic_environment.h"
#include "game/rooms/attic/obj_hamster_attic_hamster.h"
#include "game/rooms/attic/prompt_controller.h"
#include "game/rooms/common/item_rects.h"
#include "game/shell/touch_area.h"
#include "tests/game/support/room_fixture.h"

namespace attic_testing {

namespace attic = game::attic;
using Piece = game::obj_hamster_attic_environment;
using Point = std::array<double, 2>;

class Attic : public testing_support::RoomTest {
protected:
    Attic() : RoomTest("attic") {}

    game::obj_hamster_attic_ctrl& ctrl() { return *h.rt().first<game::obj_hamster_attic_ctrl>(); }
    game::obj_hamster_attic_hamster& hamster() { return *h.rt().first<game::obj_hamster_attic_hamster>(); }
    game::prompt_controller& prompt() { return *h.rt().first<game::prompt_controller>(); }
    game::obj_hamster_attic_drag_item* drag_item() { return h.rt().first<game::obj_hamster_attic_drag_item>(); }
    game::obj_hamster_attic_box* box() { return h.rt().first<game::obj_hamster_attic_box>(); }
    Piece& piece(int n) {
        Piece* found = nullptr;
        h.rt().each<Piece>([&](Piece& p) {
            if (p.index == n) found = &p;
        });
        return *found;
    }
    std::string anim(int n) { return piece(n).skeleton_animation_get(); }
    std::string hamster_anim() { return hamster().skeleton_animation_get(); }
    int hands() { return h.rt().count<game::obj_gym_prompt>(); }

    // The piece that takes a touch at the point.
    Piece* piece_at(Point p) { return front_most_at<Piece>(p); }
    bool on_painted_thing(Point p) {
        return game::first_item_at(attic::bbox_arr, p[0] - hamster().x, p[1] - hamster().y) >= 0;
    }
    bool in_lift_rect(int n, Point p) {
        for (const attic::LiftRect& r : attic::lift_rects)
            if (r.piece == n && std::abs(p[0] - r.cx) <= r.half_width && std::abs(p[1] - r.cy) <= r.half_height)
                return true;
        return false;
    }
    // A point where piece `n` takes the touch, away from the painted things
    // and, unless `in_lift`, outside a box's lift rectangle (where the box is lifted instead).
    Point on_piece(int n, bool in_lift = false) {
        // Within the outlines the piece is hit inside, as posed now.
        std::vector<eng::skel::HitPolygon> outlines;
        piece(n).skeleton()->bounding_boxes(outlines);
        double left = 1024, top = 575, right = 0, bottom = 0;
        for (const eng::skel::HitPolygon& o : outlines)
            for (std::size_t i = 0; i + 1 < o.points.size(); i += 2) {
                left = std::min(left, piece(n).x + o.points[i]);
                right = std::max(right, piece(n).x + o.points[i]);
                top = std::min(top, piece(n).y + o.points[i + 1]);
                bottom = std::max(bottom, piece(n).y + o.points[i + 1]);
            }
        for (double y = std::ceil(top); y <= bottom; y += 2)
            for (double x = std::ceil(left); x <= right; x += 2) {
                const Point p{x, y};
                if (piece_at(p) == &piece(n) && !on_painted_thing(p) && in_lift_rect(n, p) == in_lift) return p;
            }
        ADD_FAILURE() << "no point on piece " << n;
        return {0, 0};
    }
    Point lift_point(int n) {
        for (const attic::LiftRect& r : attic::lift_rects)
            if (r.piece == n) return {r.cx, r.cy};
        ADD_FAILURE() << "piece " << n << " is no box";
        return {0, 0};
    }
    // The middle of the painted thing's rectangle.
    Point painted(int item) {
        for (const attic::ItemRect& r : attic::bbox_arr)
            if (r.item == item) return {hamster().x + (r.left + r.right) / 2, hamster().y + (r.top + r.bottom) / 2};
        ADD_FAILURE() << "item " << item << " is not painted";
        return {0, 0};
    }
    // Where nothing takes a touch: the floor in front of the rug.
    Point nothing() { return {260, 560}; }

    void press(Point p, int device = 0) {
        h.down(p[0], p[1], device);
        step();
    }
    void release(int device = 0) {
        h.up(device);
        step();
    }
    void move_to(Point p, int device = 0) {
        h.move(p[0], p[1], device);
        step();
    }
    void tap_piece(int n) { tap(on_piece(n)); }
    // Until the piece's animation rests ("close_idle", "open_idle", "idle").
    void until_rest(int n) {
        for (int i = 0; i < 120 && anim(n).find("idle") == std::string::npos; ++i) step();
    }
    // Opens piece `n` (three releases for the nest and the poster) and waits until it is open.
    void open(int n) {
        for (int i = 0; i < attic::piece(n).releases_to_open; ++i) tap_piece(n);
        until_rest(n);
        ASSERT_EQ(anim(n), "open_idle") << n;
    }
    // Skips to the last frames of the hamster's action and lets it end. The
    // item's line, which fits inside its action, is over by then.
    void finish_action() {
        game::obj_hamster_attic_hamster& ham = hamster();
        if (!ham.is_idle()) ham.skeleton_animation_set_frame(0, ham.skeleton_animation_get_frames() - 2);
        game::sound_manager(h.game())._stop_voice();
        until_hamster_idle();
    }
    void until_hamster_idle() {
        for (int i = 0; i < 400 && !hamster().is_idle(); ++i) step();
    }
    bool speaking(const char* line) { return game::sound_manager(h.game())._is_playing(line); }
    // Until the welcome line is over, so that openings may bring their line.
    void until_quiet() {
        for (int i = 0; i < 300 && speaking(attic::welcome_line); ++i) step();
    }
};

}  // namespace attic_testing
