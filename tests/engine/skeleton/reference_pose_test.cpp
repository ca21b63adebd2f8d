// Small skeletons posed as the animation editor shows them (fixtures/poses/):
// each NAME.json plays "anim" on track 0, looping, and NAME.expected.txt lists
// per time and bone the world x, y, rotation (degrees) and x scale that the
// editor gives; the clipping one lists the clipped triangles' area and box.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/skeleton/animation_state.h"
#include "tests/engine/skeleton/fixture.h"

namespace eng::skel {
namespace {

constexpr float kUnits = 0.01f, kDegrees = 0.01f;

// Each fixture and the rule of the format it is about.
struct PoseFixture {
    const char* name;
    const char* rule;
};
constexpr PoseFixture kFixtures[] = {
    {"ik-mix-zero-child", "two-bone IK at mix 0 leaves the child to its own local pose"},
    {"ik-two-bone-stretch", "no stretch with softness or a non-uniformly scaled parent; the child's y counts as 0"},
    {"ik-softness-scaled", "IK softness scales with the bones' ancestors"},
    {"constraint-order-ancestor", "a later constraint on an ancestor keeps an earlier one's result"},
    {"path-chain-tip", "in a chain each bone starts at the tip of the one before"},
    {"path-constant-speed", "even speed along a path as the editor measures it"},
    {"path-proportional-spacing", "proportional spacing over the lengths of every bone but the last"},
    {"path-fixed-spacing-scaled", "fixed spacing scales with the bone"},
    {"bezier-curves", "bezier curves of every timeline kind as the editor samples them"},
    {"clipping-end-own-slot", "a clipping that ends at its own slot clips to the end of the draw order"},
};

struct BoneExpected {
    float time;
    std::string bone;
    float x, y, rotation, scale_x;
};

struct ClipExpected {
    float time, area, left, bottom, right, top;
};

// The lines before "|": "time bone | x y rotation sx | today's ... | distance".
std::vector<BoneExpected> bone_lines(const std::string& text) {
    std::vector<BoneExpected> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        BoneExpected e;
        std::string bar;
        in >> e.time >> e.bone >> bar >> e.x >> e.y >> e.rotation >> e.scale_x;
        if (in && bar == "|") out.push_back(e);
    }
    return out;
}

// "t=0.25 spine tris 4 area 2500.0 bbox (-0.0 0.0 50.0 50.0) | today ...".
std::vector<ClipExpected> clip_lines(const std::string& text) {
    std::vector<ClipExpected> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("t=", 0) != 0) continue;
        ClipExpected e{};
        std::string word;
        int triangles = 0;
        std::istringstream in(line.substr(2));
        in >> e.time >> word >> word >> triangles >> word >> e.area >> word;
        in.ignore(2, '(');
        in >> e.left >> e.bottom >> e.right >> e.top;
        if (in) out.push_back(e);
    }
    return out;
}

// The fixture's animation on track 0, looping, at `time`: a state of its own
// advanced there at once.
struct Posed {
    Skeleton skeleton;
    AnimationState state;
    Posed(const std::shared_ptr<const SkeletonData>& data, float time) : skeleton(data), state(data) {
        EXPECT_TRUE(state.set_animation(0, "anim", true));
        state.advance(time);
        pose();
    }
    void pose() {
        state.apply(skeleton);
        skeleton.update_world_transform();
    }
};

