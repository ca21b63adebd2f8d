// Skins on skins.json: chosen by name, combined, with their skin-required
// bones and constraints, and the default skin underneath; points on bones.
#include <gtest/gtest.h>

#include "tests/engine/skeleton/fixture.h"

namespace eng::skel {
namespace {

constexpr float page = 256;

// x, y (game space), u, v of every vertex drawn, in draw order.
std::vector<std::array<float, 4>> drawn(const Skeleton& s) {
    DrawList list;
    s.draw_list(list);
    std::vector<std::array<float, 4>> out;
    for (size_t b = 0; b < list.count; ++b) {
        const std::vector<float>& v = list.batches[b].vertices;
        for (size_t i = 0; i + 8 <= v.size(); i += 8) out.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    }
    return out;
}

void expect_vertex(const std::array<float, 4>& got, float x, float y, float u, float v) {
    EXPECT_NEAR(got[0], x, 1e-3f);
    EXPECT_NEAR(got[1], y, 1e-3f);
    EXPECT_NEAR(got[2], u, 1e-5f);
    EXPECT_NEAR(got[3], v, 1e-5f);
}

Skeleton dressed(std::initializer_list<std::string_view> skins) {
    Skeleton s(test::feature_data("skins.json"));
    EXPECT_TRUE(s.set_skins(skins));
    s.update_world_transform();
    return s;
}

TEST(Skins, TheDefaultSkinAloneShowsWhatItHas) {
    // "hat" is the hat slot's setup attachment but exists only in named skins;
    // the plume's bone is required by a skin and so inactive.
    Skeleton s(test::feature_data("skins.json"));
    EXPECT_TRUE(s.skin_names().empty());
    EXPECT_EQ(s.slot_attachment("hat"), "");
    EXPECT_FALSE(s.bone_active(s.find_bone("feather")));
    EXPECT_FALSE(s.constraint_active("lean"));
    const auto v = drawn(s);
    ASSERT_EQ(v.size(), 4u);  // the body alone: square 100 x 100 centred, bottom-left corner first
    expect_vertex(v[0], -50, 50, 0, 100 / page);
}

TEST(Skins, ASkinByNameWithItsConstraint) {
    Skeleton s = dressed({"sports"});
    EXPECT_EQ(s.skin_names(), (std::vector<std::string_view>{"sports"}));
    EXPECT_TRUE(s.constraint_active("lean"));
    // The lean turns the head (at (0, 100)) by its target's 30 degrees; the cap
    // (40 x 20) corner (-20, -10) lands at (-20 cos 30 + 10 sin 30, 100 - 20 sin 30 - 10 cos 30).
    test::expect_world(s, "head", test::turned(30, 1, 1, 0, 100));
    const auto v = drawn(s);
    ASSERT_EQ(v.size(), 8u);  // the default skin's body, then the hat
    expect_vertex(v[0], -50, 50, 0, 100 / page);
    expect_vertex(v[4], -12.320508f, -81.339746f, 100 / page, 20 / page);
}

TEST(Skins, CombinedTheLaterSkinWins) {
    Skeleton s = dressed({"sports", "explorer"});
    EXPECT_TRUE(s.bone_active(s.find_bone("feather")));
    EXPECT_TRUE(s.constraint_active("lean"));
    const auto v = drawn(s);
    ASSERT_EQ(v.size(), 12u);  // body, hat and plume
    // The explorer's body and helmet (raised 5): corner (-20, -5) turned 30 about the head.
    expect_vertex(v[0], -50, 50, 180 / page, 50 / page);
    expect_vertex(v[4], -14.820508f, -85.669873f, 140 / page, 20 / page);

    Skeleton other_way = dressed({"explorer", "sports"});
    EXPECT_NEAR(drawn(other_way)[4][2], 100 / page, 1e-5f);  // the cap again
    EXPECT_NEAR(drawn(other_way)[0][2], 180 / page, 1e-5f);  // the body only the explorer has
}

TEST(Skins, SkinRequiredPartsFollowTheSkin) {
    Skeleton s = dressed({"explorer"});
    EXPECT_FALSE(s.constraint_active("lean"));
    test::expect_world(s, "head", test::turned(0, 1, 1, 0, 100));
    EXPECT_EQ(drawn(s).size(), 12u);
    // Back to the default skin: the plume's bone goes, the hat with it.
    s.clear_skin();
    s.update_world_transform();
    EXPECT_EQ(drawn(s).size(), 4u);
    EXPECT_EQ(s.slot_attachment("hat"), "");
}

TEST(Skins, AnUnknownSkinChangesNothing) {
    Skeleton s = dressed({"sports"});
    EXPECT_FALSE(s.set_skin("pirate"));
    EXPECT_FALSE(s.set_skins({"explorer", "pirate"}));
    EXPECT_EQ(s.skin_names(), (std::vector<std::string_view>{"sports"}));
    EXPECT_EQ(s.slot_attachment("hat"), "hat");
}

TEST(Skins, AttachmentsByNameComeFromTheSkin) {
    Skeleton s(test::feature_data("skins.json"));
    EXPECT_FALSE(s.set_slot_attachment("hat", "hat"));  // no skin of the skeleton has it
    ASSERT_TRUE(s.set_skin("explorer"));
    s.clear_slot_attachment("hat");
    EXPECT_TRUE(s.set_slot_attachment("hat", "hat"));
    s.update_world_transform();
    EXPECT_NEAR(drawn(s)[4][2], 140 / page, 1e-5f);
}

TEST(Skins, AListOfAttachmentsFindsThemBySlotAndNameTheLastOfANameStanding) {
    Skin skin;
    // In no order of slots, as a file may list them; slot 2 gives "eye" twice.
    skin.attachments = {{2, "eye", 5}, {0, "body", 1}, {2, "mouth", 6}, {1, "eye", 3}, {2, "eye", 7}};
    skin.settle();
    struct Case {
        int slot;
        std::string_view name;
        int attachment;
    };
    for (const Case& c : {Case{0, "body", 1}, Case{1, "eye", 3}, Case{2, "eye", 7}, Case{2, "mouth", 6},
                          Case{0, "eye", -1}, Case{3, "body", -1}}) {
        EXPECT_EQ(skin.find(c.slot, c.name), c.attachment) << c.slot << " " << c.name;
    }
    EXPECT_EQ(skin.of_slot(2).size(), 2u);
    EXPECT_TRUE(skin.of_slot(5).empty());
}

TEST(Points, PlacedOnTheirBone) {
    // The grip (20, 10) turned 45 on the head at (0, 100): game space y down.
    Skeleton s(test::feature_data("skins.json"));
    const std::optional<PointPose> grip = s.point("hand", "grip");
    ASSERT_TRUE(grip);
    EXPECT_NEAR(grip->x, 20, 1e-3f);
    EXPECT_NEAR(grip->y, -110, 1e-3f);
    EXPECT_NEAR(grip->rotation, 45, 1e-3f);
    // With the head leaning 30: (20 cos 30 - 10 sin 30, 100 + 20 sin 30 + 10 cos 30), turned 75.
    Skeleton leaning = dressed({"sports"});
    const std::optional<PointPose> turned = leaning.point("hand", "grip");
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->x, 12.320508f, 1e-3f);
    EXPECT_NEAR(turned->y, -118.660254f, 1e-3f);
    EXPECT_NEAR(turned->rotation, 75, 1e-3f);
    EXPECT_FALSE(s.point("hand", "nothing"));
    EXPECT_FALSE(s.point("body", "body"));  // a region, not a point
    EXPECT_FALSE(s.point("no_slot", "grip"));
}

}  // namespace
}  // namespace eng::skel
