// Skins, constraints and points of an instance's skeleton, and the loader's
// warnings, through the runtime (without pictures).
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Overrides no event, so that whatever the tests observe comes from the skeleton calls they make
// themselves.
class obj_model : public eng::Instance {
    ENG_OBJECT(obj_model, eng::Instance)
};

// BURROW_SOURCE_DIR has to hold the root of the source tree. A copy left from an earlier call is
// overwritten, so the same fixture can be loaded twice.
void copy_fixture(const fs::path& to, const std::string& name) {
    const fs::path fixtures = fs::path(std::getenv("BURROW_SOURCE_DIR")) / "tests/engine/skeleton/fixtures";
    fs::copy_file(fixtures / name, to / name, fs::copy_options::overwrite_existing);
}

// Holds a started runtime with one empty room. The order of the members matters: the runtime keeps
// a pointer to the graphics, so it is declared after them and destroyed before them, and the
// directory goes last.
struct Stage {
    testing_support::TempDir dir;
    eng::NullGraphics graphics;
    eng::Runtime rt{&graphics};

    Stage() {
        rt.add_room({"rm_stage", false, 400, 300, {}, {}});
        rt.start(0);
    }
    // The skeleton fixture under the name "<name>.json" with features.atlas.
    int load(const std::string& fixture, const std::string& name) {
        // The copy is renamed so that the skeleton and its atlas share a base name: "skins.json"
        // loaded as "model" becomes model.json beside model.atlas.
        copy_fixture(dir.path(), fixture);
        fs::rename(dir / fixture, dir / (name + ".json"));
        fs::copy_file(fs::path(std::getenv("BURROW_SOURCE_DIR")) / "tests/engine/skeleton/fixtures/features.atlas",
                      dir / (name + ".atlas"), fs::copy_options::overwrite_existing);
        // Three letters of text stand in for the page. That is enough here, because these graphics
        // accept the load without a real picture.
        std::ofstream(dir / "features.png") << "png";
        // The loader asks by relative name and gets a full path, or nullopt for a file that does
        // not exist.
        return graphics.load_skeleton(name + ".json", [this](const std::string& rel) -> std::optional<std::string> {
            return fs::exists(dir / rel) ? std::optional<std::string>((dir / rel).string()) : std::nullopt;
        });
    }
};

// Follows the skin name through its states: empty before a choice, one name, several names joined
// by "+", and unchanged after a name that is not found.
TEST(SkeletonInstance, SkinsByNameAndCombined) {
    Stage s;
    auto& model = s.rt.create<obj_model>(0, 0);
    model.sprite_index = s.load("skins.json", "model");
    ASSERT_GE(model.sprite_index, 0);
    EXPECT_EQ(model.skeleton_skin_get(), "");
    EXPECT_TRUE(model.skeleton_skin_set("sports"));
    EXPECT_EQ(model.skeleton_skin_get(), "sports");
    EXPECT_EQ(model.skeleton()->slot_attachment("hat"), "hat");
    EXPECT_TRUE(model.skeleton_skin_set({"sports", "explorer"}));
    s.rt.step();  // the outfit stays while the skeleton animates
    EXPECT_EQ(model.skeleton_skin_get(), "sports+explorer");
    // The feather bone has to be active under the combined outfit, which shows that the
    // combination reaches the bones and not just the reported name.
    EXPECT_TRUE(model.skeleton()->bone_active(model.skeleton()->find_bone("feather")));
    // A failed change returns false and must leave the outfit as it was.
    EXPECT_FALSE(model.skeleton_skin_set("pirate"));
    EXPECT_EQ(model.skeleton_skin_get(), "sports+explorer");

    obj_model& plain = s.rt.create<obj_model>(0, 0);
    EXPECT_FALSE(plain.skeleton_skin_set("sports"));  // no skeleton
    EXPECT_EQ(plain.skeleton_skin_get(), "");
}

