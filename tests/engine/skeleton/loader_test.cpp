#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/skeleton/loader.h"
#include "tests/engine/skeleton/fixture.h"

namespace eng::skel {
namespace {

using test::replaced;

TEST(Loader, ReadsTheFixture) {
    const auto data = test::fixture_data();
    EXPECT_EQ(data->bones.size(), 4u);
    // Bones keep the order of the file, parents first: index 3 is the tip.
    EXPECT_EQ(data->bones[3].inherit, Inherit::only_translation);
    EXPECT_EQ(data->slots.size(), 4u);
    EXPECT_EQ(data->slots[3].blend, BlendMode::additive);
    // The slot's colour is written ff000080, so its alpha is 0x80 = 128 of 255, about 0.502.
    EXPECT_FLOAT_EQ(data->slots[1].color.a, 128.0f / 255.0f);
    EXPECT_EQ(data->animations.size(), 3u);
    EXPECT_FLOAT_EQ(data->animations[data->find_animation("wave")].duration, 2.0f);
    EXPECT_EQ(data->pages.at(0).path, "parts.png");
    // An attachment is looked up by slot index and name together, so the slot has to be found
    // first.
    const Attachment& mesh = data->attachments[data->find_attachment(data->find_slot("mesh_slot"), "skin_mesh")];
    EXPECT_TRUE(mesh.vertices.weighted());
    // The count is of vertices, not of the numbers stored for them, which in a weighted mesh vary
    // with the bones on each vertex.
    EXPECT_EQ(mesh.vertices.count, 3);
}

TEST(Loader, BadInputIsAnErrorWithoutLogLines) {
    const std::string json = test::fixture_text("parts.json");
    const std::string atlas = test::fixture_text("parts.atlas");
    struct Case {
        const char* name;
        std::string json;
        std::string atlas;
    };
    const Case cases[] = {
        {"not JSON", "{\"bones\": [", atlas},
        {"empty", "", atlas},
        {"array root", "[1, 2]", atlas},
        {"bones not a list", "{\"bones\": {\"root\": {}}}", atlas},
        {"no bones", "{\"bones\": []}", atlas},
        {"bone name a number", replaced(json, "\"name\": \"root\"", "\"name\": 5"), atlas},
        {"missing parent bone", replaced(json, "\"parent\": \"head\"", "\"parent\": \"neck\""), atlas},
        {"slot names a missing bone", replaced(json, "\"bone\": \"head\"", "\"bone\": \"neck\""), atlas},
        {"skin names a missing slot", replaced(json, "\"head_slot\": {\"head\"", "\"neck_slot\": {\"head\""), atlas},
        {"missing region", replaced(json, "\"path\": \"body\", \"width\"", "\"path\": \"tail\", \"width\""), atlas},
        {"setup attachment missing", replaced(json, "\"attachment\": \"hitbox\"", "\"attachment\": \"gone\""), atlas},
        {"animation names a missing bone",
         replaced(json, "\"tip\": {\n          \"translatex\"", "\"toe\": {\n          \"translatex\""), atlas},
        {"animation names a missing slot",
         replaced(json, "\"head_slot\": {\n          \"rgba\"", "\"neck_slot\": {\n          \"rgba\""), atlas},
        {"bad colour", replaced(json, "ff000080", "red"), atlas},
        {"bad curve length", replaced(json, "0.6666667, 1]", "0.6666667]"), atlas},
        {"keys out of order", replaced(json, "{\"time\": 1, \"value\": 90}", "{\"time\": -1, \"value\": 90}"), atlas},
        {"mesh triangle out of range", replaced(json, "\"triangles\": [0, 1, 2]", "\"triangles\": [0, 1, 3]"), atlas},
        {"weighted vertex names a missing bone", replaced(json, "1, 3, 0, 0, 1]", "1, 9, 0, 0, 1]"), atlas},
        {"draw order offset too far", replaced(json, "\"offset\": 1", "\"offset\": 7"), atlas},
        {"draw order offset beyond the largest number",
         replaced(json, "{\"slot\": \"body_slot\", \"offset\": 1}",
                  "{\"slot\": \"mesh_slot\", \"offset\": 2147483647}"),
         atlas},
        {"missing event", replaced(json, "\"name\": \"step\"}]", "\"name\": \"hop\"}]"), atlas},
        {"Spine 3 file", replaced(json, "\"4.1.24\"", "\"3.8.99\""), atlas},
        {"truncated atlas", json, atlas.substr(0, atlas.find("bounds: 32") + 8)},
        {"empty atlas", json, ""},
    };
    log::Capture capture;
    for (const Case& c : cases) {
        const LoadResult result = load_skeleton(c.json, c.atlas, "parts.json");
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.error.find("parts.json: "), std::string::npos) << c.name << ": " << result.error;
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST(Loader, BadFeaturesAreErrorsWithoutLogLines) {
    struct Case {
        const char* name;
        const char* file;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"IK names a missing bone", "ik.json", "[\"upper\", \"lower\"]", "[\"upper\", \"elbow\"]"},
        {"IK bones not parent and child", "ik.json", "[\"upper\", \"lower\"]", "[\"upper\", \"hand\"]"},
        {"constraint names a missing target", "ik.json", "\"target\": \"aim\"", "\"target\": \"nowhere\""},
        {"animation names a missing constraint", "ik.json", "\"arm\": [{\"mix\": 0}", "\"leg\": [{\"mix\": 0}"},
        {"path names a missing slot", "path.json", "\"target\": \"track\"", "\"target\": \"rails\""},
        {"unknown rotate mode", "path.json", "\"spacing\": 10}", "\"spacing\": 10, \"rotateMode\": \"spin\"}"},
        {"path vertices not matching their count", "path.json", "\"vertexCount\": 6", "\"vertexCount\": 3"},
        {"linked mesh without its parent", "deform.json", "\"parent\": \"tri\", \"path\": \"cap\"}",
         "\"parent\": \"gone\", \"path\": \"cap\"}"},
        {"deform beyond its mesh", "deform.json", "\"offset\": 2", "\"offset\": 4"},
        {"unknown sequence mode", "sequence.json", "\"mode\": \"loop\"", "\"mode\": \"spin\""},
        {"sequence frame missing", "sequence.json", "\"count\": 4", "\"count\": 5"},
        {"sequence numbers beyond the largest", "sequence.json", "\"start\": 1", "\"start\": 2147483647"},
        {"skin names a missing constraint", "skins.json", "\"transform\": [\"lean\"]", "\"transform\": [\"tilt\"]"},
        {"clipping ends at a missing slot", "clip.json", "\"end\": \"inside\"", "\"end\": \"nowhere\""},
    };
    log::Capture capture;
    for (const Case& c : cases) {
        const LoadResult result = test::load_feature(replaced(test::fixture_text(c.file), c.from, c.to));
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.error.find("feature: "), std::string::npos) << c.name << ": " << result.error;
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST(Loader, UnknownFieldsAndTimelinesAreIgnored) {
    // timelines.json carries physics, a bone timeline of a later version, an
    // unknown slot timeline and fields no version has.
    const LoadResult result = test::load_feature(test::fixture_text("timelines.json"));
    ASSERT_TRUE(result) << result.error;
    const Animation& all = result.data->animations[result.data->find_animation("all")];
    // The bone timeline that is skipped must not turn up as a rotation.
    for (const CurveTimeline& timeline : all.curves) EXPECT_NE(timeline.property, Property::rotate);
    EXPECT_FLOAT_EQ(all.duration, 1);
}

// An exported timeline may have no keys: it changes nothing and is left out.
TEST(Loader, TimelinesWithoutKeysAreLeftOut) {
    const std::string json = R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "animations": {"still": {"bones": {"root": {"rotate": [], "translate": [{"time": 0.5, "x": 3}]}},
                                 "slots": {"s": {"attachment": [], "rgba": []}}, "drawOrder": []}}})";
    const LoadResult result = load_skeleton(json, test::fixture_text("parts.atlas"), "still.json");
    ASSERT_TRUE(result) << result.error;
    const Animation& still = result.data->animations[result.data->find_animation("still")];
    ASSERT_EQ(still.curves.size(), 1u);
    EXPECT_EQ(still.curves[0].property, Property::translate);
    EXPECT_TRUE(still.attachments.empty());
    EXPECT_TRUE(still.draw_order.times.empty());
    EXPECT_FLOAT_EQ(still.duration, 0.5f);
}

// The region is 9 wide on a page 8 wide. That is only worth a warning: the load succeeds, and the
// message starts with the name of the skeleton file.
TEST(Loader, WarningsOfTheAtlasNameTheFile) {
    const LoadResult result =
        load_skeleton(R"({"bones": [{"name": "root"}]})", "p.png\nsize: 8, 8\nbig\n  bounds: 0, 0, 9, 8\n", "big.json");
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.warnings.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(result.warnings[0].rfind("big.json: atlas: region big", 0), 0u) << result.warnings[0];
}

TEST(Loader, OlderAtlasFormGivesTheSameUvs) {
    const LoadResult old_form =
        load_skeleton(test::fixture_text("parts.json"), test::fixture_text("parts_old.atlas"), "x");
    ASSERT_TRUE(old_form) << old_form.error;
    const auto data = test::fixture_data();
    for (size_t i = 0; i < data->attachments.size(); ++i)
        EXPECT_TRUE(std::ranges::equal(old_form.data->attachments[i].uvs, data->attachments[i].uvs))
            << data->attachments[i].name;
}

// Files in memory for load_skeleton_files. The functions that access() returns hold a pointer to
// this object, so it must outlive them, and they see files added or erased later.
struct FakeFiles {
    std::map<std::string, std::string> files;
    FileAccess access() {
        // A missing file gives nullopt, which keeps it apart from one that is there but empty.
        return {[this](const std::string& rel) -> std::optional<std::string> {
                    const auto it = files.find(rel);
                    if (it == files.end()) return std::nullopt;
                    return it->second;
                },
                [this](const std::string& rel) { return files.count(rel) > 0; }};
    }
};

// Goes from a missing image to a full set and then takes the atlas away. The atlas is found by the
// JSON's own name, and the page by the name in the atlas, both in the JSON's directory.
TEST(Loader, ReadsJsonAtlasAndChecksPagesBesideIt) {
    FakeFiles fs;
    fs.files["art/parts.json"] = test::fixture_text("parts.json");
    fs.files["art/parts.atlas"] = test::fixture_text("parts.atlas");
    EXPECT_NE(load_skeleton_files("art/parts.json", fs.access()).error.find("missing page image art/parts.png"),
              std::string::npos);

    // Three letters will do for an image, since the load succeeds without decoding it.
    fs.files["art/parts.png"] = "png";
    const LoadResult result = load_skeleton_files("art/parts.json", fs.access());
    ASSERT_TRUE(result) << result.error;
    // The path gains the directory of the JSON file, while the name stays as the atlas has it.
    EXPECT_EQ(result.data->pages[0].path, "art/parts.png");
    EXPECT_EQ(result.data->pages[0].name, "parts.png");

    // Three ways to fail: no such JSON file, a file that exists but is not JSON, and a good JSON
    // file whose atlas is gone.
    EXPECT_FALSE(load_skeleton_files("art/other.json", fs.access()));
    EXPECT_FALSE(load_skeleton_files("art/parts.atlas", fs.access()));
    fs.files.erase("art/parts.atlas");
    EXPECT_FALSE(load_skeleton_files("art/parts.json", fs.access()));
}

TEST(Loader, FakeSkeletonHasOneBoneAndNothingToDraw) {
    const auto fake = fake_skeleton_data();
    EXPECT_EQ(fake->bones.size(), 1u);
    EXPECT_TRUE(fake->slots.empty());
    // Compares pointers, not contents: every call must hand out the same shared object.
    EXPECT_EQ(fake, fake_skeleton_data());
}

}  // namespace
}  // namespace eng::skel
