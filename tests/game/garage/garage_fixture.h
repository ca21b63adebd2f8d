#pragma once
// The garage entered from the house screen (the room fixture), with what the
// garage's tests reach for: its pieces, its hamster, its hints, and where to
// tap each piece (the middle of its outline, as the child sees it).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/house/obj_gym_prompt.h"
#include "game/rooms/common/item_hints.h"
#include "game/rooms/garage/garage_layout.h"
#include "game/rooms/garage/obj_hamster_garage_camera.h"
#include "game/rooms/garage/obj_hamster_garage_environment.h"
#include "game/rooms/garage/obj_hamster_garage_hamster.h"
#include "game/rooms/garage/prompt_controller_garage.h"
#include "tests/game/support/room_fixture.h"

namespace garage_testing {

using Piece = game::obj_hamster_garage_environment;
using Hamster = game::obj_hamster_garage_hamster;

class Garage : public testing_support::RoomTest {
protected:
    Garage() : RoomTest("garage") {}

    Piece& piece(int n) {
        Piece* found = nullptr;
        h.rt().each<Piece>([&](Piece& p) {
            if (p.index == n) found = &p;
        });
        EXPECT_NE(found, nullptr) << "no piece " << n;
        return *found;
    }
    Hamster& hamster() { return *h.rt().first<Hamster>(); }
    game::prompt_controller_garage& prompt() { return *h.rt().first<game::prompt_controller_garage>(); }
    int hands() { return h.rt().count<game::obj_gym_prompt>(); }
    std::string anim(int n) { return piece(n).skeleton_animation_get(); }

    // The middle of the piece's outline as it is posed now, in the room.
    std::array<double, 2> centre(int n) {
        Piece& p = piece(n);
        std::vector<eng::skel::HitPolygon> outlines;
        p.skeleton()->bounding_boxes(outlines);
        EXPECT_FALSE(outlines.empty()) << "piece " << n << " has no outline";
        double x = 0, y = 0;
        int corners = 0;
        for (const auto& o : outlines)
            for (std::size_t i = 0; i + 1 < o.points.size(); i += 2, ++corners) x += o.points[i], y += o.points[i + 1];
        return {p.x + x / std::max(corners, 1), p.y + y / std::max(corners, 1)};
    }
    void tap_piece(int n) { tap(centre(n)); }
    // A point on the floor that no piece covers.
    void tap_floor() { tap({520, 520}); }
    // The middle of a painted item's rectangle.
    std::array<double, 2> painted(int rect) {
        const game::garage::ItemRect& r = game::garage::bbox_arr[static_cast<std::size_t>(rect)];
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void until(int n, const std::string& animation, int limit = 120) {
        for (int i = 0; i < limit && anim(n) != animation; ++i) step();
        ASSERT_EQ(anim(n), animation) << "piece " << n;
    }
    // Opens the piece and waits until it rests open.
    void open(int n) {
        tap_piece(n);
        until(n, "open_idle");
    }
    void until_idle(int limit = 600) {
        for (int i = 0; i < limit && !hamster().is_idle(); ++i) step();
        ASSERT_TRUE(hamster().is_idle());
    }
    // How many times a sound started since step `since`.
    int heard_since(const std::string& name, std::int64_t since) {
        int n = 0;
        for (const auto& s : heard)
            if (s.name == name && s.step >= since) ++n;
        return n;
    }
};

}  // namespace garage_testing