float degrees_apart(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

bool near(const BonePose& p, const BoneExpected& e, std::string& got) {
    const float rotation = std::atan2(p.c, p.a) * 180 / 3.14159265f, scale_x = std::hypot(p.a, p.c);
    got = std::to_string(p.world_x) + " " + std::to_string(p.world_y) + " " + std::to_string(rotation) + " " +
          std::to_string(scale_x);
    return std::fabs(p.world_x - e.x) <= kUnits && std::fabs(p.world_y - e.y) <= kUnits &&
           degrees_apart(rotation, e.rotation) <= kDegrees && std::fabs(scale_x - e.scale_x) <= kUnits;
}

void expect_line(const Skeleton& skeleton, const BoneExpected& e, const char* how) {
    const int bone = skeleton.find_bone(e.bone);
    ASSERT_GE(bone, 0) << e.bone;
    std::string got;
    EXPECT_TRUE(near(skeleton.bone(bone), e, got))
        << how << " at " << e.time << " " << e.bone << ": x, y, rotation, x scale " << got << ", the editor's " << e.x
        << " " << e.y << " " << e.rotation << " " << e.scale_x;
}

void expect_bones(const std::shared_ptr<const SkeletonData>& data, const std::vector<BoneExpected>& lines) {
    ASSERT_FALSE(lines.empty());
    for (const BoneExpected& e : lines) expect_line(Posed(data, e.time).skeleton, e, "posed at once");
    // One state stepped on from time to time, a lap later again, then back
    // with set_frame: it remembers where it found keys, and must pose the same.
    Posed stepped(data, 0);
    const double lap = data->animations[0].duration;
    double now = 0;
    for (const double laps : {0.0, lap}) {
        for (const BoneExpected& e : lines) {
            if (e.time + laps > now) stepped.state.advance(e.time + laps - now), now = e.time + laps;
            stepped.pose();
            expect_line(stepped.skeleton, e, "stepped on");
        }
    }
    for (auto e = lines.rbegin(); e != lines.rend(); ++e) {
        stepped.state.set_frame(0, e->time * steps_per_second);
        stepped.pose();
        expect_line(stepped.skeleton, *e, "set back");
    }
}

void expect_clipping(const std::shared_ptr<const SkeletonData>& data, const std::vector<ClipExpected>& lines) {
    ASSERT_FALSE(lines.empty());
    for (const ClipExpected& e : lines) {
        const Posed posed(data, e.time);
        DrawList list;
        posed.skeleton.draw_list(list);
        float area = 0, left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
        for (size_t b = 0; b < list.count; ++b) {
            const DrawBatch& batch = list.batches[b];
            // The editor's axes: y up.
            const auto x = [&](int i) { return batch.vertices[static_cast<size_t>(i) * 8]; };
            const auto y = [&](int i) { return -batch.vertices[static_cast<size_t>(i) * 8 + 1]; };
            for (size_t t = 0; t + 2 < batch.indices.size(); t += 3) {
                const int i = batch.indices[t], j = batch.indices[t + 1], k = batch.indices[t + 2];
                area += std::fabs((x(j) - x(i)) * (y(k) - y(i)) - (x(k) - x(i)) * (y(j) - y(i))) / 2;
                for (const int v : {i, j, k}) {
                    left = std::min(left, x(v)), right = std::max(right, x(v));
                    bottom = std::min(bottom, y(v)), top = std::max(top, y(v));
                }
            }
        }
        SCOPED_TRACE(testing::Message() << "at " << e.time);
        EXPECT_NEAR(area, e.area, 0.1f);
        EXPECT_NEAR(left, e.left, kUnits);
        EXPECT_NEAR(bottom, e.bottom, kUnits);
        EXPECT_NEAR(right, e.right, kUnits);
        EXPECT_NEAR(top, e.top, kUnits);
    }
}

TEST(ReferencePoses, EveryFixturePosesAsTheEditorShowsIt) {
    for (const PoseFixture& f : kFixtures) {
        SCOPED_TRACE(testing::Message() << f.name << ": " << f.rule);
        const std::string base = std::string("poses/") + f.name;
        const std::string expected = test::fixture_text(base + ".expected.txt");
        const bool clipping = expected.find("\nt=") != std::string::npos;
        const LoadResult loaded = load_skeleton(test::fixture_text(base + ".json"),
                                                clipping ? test::fixture_text(base + ".atlas") : "", f.name);
        ASSERT_TRUE(loaded) << loaded.error;
        if (clipping)
            expect_clipping(loaded.data, clip_lines(expected));
        else
            expect_bones(loaded.data, bone_lines(expected));
    }
}

}  // namespace
}  // namespace eng::skel
