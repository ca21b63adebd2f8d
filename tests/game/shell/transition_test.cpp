#include <gtest/gtest.h>
#include <cstring>
#include <tuple>

#include "engine/gfx/renderer.h"
#include "game/shell/load_sprite.h"
#include "game/shell/obj_free_res.h"
#include "game/shell/obj_notice.h"
#include "game/shell/obj_swap_room.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/support/harness.h"

namespace {

using namespace testing_support;

// Two plain rooms of one colour each, entered from the house screen.
struct TwoColours {
    Harness h;
    eng::RoomId red = eng::no_room, blue = eng::no_room;

    explicit TwoColours(int window_w = 320, int window_h = 180)
        : h(HarnessOptions{eng::platform::Os::desktop, true, window_w, window_h}) {
        h.boot();
        h.steps_until_room("rm_menu");
        h.steps(10);
        red = h.rt().add_room(colour_room("rm_red", 0x0000FF));
        blue = h.rt().add_room(colour_room("rm_blue", 0xFF0000));
        h.rt().room_goto(red);
        h.steps(2);
    }
    static eng::RoomDef colour_room(const char* name, int bgr) {
        eng::RoomDef def = game::fitted_room(name);
        def.background = bgr;
        return def;
    }
    eng::Image window() { return h.game().renderer->read_window_pixels(); }
    std::uint32_t pixel(int x, int y) {
        const eng::Image img = window();
        const auto* p = &img.rgba[static_cast<std::size_t>((y * img.width + x) * 4)];
        return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    }
};

int differing_pixels(const eng::Image& a, const eng::Image& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) n += std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0;
    return n;
}

TEST(Transition, ReleasingChangePassesTheReleaseRoom) {
    TwoColours t;
    game::room_goto_ext(t.h.game(), t.blue, 0, true);
    std::vector<std::string> rooms;
    for (int i = 0; i < 3; ++i) {
        t.h.steps(1);
        rooms.push_back(t.h.room());
        EXPECT_NE(t.h.g().room_pre, t.h.game().rooms.rm_free_res);
    }
    // Requested between frames: the release room starts in the first step and
    // requests the target in the second.
    EXPECT_EQ(rooms, (std::vector<std::string>{"rm_free_res", "rm_blue", "rm_blue"}));
    EXPECT_EQ(t.h.g().room_pre, t.red);  // never the release room
    EXPECT_TRUE(t.h.g().metrica.boolean("first_enter_menu"));
}

TEST(Transition, CrossFadeStartsFromTheLastPictureAndTakesTenFrames) {
    TwoColours t;
    EXPECT_EQ(t.pixel(160, 90), 0xFF0000u);
    game::room_goto_ext(t.h.game(), t.blue, 0, true);
    std::vector<std::uint32_t> seen;  // the window after each step
    for (int step = 1; step <= 13; ++step) {
        t.h.steps(1);
        seen.push_back(t.pixel(160, 90));
    }
    // Steps 1 and 2 are the release room, which keeps the old picture; the
    // overlay starts in step 2 and fades the new room in by a tenth a frame.
    EXPECT_EQ(seen[0], 0xFF0000u);
    EXPECT_EQ(seen[1], 0xFF0000u);
    const std::uint32_t fifth = seen[5];  // the fifth frame of the fade: 40 % blue
    EXPECT_NEAR(static_cast<int>(fifth >> 16), 153, 3);
    EXPECT_NEAR(static_cast<int>(fifth & 0xFF), 102, 3);
    EXPECT_NE(seen[10], 0x0000FFu);  // the tenth frame still blends
    EXPECT_EQ(seen[11], 0x0000FFu);
    EXPECT_EQ(t.h.rt().count<game::obj_swap_room>(), 0);
    EXPECT_EQ(t.h.rt().count<game::obj_free_res>(), 0);
}

// The old room's last picture stays, pixel for pixel, through the release room
// and into the cross-fade's first frame, whatever the shape of the screen and
// whatever the step that asked for the change moved, drawn behind the release
// overlay or in front of it (as a room's hamster and its camera are).
TEST(Transition, TheFadeStartsFromTheExactLastPictureAtEveryScreenShape) {
    struct obj_pattern : public game::Object {
        ENG_OBJECT(obj_pattern, game::Object)
    public:
        eng::RoomId leave_to = eng::no_room;
        float moved = 0;
        void on_step() override {
            if (leave_to == eng::no_room) return;
            moved = 40;
            game::room_goto_ext(game(), leave_to, 0, true);
            leave_to = eng::no_room;
        }
        void on_draw() override {
            runtime().graphics().fill_rect(100 + moved, 80, 300 + moved, 200, 0x00FF00, 1);
            runtime().graphics().fill_rect(600 + moved, 300, 620 + moved, 560, 0xFFFFFF, 1);
        }
    };
    for (const auto& [w, hgt, depth] :
         {std::tuple{1280, 720, 0.0}, std::tuple{2400, 1080, 0.0}, std::tuple{1280, 720, -9999999.0}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt) + " at depth " + std::to_string(depth));
        TwoColours t{w, hgt};
        auto& pattern = t.h.rt().create<obj_pattern>(0, 0, depth);
        t.h.steps(game::obj_notice::shown_steps);  // the notices of art this asset folder lacks are gone
        const eng::Image still = t.window();
        pattern.leave_to = t.blue;
        t.h.steps(1);
        ASSERT_EQ(t.h.room(), "rm_free_res");
        EXPECT_EQ(differing_pixels(t.window(), still), 0) << "the old room's last frame";
        t.h.steps(1);
        ASSERT_NE(t.h.rt().first<game::obj_swap_room>(), nullptr);
        EXPECT_EQ(differing_pixels(t.window(), still), 0) << "the fade's first frame";
    }
}

TEST(Transition, NoEffectShowsTheNewRoomAtOnce) {
    TwoColours t;
    game::room_goto_ext(t.h.game(), t.blue, -1, true);
    t.h.steps_until_room("rm_blue");
    t.h.steps(1);
    EXPECT_EQ(t.pixel(160, 90), 0x0000FFu);
}

TEST(Transition, OnlyPlaceholdersAndTheCaptureOutliveARoomChange) {
    TwoColours t;
    eng::Graphics& gfx = t.h.rt().graphics();
    game::spr_gear(t.h.game());  // the placeholders stay loaded for the run
    game::skeleton_fake(t.h.game());
    const int shared = gfx.live_textures();
    write_builtin_strip(t.h.assets(), "unused", 1);
    fs::create_directories(t.h.assets() / "pics");
    eng::gfx::write_png(eng::Image{4, 4, std::vector<std::uint8_t>(64, 200)}, (t.h.assets() / "pics/a.png").string());
    eng::gfx::write_png(eng::Image{4, 4, std::vector<std::uint8_t>(64, 90)}, (t.h.assets() / "pics/b.png").string());
    game::loadSprite(t.h.game(), "pics/a.png", "spr_a");
    game::loadSprite(t.h.game(), "pics/b.png", "spr_b");
    EXPECT_EQ(gfx.live_textures(), shared + 2);
    game::room_goto_ext(t.h.game(), t.blue, 0, true);
    t.h.steps_until_room("rm_blue");
    EXPECT_EQ(gfx.live_textures(), shared + 1);  // the cross-fade's capture
    t.h.steps(10);
    EXPECT_EQ(gfx.live_textures(), shared);
}

}  // namespace
