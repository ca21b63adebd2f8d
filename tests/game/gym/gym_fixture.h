#pragma once
// The gym entered from the house screen (the room fixture), with what the
// gym's tests reach for: its instances, its pieces and its equipment.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/house/obj_gym_prompt.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_box.h"
#include "game/rooms/gym/obj_hamster_gym_camera.h"
#include "game/rooms/gym/obj_hamster_gym_ctrl.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/rooms/gym/obj_hamster_gym_hamster.h"
#include "game/rooms/gym/obj_hamster_gym_item.h"
#include "game/rooms/gym/obj_hamster_punching_bag.h"
#include "game/rooms/gym/prompt_controller_gym.h"
#include "tests/game/support/room_fixture.h"

namespace gym_testing {

using Item = game::obj_hamster_gym_item;
using Box = game::obj_hamster_gym_box;
using Hand = game::obj_gym_prompt;
using Point = std::array<double, 2>;

class Gym : public testing_support::RoomTest {
protected:
    Gym() : RoomTest("gym") {}

    game::obj_hamster_gym_environment& env() { return *h.rt().first<game::obj_hamster_gym_environment>(); }
    game::obj_hamster_gym_hamster& hamster() { return *h.rt().first<game::obj_hamster_gym_hamster>(); }
    game::prompt_controller_gym& hints() { return *h.rt().first<game::prompt_controller_gym>(); }
    game::obj_hamster_gym_camera& camera() { return *h.rt().first<game::obj_hamster_gym_camera>(); }
    game::obj_hamster_punching_bag& bag() { return *h.rt().first<game::obj_hamster_punching_bag>(); }
    Box* box() { return h.rt().first<Box>(); }
    std::string track(int slot) { return env().skeleton_animation_get(slot); }
    Item* item(int idx) {
        Item* found = nullptr;
        h.rt().each<Item>([&](Item& i) {
            if (i.idx_item == idx) found = &i;
        });
        return found;
    }

    // The middle of a piece's touch rectangle, in the room.
    Point piece(int slot) {
        const game::gym::FurnitureSlot& s = game::gym::rectangle_bbox[static_cast<std::size_t>(slot)];
        return {env().x + (s.left + s.right) / 2, env().y + (s.top + s.bottom) / 2};
    }
    void tap_piece(int slot) { tap(piece(slot)); }
    // A point on no furniture and no equipment: the floor in front of the hamster.
    void tap_nothing() { tap({620, 540}); }
    // Where an item lies, in the room.
    Point spot(int idx) {
        const game::gym::ItemPlacement& p = game::gym::position_gym[static_cast<std::size_t>(idx)];
        return {env().x + p.dx, env().y + p.dy};
    }
    // A point on the item's picture: the scooter is clear in its middle, so its deck.
    Point on_item(int idx) {
        const Point p = spot(idx);
        return idx == 2 ? Point{p[0] - 22, p[1] + 23.5} : p;
    }
    void until_rest(int slot) {
        for (int i = 0; i < 120 && track(slot).find("idle") == std::string::npos; ++i) step();
    }
    // Until an exercise is over: the hamster idles, the camera is back and touch is free.
    void until_exercise_over() {
        for (int i = 0; i < 400 && (!hamster().is_idle() || camera().is_zooming_camera || env().is_block_touch); ++i)
            step();
    }
    // Taps a lying item and plays the whole exercise.
    void exercise_with(int idx) {
        if (!item(idx)) {
            ADD_FAILURE() << "no item " << idx;
            return;
        }
        tap(on_item(idx));
        for (int i = 0; i < 100 && item(idx); ++i) step();
        until_exercise_over();
    }
};

}  // namespace gym_testing
