/*
 * Builds small skeletons in memory and checks the JSON, atlas and page written from them, without
 * loading them back through the game. Most tests share one fixture of two bones, two slots and one
 * animation, and their expected numbers are its literals, so a change to the fixture has to be
 * carried into them. The last two tests build their own skeletons and also cover input that must
 * be refused.
 */
#include "tools/assetgen/spine/skeleton.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using namespace assetgen;

spine::Skeleton two_bones() {
    spine::Skeleton s;
    s.add_bone({"root", "", 0, 0, 0, 0});
    s.add_bone({"arm", "root", 10, 20, 30, 40});
    s.add_slot("arm", "arm", {"arm_pic", Canvas(20, 10), 1, 2, 0});
    // The final false leaves the slot empty in the setup pose, so the spark shows only from 0.25
    // to 0.75 seconds of the wave.
    s.add_slot("spark", "root", {"spark_pic", Canvas(8, 8), 0, 0, 0}, false);
    auto& wave = s.animation("wave");
    // One key of each kind: the first names no ease and is written as a curve, the second is
    // linear, and the last has no key after it to ease towards.
    wave.bones["arm"].rotate = {{0, 0}, {0.5, 45, 0, spine::Ease::linear}, {1.0, 0}};
    wave.bones["arm"].translate = {{0, 0, 0, spine::Ease::stepped}, {1.0, 4, -6}};
    wave.slots["spark"].attachment = {{0.25, "spark_pic"}, {0.75, std::nullopt}};
    wave.slots["arm"].rgba = {{0, 0xffffff00}, {1.0, 0xffffffff}};
    return s;
}

TEST(Skeleton, WritesJsonAtlasAndPageSideBySide) {
    const OutFiles files = two_bones().write("a/b/thing.json");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].path, "a/b/thing.json");
    EXPECT_EQ(files[1].path, "a/b/thing.atlas");
    EXPECT_EQ(files[2].path, "a/b/thing.png");
    // The atlas names its page without the folder, since both lie side by side.
    EXPECT_EQ(files[1].bytes.substr(0, files[1].bytes.find('\n')), "thing.png");
    // A PNG's first byte is not a letter; its name follows in bytes 1 to 3.
    EXPECT_EQ(files[2].bytes.substr(1, 3), "PNG");
}

TEST(Skeleton, JsonFollowsTheSpine4Layout) {
    const auto json = nlohmann::json::parse(two_bones().json_text("./"));
    EXPECT_EQ(json["skeleton"]["spine"].get<std::string>().substr(0, 2), "4.");
    ASSERT_EQ(json["bones"].size(), 2u);
    EXPECT_FALSE(json["bones"][0].contains("parent"));
    EXPECT_EQ(json["bones"][1]["parent"], "root");
    EXPECT_EQ(json["bones"][1]["rotation"], 30);
    EXPECT_EQ(json["slots"][0]["attachment"], "arm_pic");
    EXPECT_FALSE(json["slots"][1].contains("attachment"));  // hidden in the setup pose
    const auto& skin = json["skins"][0];
    EXPECT_EQ(skin["name"], "default");
    EXPECT_EQ(skin["attachments"]["arm"]["arm_pic"]["width"], 20);
    EXPECT_EQ(skin["attachments"]["arm"]["arm_pic"]["height"], 10);
    EXPECT_EQ(skin["attachments"]["arm"]["arm_pic"]["y"], 2);
}

TEST(Skeleton, KeysCarryAbsoluteBezierHandlesPerValue) {
    const auto wave = nlohmann::json::parse(two_bones().json_text("./"))["animations"]["wave"];
    const auto& rotate = wave["bones"]["arm"]["rotate"];
    ASSERT_EQ(rotate.size(), 3u);
    EXPECT_FALSE(rotate[0].contains("time"));  // time 0 is left out
    ASSERT_EQ(rotate[0]["curve"].size(), 4u);  // one value: cx1, cy1, cx2, cy2
    EXPECT_DOUBLE_EQ(rotate[0]["curve"][1].get<double>(), 0.0);
    // The handles hold real times and values, not fractions: between 0 degrees at 0 s and 45 at
    // 0.5 s, the second handle's value is 45, not 1.
    EXPECT_DOUBLE_EQ(rotate[0]["curve"][3].get<double>(), 45.0);
    EXPECT_GT(rotate[0]["curve"][0].get<double>(), 0.0);
    EXPECT_LT(rotate[0]["curve"][2].get<double>(), 0.5);
    EXPECT_FALSE(rotate[1].contains("curve"));  // linear
    EXPECT_FALSE(rotate[2].contains("curve"));  // last key
    EXPECT_EQ(wave["bones"]["arm"]["translate"][0]["curve"], "stepped");
    // Each channel has its own four handle numbers, so 4 x 4 = 16.
    EXPECT_EQ(wave["slots"]["arm"]["rgba"][0]["curve"].size(), 16u);  // four channels
    EXPECT_EQ(wave["slots"]["arm"]["rgba"][0]["color"], "ffffff00");
    EXPECT_EQ(wave["slots"]["spark"]["attachment"][0]["name"], "spark_pic");
    EXPECT_TRUE(wave["slots"]["spark"]["attachment"][1]["name"].is_null());
}

TEST(Skeleton, WritesABonesScaleAPicturesSizeAndAnOutline) {
    spine::Skeleton s;
    // The one scale given here is written to both axes.
    s.add_bone({"root", "", 0, 0, 0, 0, 0.5});
    s.add_outline("hit", "root", {"hit", {0, 0, 10, 0, 10, 10}});
    // Twelve by six pixels shown twice as big.
    s.add_slot("prop", "root", {"prop", Canvas(12, 6), 0, 0, 0, 2});
    const auto json = nlohmann::json::parse(s.json_text("./"));
    EXPECT_EQ(json["bones"][0]["scaleX"], 0.5);
    EXPECT_EQ(json["bones"][0]["scaleY"], 0.5);
    EXPECT_EQ(json["slots"][0]["attachment"], "hit");
    EXPECT_EQ(json["skins"][0]["attachments"]["prop"]["prop"]["width"], 24);
    EXPECT_EQ(json["skins"][0]["attachments"]["prop"]["prop"]["height"], 12);
    const auto& outline = json["skins"][0]["attachments"]["hit"]["hit"];
    EXPECT_EQ(outline["type"], "boundingbox");
    EXPECT_EQ(outline["vertexCount"], 3);
    EXPECT_EQ(outline["vertices"].size(), 6u);
    // Four numbers make only two points, which enclose no area, so the outline is refused.
    EXPECT_THROW(s.add_outline("bad", "root", {"bad", {0, 0, 1, 1}}), std::logic_error);
}

// Bones are listed parents first, so a reader can place each bone in a single pass.
TEST(Skeleton, RefusesABoneBeforeItsParent) {
    spine::Skeleton s;
    EXPECT_THROW(s.add_bone({"child", "missing", 0, 0, 0, 0}), std::logic_error);
}

}  // namespace
