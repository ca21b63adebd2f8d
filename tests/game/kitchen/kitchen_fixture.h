#pragma once
// The kitchen entered from the house screen (the room fixture), with what the
// kitchen's tests reach for: its instances, its pieces and its foods.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_item.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_prompt.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_mn_camera.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_prompt.h"
#include "game/rooms/kitchen/prompt_controller_kitchen.h"
#include "tests/game/support/room_fixture.h"

namespace kitchen_testing {

using testing_support::Harness;
using testing_support::Heard;
using Item = game::obj_hamster_kitchen_drag_item;

class Kitchen : public testing_support::RoomTest {
protected:
    Kitchen() : RoomTest("kitchen") {}

    game::obj_hamster_kitchen_environment& env() { return *h.rt().first<game::obj_hamster_kitchen_environment>(); }
    game::obj_hamster_kitchen_hamster& hamster() { return *h.rt().first<game::obj_hamster_kitchen_hamster>(); }
    game::prompt_controller_kitchen& hints() { return *h.rt().first<game::prompt_controller_kitchen>(); }
    game::obj_hamster_kitchen_mn_camera& camera() { return *h.rt().first<game::obj_hamster_kitchen_mn_camera>(); }
    std::string track(int slot) { return env().skeleton_animation_get(slot); }
    Item* food(int idx) {
        Item* found = nullptr;
        h.rt().each<Item>([&](Item& i) {
            if (i.idx_food == idx) found = &i;
        });
        return found;
    }

    // The middle of a piece's touch rectangle, in the room.
    std::array<double, 2> piece(int slot) {
        const game::kitchen::FurnitureSlot& s = game::kitchen::furniture_slots[static_cast<std::size_t>(slot)];
        return {env().x + (s.left + s.right) / 2, env().y + (s.top + s.bottom) / 2};
    }
    void tap_piece(int slot) { tap(piece(slot)); }
    // A point on no furniture and no food: the floor under the hamster's feet.
    void tap_nothing() { tap({900, 560}); }
    // Until the piece rests again (open, or closed for the flowerpot).
    void until_rest(int slot) {
        for (int i = 0; i < 120 && track(slot).find("idle") == std::string::npos; ++i) step();
    }
    void until_grown(int idx) {
        for (int i = 0; i < 60 && food(idx) && food(idx)->growing; ++i) step();
    }
    // Presses the food, carries it to the point in a few moves and lets go.
    void drag(int idx, double to_x, double to_y) {
        if (!food(idx)) {
            ADD_FAILURE() << "no food " << idx << " to drag";
            return;
        }
        RoomTest::drag({food(idx)->x, food(idx)->y}, {to_x, to_y});
    }
    // Opens the piece and feeds its food, until the food arrives in the mouth.
    void feed_from(int slot) {
        const int idx = game::kitchen::furniture_slots[static_cast<std::size_t>(slot)].food;
        tap_piece(slot);
        until_rest(slot);
        until_grown(idx);
        drag(idx, hamster().x + 50, hamster().y);
        for (int i = 0; i < 120 && food(idx); ++i) step();
    }
    // Until the hamster has finished eating and the camera is back.
    void until_meal_over() {
        for (int i = 0; i < 300 && (!hamster().is_idle() || camera().is_zooming_camera || env().is_block_touch); ++i)
            step();
    }
};

}  // namespace kitchen_testing