// A new mix has to show in the bone's pose without waiting for a step, and the next step must not
// undo it.
TEST(SkeletonInstance, ConstraintMixShowsAtOnce) {
    Stage s;
    auto& model = s.rt.create<obj_model>(0, 0);
    model.sprite_index = s.load("skins.json", "model");
    ASSERT_TRUE(model.skeleton_skin_set("sports"));
    const auto head_turn = [&] {
        const eng::skel::BonePose& head = model.skeleton()->bone(model.skeleton()->find_bone("head"));
        // (a, c) is the direction of the bone's own x axis, so its arc tangent is the bone's turn,
        // here in degrees.
        return std::atan2(head.c, head.a) * 180 / 3.14159265f;
    };
    EXPECT_NEAR(head_turn(), 30, 1e-3f);
    ASSERT_TRUE(model.skeleton_constraint_mix_set("lean", 0.5));
    // Half the mix gives half the turn: 30 * 0.5 = 15. No step has run since the change.
    EXPECT_NEAR(head_turn(), 15, 1e-3f);
    s.rt.step();
    EXPECT_NEAR(head_turn(), 15, 1e-3f);
    EXPECT_FALSE(model.skeleton_constraint_mix_set("wobble", 1));
}

// A point goes from skeleton to room by scale, then rotation, then the instance's position. For
// the first case (20, -110) doubles to (40, -220), turns to (-220, -40) and, added to (200, 100),
// lands on (-20, 60).
TEST(SkeletonInstance, PointsInTheRoom) {
    Stage s;
    auto& model = s.rt.create<obj_model>(200, 100);
    model.sprite_index = s.load("skins.json", "model");
    // The grip is at (20, -110) of the skeleton turned 45; scaled 2 and turned 90
    // counterclockwise it lies (-220, -40) from the instance, turned 135.
    model.image_xscale = model.image_yscale = 2;
    model.image_angle = 90;
    auto grip = model.skeleton_point("hand", "grip");
    ASSERT_TRUE(grip);
    EXPECT_NEAR(grip->x, -20, 1e-3);
    EXPECT_NEAR(grip->y, 60, 1e-3);
    EXPECT_NEAR(grip->angle, 135, 1e-3);
    // Mirrored: (-20, -110), pointing up and to the left.
    model.image_xscale = -1;
    model.image_yscale = 1;
    model.image_angle = 0;
    grip = model.skeleton_point("hand", "grip");
    ASSERT_TRUE(grip);
    EXPECT_NEAR(grip->x, 180, 1e-3);
    EXPECT_NEAR(grip->y, -10, 1e-3);
    // The mirror turns 45 into 180 - 45 = 135, the same number that the rotation gave above as 45
    // + 90.
    EXPECT_NEAR(grip->angle, 135, 1e-3);
    EXPECT_FALSE(model.skeleton_point("hand", "none"));
}

// Loads one faulty atlas twice: both loads must succeed, while the warning appears a single time.
TEST(SkeletonInstance, WhatTheLoaderMendedIsLoggedOncePerRun) {
    Stage s;
    std::ofstream(s.dir / "over.json") << R"({"bones": [{"name": "root"}]})";
    // The region starts at x = 4 and is 8 wide on a page of 8, so it reaches to 12 and 4 columns
    // lie outside.
    std::ofstream(s.dir / "over.atlas") << "over.png\nsize: 8, 8\nwide\n  bounds: 4, 0, 8, 8\n";
    std::ofstream(s.dir / "over.png") << "png";
    const auto find = [&](const std::string& rel) -> std::optional<std::string> {
        return fs::exists(s.dir / rel) ? std::optional<std::string>((s.dir / rel).string()) : std::nullopt;
    };
    // The capture has to exist before the first load, or the warning would be missed.
    eng::log::Capture capture;
    const int first = s.graphics.load_skeleton("over.json", find);
    const int second = s.graphics.load_skeleton("over.json", find);
    EXPECT_GE(first, 0);
    EXPECT_GE(second, 0);
    EXPECT_EQ(capture.count("region wide"), 1);
    EXPECT_EQ(capture.count("cut to the page"), 1);
}

}  // namespace
