#pragma once
// A whole game in one house room with the generated art and sounds, drawn
// headless so that touches hit what the child sees. SetUp enters the room from
// the house screen and waits until the entry zoom is over and the room takes
// touches. Records the name of every sound that starts, with its step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "game/house/house_openings.h"
#include "game/house/obj_hamster_room_environment.h"
#include "game/shell/house_rooms.h"
#include "game/shell/touch_area.h"
#include "tests/game/support/harness.h"

namespace testing_support {

struct Heard {
    std::int64_t step;
    std::string name;
};

inline HarnessOptions drawn_at_reference_size() {
    HarnessOptions o;
    o.draw = true;
    o.window_w = 1024;
    o.window_h = 575;
    return o;
}

// The generated asset folder of the build, linked into the harness's asset folder.
inline void link_generated_assets(Harness& h) {
    const char* build = std::getenv("BURROW_BINARY_DIR");
    ASSERT_NE(build, nullptr);
    const std::filesystem::path generated = std::filesystem::path(build) / "assets";
    ASSERT_TRUE(std::filesystem::exists(generated / "burrow_land/home/house.png"));
    for (const auto& entry : std::filesystem::directory_iterator(generated))
        std::filesystem::create_symlink(entry.path(), h.assets() / entry.path().filename());
}

// Every house room the game registers, by its row's name, for tests that take each in turn.
inline std::vector<std::string> house_room_names() {
    std::vector<std::string> names;
    for (const game::house::HouseRoom* r : game::house::house_rooms()) names.emplace_back(r->name);
    return names;
}

class RoomTest : public ::testing::Test {
protected:
    // `room` is the room's name in its row ("kitchen").
    explicit RoomTest(std::string room, HarnessOptions options = drawn_at_reference_size())
        : h(options), room_(std::move(room)) {}

    Harness h;
    std::vector<Heard> heard;
    std::int64_t unblocked_at = -1;  // the step in which the entry zoom let go of the touch block
    std::int64_t created_at = -1;    // the step at whose end the room's instances were created

    void SetUp() override {
        link_generated_assets(h);
        if (HasFatalFailure()) return;
        h.boot();
        h.steps_until_room("rm_menu");
        h.rt().room_goto(game::house::room_of(h.game(), room_));
        // The camera zooms in from the house, one step after the room began, and
        // the house grows out of sight.
        for (int i = 0; i < 10 && !h.g().is_zooming; ++i) {
            step();
            if (created_at < 0 && h.rt().room_name() == game::house::find_house_room(room_)->room)
                created_at = h.rt().step_number();
        }
        ASSERT_TRUE(h.g().is_zooming);
        for (int i = 0; i < 200 && (h.g().is_zooming || touch_blocked()); ++i) {
            step();
            if (touch_blocked())
                unblocked_at = -1;
            else if (unblocked_at < 0)
                unblocked_at = h.rt().step_number();
        }
        ASSERT_FALSE(h.g().is_zooming);
        ASSERT_FALSE(touch_blocked());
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

    // The instance of type T that takes a press at the point: the enabled one nearest the front.
    template <class T>
    T* front_most_at(std::array<double, 2> p) {
        T* front = nullptr;
        h.rt().each<T>([&](T& c) {
            if (c.mt_enable && game::TouchArea::of(c).contains(p[0], p[1]) && (!front || c.depth < front->depth))
                front = &c;
        });
        return front;
    }

    // The room's environment blocks touch (in the rooms that have one).
    bool touch_blocked() {
        bool blocked = false;
        h.rt().each<game::obj_hamster_room_environment>(
            [&](game::obj_hamster_room_environment& e) { blocked = blocked || e.is_block_touch; });
        return blocked;
    }

    // A tap: down in one step, up in the next, then one more step to see it.
    void tap(std::array<double, 2> p) {
        h.tap(p[0], p[1]);
        step();
    }
    // Presses at `from`, moves to `to` in a few steps and lets go.
    void drag(std::array<double, 2> from, std::array<double, 2> to, int moves = 5) {
        h.down(from[0], from[1]);
        step();
        for (int k = 1; k <= moves; ++k) {
            h.move(from[0] + (to[0] - from[0]) * k / moves, from[1] + (to[1] - from[1]) * k / moves);
            step();
        }
        h.up();
        step();
    }

private:
    std::string room_;
    std::set<int> seen_;
};

}  // namespace testing_support
