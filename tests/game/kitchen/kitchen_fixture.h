#pragma once
// A whole game in the kitchen with the generated art and sounds, drawn
// headless so that touches hit the foods by their pictures. Records the name
// of every sound that starts, with the step it started in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "game/house/room_camera.h"
#include "game/rooms/kitchen/kitchen_furniture.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_item.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_prompt.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_prompt.h"
#include "tests/game/support/harness.h"

namespace kitchen_testing {

using testing_support::Harness;
using testing_support::HarnessOptions;
namespace fs = std::filesystem;
using Item = game::obj_hamster_kitchen_drag_item;

struct Heard {
    std::int64_t step;
    std::string name;
};

inline HarnessOptions drawn() {
    HarnessOptions o;
    o.draw = true;
    o.window_w = 1024;
    o.window_h = 575;
    return o;
}

class Kitchen : public ::testing::Test {
protected:
    Harness h{drawn()};
    std::vector<Heard> heard;
    std::int64_t unblocked_at = -1;  // the step in which the entry zoom let go of the touch block

    void SetUp() override {
        const char* build = std::getenv("BURROW_BINARY_DIR");
        ASSERT_NE(build, nullptr);
        const fs::path generated = fs::path(build) / "assets";
        ASSERT_TRUE(fs::exists(generated / "burrow_land/kitchen/hamster_kitchen.json"));
        for (const auto& entry : fs::directory_iterator(generated))
            fs::create_symlink(entry.path(), h.assets() / entry.path().filename());
        h.boot();
        h.steps_until_room("rm_menu");
        h.rt().room_goto(h.game().rooms.rm_hamster_kitchen);
        // The camera zooms in from the house, one step after the room began, and
        // the house grows out of sight.
        for (int i = 0; i < 10 && !h.g().is_zooming; ++i) step();
        ASSERT_TRUE(h.g().is_zooming);
        for (int i = 0; i < 200 && (h.g().is_zooming || env().is_block_touch); ++i) {
            step();
            if (env().is_block_touch)
                unblocked_at = -1;
            else if (unblocked_at < 0)
                unblocked_at = h.rt().step_number();
        }
        ASSERT_FALSE(h.g().is_zooming);
        ASSERT_FALSE(env().is_block_touch);
    }

    // One frame, noting every sound that started in it.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            h.steps(1);
            for (const eng::audio::PlayingSound& s : h.mixer().playing()) {
                if (seen_.insert(s.id).second) heard.push_back({h.rt().step_number(), s.name});
            }
        }
    }
    bool was_heard(const std::string& name) const {
        return std::any_of(heard.begin(), heard.end(), [&](const Heard& s) { return s.name == name; });
    }
    int times_heard(const std::string& name) const {
        return static_cast<int>(
            std::count_if(heard.begin(), heard.end(), [&](const Heard& s) { return s.name == name; }));
    }
    std::int64_t step_heard(const std::string& name) const {
        for (const Heard& s : heard)
            if (s.name == name) return s.step;
        return -1;
    }

    game::obj_hamster_kitchen_environment& env() { return *h.rt().first<game::obj_hamster_kitchen_environment>(); }
    game::obj_hamster_kitchen_hamster& hamster() { return *h.rt().first<game::obj_hamster_kitchen_hamster>(); }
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
    void tap(std::array<double, 2> p) {
        h.tap(p[0], p[1]);
        step();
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
        Item& item = *food(idx);
        const double fx = item.x, fy = item.y;
        h.down(fx, fy);
        step();
        for (int k = 1; k <= 5; ++k) {
            h.move(fx + (to_x - fx) * k / 5, fy + (to_y - fy) * k / 5);
            step();
        }
        h.up();
        step();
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

private:
    std::set<int> seen_;
};

}  // namespace kitchen_testing
