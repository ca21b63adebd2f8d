/*
 * Checks loading pictures and skeletons by name, the placeholders used when that fails, and
 * drawing from the loaded sprites. Loader builds a small asset folder, boots the game and waits
 * for the menu, so each test begins in a settled room with no notices. The loads go through
 * loadSprite, which remembers the result per name until FreeRes drops it. The last test draws a
 * mask over a sprite and reads the window's pixels back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/gfx/renderer.h"
#include "game/shell/draw_mask.h"
#include "game/shell/load_sprite.h"
#include "game/shell/obj_notice.h"
#include "tests/game/support/harness.h"

namespace {

using namespace testing_support;

// Owns one running game with its asset folder. As a member, h is ready before the constructor body
// runs, so the body can write assets into it before boot. Passing false leaves out the gear strip,
// for the case where even the placeholder is missing.
struct Loader {
    Harness h{HarnessOptions{eng::platform::Os::desktop, true, 320, 180}};
    explicit Loader(bool with_gear = true) {
        fs::create_directories(h.assets() / "pics");
        picture("pics/a.png", 10, 6);
        picture("pics/b.png", 4, 4);
        // A skeleton: the test fixture with a page of its own.
        const fs::path fixtures = fs::path(std::getenv("BURROW_SOURCE_DIR")) / "tests/engine/skeleton/fixtures";
        fs::copy_file(fixtures / "parts.json", h.assets() / "pics/parts.json");
        fs::copy_file(fixtures / "parts.atlas", h.assets() / "pics/parts.atlas");
        picture("pics/parts.png", 64, 32);
        if (with_gear) write_builtin_strip(h.assets(), "spr_gear", 1);
        h.boot();
        h.steps_until_room("rm_menu");
        h.device.notices.clear();  // about art that this asset folder lacks
    }
    // Writes an opaque white picture: four bytes per pixel, all 255, so 10 by 6 takes 240 bytes.
    void picture(const std::string& rel, int w, int hgt) {
        eng::gfx::write_png(eng::Image{w, hgt, std::vector<std::uint8_t>(static_cast<std::size_t>(w * hgt * 4), 255)},
                            (h.assets() / rel).string());
    }
    int load(const std::string& path, const std::string& name) { return game::loadSprite(h.game(), path, name); }
    eng::Graphics& gfx() { return h.rt().graphics(); }
};

TEST(SpriteLoading, OneReadPerNameWithItsOriginAtTheCentre) {
    Loader l;
    const int before = l.gfx().live_textures();
    const int a = l.load("pics/a.png", "spr_a");
    EXPECT_EQ(l.load("pics/a.png", "spr_a"), a);
    EXPECT_EQ(l.load("pics/b.png", "spr_a"), a);  // within a room the first load wins
    // Three loads under one name add a single texture, so the repeats read nothing new.
    EXPECT_EQ(l.gfx().live_textures(), before + 1);
    // The origin is half the size: 10 / 2 = 5 and 6 / 2 = 3.
    EXPECT_EQ(l.gfx().sprite_size(a).origin_x, 5);
    EXPECT_EQ(l.gfx().sprite_size(a).origin_y, 3);
}

TEST(SpriteLoading, AFreedNameLoadsAfresh) {
    Loader l;
    const int a = l.load("pics/a.png", "spr_a");
    // Frees the sprite and forgets its name, so the next load under that name reads whichever path
    // it is given.
    game::FreeRes(l.h.game());
    EXPECT_FALSE(l.gfx().sprite_exists(a));
    const int b = l.load("pics/b.png", "spr_a");
    EXPECT_NE(b, a);
    EXPECT_EQ(l.gfx().sprite_size(b).width, 4);
}

TEST(SpriteLoading, MissingImageGivesTheGearAndOneMessagePerName) {
    Loader l;
    eng::log::Capture capture;
    const int gear = game::spr_gear(l.h.game());
    ASSERT_GE(gear, 0);
    EXPECT_EQ(l.load("pics/missing.png", "spr_x"), gear);
    EXPECT_EQ(l.load("pics/missing.png", "spr_x"), gear);
    // The record of names already reported outlives this call, which is why the load after it adds
    // no second message.
    game::FreeRes(l.h.game());
    EXPECT_EQ(l.load("pics/missing.png", "spr_x"), gear);  // placeholders are never freed
    EXPECT_TRUE(l.gfx().sprite_exists(gear));
    EXPECT_EQ(capture.count("sprite load error: pics/missing.png"), 1);
    EXPECT_EQ(l.h.device.notices, std::vector<std::string>{"sprite load error: pics/missing.png"});
    auto* notice = l.h.rt().first<game::obj_notice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->newest(), "sprite load error: pics/missing.png");
}

// Without the gear itself the name stays bound to "no sprite", still with one
// message for the run.
TEST(SpriteLoading, AMissingGearStillGivesOneMessagePerName) {
    Loader l{false};
    eng::log::Capture capture;
    // Here -1 means no sprite, and the loads below pass it on as their result.
    ASSERT_EQ(game::spr_gear(l.h.game()), -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.load("pics/missing.png", "spr_x"), -1);
    game::FreeRes(l.h.game());
    EXPECT_EQ(l.load("pics/missing.png", "spr_x"), -1);
    EXPECT_EQ(capture.count("sprite load error: pics/missing.png"), 1);
    EXPECT_EQ(l.h.device.notices, std::vector<std::string>{"sprite load error: pics/missing.png"});
}

TEST(SpriteLoading, SkeletonsLoadAndBadOnesGetTheFake) {
    Loader l;
    const int skel = l.load("pics/parts.json", "spr_parts");
    ASSERT_GE(skel, 0);
    EXPECT_TRUE(l.gfx().is_skeleton(skel));
    std::ofstream(l.h.assets() / "pics/broken.json") << "{ not json";
    eng::log::Capture capture;
    // A file that cannot be parsed and a file that does not exist end in the same placeholder.
    EXPECT_EQ(l.load("pics/broken.json", "spr_broken"), game::skeleton_fake(l.h.game()));
    EXPECT_EQ(l.load("pics/none.json", "spr_none"), game::skeleton_fake(l.h.game()));
    EXPECT_EQ(capture.count("skeleton load error: pics/broken.json"), 1);
    EXPECT_TRUE(l.h.device.notices.empty());  // no message on screen for skeletons
}

// A folder or a FIFO where a picture or a skeleton should be: the placeholder,
// at once (a FIFO opened for reading waits for a writer), never an abort.
TEST(SpriteLoading, AnAssetThatIsNotAFileCountsAsMissing) {
    for (const char* kind : {"folder", "fifo"}) {
        SCOPED_TRACE(kind);
        // Every kind needs a fresh Loader, since a game that had already loaded these names would
        // return the remembered sprites.
        Loader l;
        const auto spoil = [&](const fs::path& path) {
            // Nothing may exist in the data folder yet; remove then does nothing, and the next
            // line creates the parent that the FIFO needs.
            fs::remove(path);
            fs::create_directories(path.parent_path());
            if (std::string(kind) == "folder")
                fs::create_directories(path / "inside");
            else
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        };
        spoil(l.h.assets() / "pics/a.png");
        spoil(l.h.assets() / "pics/parts.json");
        eng::log::Capture capture;
        EXPECT_EQ(l.load("pics/a.png", "spr_a"), game::spr_gear(l.h.game()));
        EXPECT_EQ(capture.count("sprite load error: pics/a.png"), 1);
        EXPECT_EQ(l.load("pics/parts.json", "spr_parts"), game::skeleton_fake(l.h.game()));
        // In the data folder, it does not hide the asset of the same name.
        spoil(l.h.data() / "pics/b.png");
        EXPECT_EQ(l.gfx().sprite_size(l.load("pics/b.png", "spr_b")).width, 4);
    }
}

TEST(SpriteLoading, AnAtlasPageThatIsNotAFileGivesTheFake) {
    Loader l;
    // The skeleton and its atlas stay intact and only the page picture is replaced, so the failure
    // comes from the last of the three files. The picture has to be removed first, because a
    // folder cannot be created through a regular file.
    fs::remove(l.h.assets() / "pics/parts.png");
    fs::create_directories(l.h.assets() / "pics/parts.png/inside");
    EXPECT_EQ(l.load("pics/parts.json", "spr_parts"), game::skeleton_fake(l.h.game()));
}

TEST(SpriteLoading, SkeletonInstanceAnimatesAndEndsItsMainTrack) {
    Loader l;
    struct obj_posed : public game::Object {
        ENG_OBJECT(obj_posed, game::Object)
    public:
        int ends = 0;
        void on_animation_end() override { ++ends; }
    };
    auto& inst = l.h.rt().create<obj_posed>(100, 100);
    // The sprite has to be set first, since the animation names are looked up in its skeleton.
    inst.sprite_index = l.load("pics/parts.json", "spr_parts");
    ASSERT_TRUE(inst.skeleton_animation_set("move", 0, false));
    ASSERT_TRUE(inst.skeleton_animation_set("wave", 1, true));
    EXPECT_EQ(inst.skeleton_animation_get(1), "wave");
    EXPECT_EQ(inst.skeleton_animation_get_frames(0), 30);
    l.h.steps(15);
    // The animation advances one frame per step, so 15 steps reach frame 15 of 30.
    EXPECT_NEAR(inst.skeleton_animation_get_frame(0), 15, 1e-6);
    l.h.steps(20);
    // After 35 steps the 30 frames on track 0 are over and have raised one end event. Since wave
    // loops on track 1, it must not add to the count.
    EXPECT_EQ(inst.ends, 1);
    EXPECT_EQ(inst.skeleton_animation_get(2), "");
    // An unknown name is refused with false, not with an error.
    EXPECT_FALSE(inst.skeleton_animation_set("no_such", 0, false));
}

}  // namespace

namespace {

TEST(DrawMask, FillsTheBoundingBoxAtFortyPercent) {
    Loader l;
    struct obj_masked : public game::Object {
        ENG_OBJECT(obj_masked, game::Object)
    public:
        // Replaces the normal drawing, so the sprite itself is not drawn and any change in the
        // pixels comes from the mask.
        void on_draw() override { game::draw_mask(*this); }
    };
    auto& inst = l.h.rt().create<obj_masked>(100, 60, -500000);  // in front of the house
    inst.sprite_index = l.load("pics/a.png", "spr_a");           // 10 x 6, centred
    // Doubles the box to 20 by 6 room units, so it spans x 90 to 110 and y 57 to 63.
    inst.image_xscale = 2;
    l.h.steps(11);  // past the cross-fade into the house
    const eng::Image shot = l.h.game().renderer->read_window_pixels();
    // 320 x 180 window over 1024 x 576 room units: scale 0.3125.
    const auto at = [&](double rx, double ry) {
        // Adding 0.5 allows for the view starting at y -0.5 on this screen shape. Room point (100,
        // 60) becomes 100 * 0.3125 = 31.25 and 60.5 * 0.3125 = 18.9, which truncate to pixel (31,
        // 18).
        const int x = static_cast<int>(rx * 320 / 1024), y = static_cast<int>((ry + 0.5) * 180 / 576);
        const auto* p = &shot.rgba[static_cast<std::size_t>((y * shot.width + x) * 4)];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Both points lie on the same row; 140 is well past the box's right edge at 110, so it shows
    // the background without the mask.
    const auto inside = at(100, 60), outside = at(140, 60);
    // Compares green with red within one pixel, so the test does not depend on the exact colour of
    // the house behind it.
    EXPECT_GT(inside[1], inside[0] + 20) << "greener inside the box";
    EXPECT_NE(inside, outside);
}

}  // namespace
