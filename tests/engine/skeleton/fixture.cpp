/*
 * Loads the fixtures through the real loader and compares posed bones with transforms worked out
 * by hand. Text from disk goes to load_skeleton with an atlas; load_feature hands back the result,
 * error included, while the data helpers throw on failure. The expectations read world poses, so a
 * caller must update the world transforms first.
 */
#include "tests/engine/skeleton/fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace eng::skel::test {

std::string fixture_text(const std::string& file_name) {
    const char* root = std::getenv("BURROW_SOURCE_DIR");
    // With BURROW_SOURCE_DIR unset the path is relative, so the tests must then run from the
    // source root.
    const std::string path = std::string(root ? root : ".") + "/tests/engine/skeleton/fixtures/" + file_name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<const SkeletonData> fixture_data() {
    // Loaded once and shared by every caller; if the load throws, the static stays unset and the
    // next call tries again.
    static const auto data = [] {
        LoadResult result = load_skeleton(fixture_text("parts.json"), fixture_text("parts.atlas"), "parts");
        if (!result) throw std::runtime_error(result.error);
        return result.data;
    }();
    return data;
}

LoadResult load_feature(const std::string& json_text) {
    return load_skeleton(json_text, fixture_text("features.atlas"), "feature");
}

std::shared_ptr<const SkeletonData> feature_data(const std::string& json_name) {
    LoadResult result = load_feature(fixture_text(json_name));
    if (!result) throw std::runtime_error(result.error);
    return result.data;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // A miss is a non-fatal failure: the test runs on with the text unchanged.
    const auto at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << "fixture lacks " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

World turned(float degrees, float scale_x, float scale_y, float x, float y) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    // The x axis (a, c) carries scale_x, the y axis (b, d) scale_y: 90 degrees with scales 0.5 and
    // 1 gives a 0, b -1, c 0.5, d 0.
    return {std::cos(r) * scale_x, -std::sin(r) * scale_y, std::sin(r) * scale_x, std::cos(r) * scale_y, x, y};
}

void expect_world(const Skeleton& s, const char* bone, const World& w, float tolerance) {
    const int index = s.find_bone(bone);
    // The assertion returns from this helper alone; the calling test goes on.
    ASSERT_GE(index, 0) << bone;
    const BonePose& p = s.bone(index);
    const float got[] = {p.a, p.b, p.c, p.d, p.world_x, p.world_y};
    const float want[] = {w.a, w.b, w.c, w.d, w.x, w.y};
    const char* names[] = {"a", "b", "c", "d", "x", "y"};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << bone << " " << names[i];
}

void expect_origin(const Skeleton& s, const char* bone, float x, float y, float tolerance) {
    const int index = s.find_bone(bone);
    ASSERT_GE(index, 0) << bone;
    EXPECT_NEAR(s.bone(index).world_x, x, tolerance) << bone << " x";
    EXPECT_NEAR(s.bone(index).world_y, y, tolerance) << bone << " y";
}

}  // namespace eng::skel::test
