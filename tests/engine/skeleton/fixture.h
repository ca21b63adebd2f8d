#pragma once
// The hand-written skeletons of fixtures/. parts.json: four bones (root, body,
// head, tip), four slots (a region, a rotated stripped region, a bounding box, a
// weighted mesh) and the animations "move", "wave" and "props". The others, one
// per feature on the regions of features.atlas: ik, transform, path, deform,
// clip, sequence, skins and timelines. huge.json and huge.atlas hold numbers at
// the ends of their range, for the tests and as the fuzzers' seeds.
#include <memory>
#include <string>

#include "engine/skeleton/loader.h"
#include "engine/skeleton/skeleton.h"

namespace eng::skel::test {

std::string fixture_text(const std::string& file_name);
std::shared_ptr<const SkeletonData> fixture_data();

// A feature fixture (or its text with one part replaced) on features.atlas.
LoadResult load_feature(const std::string& json_text);
std::shared_ptr<const SkeletonData> feature_data(const std::string& json_name);
// The fixture's text with the first `from` replaced by `to`; fails the test when it lacks `from`.
std::string replaced(std::string text, const std::string& from, const std::string& to);

// A bone's world transform: axes (a, c) and (b, d), origin (x, y).
struct World {
    float a, b, c, d, x, y;
};
// World transform of a bone turned by `degrees` and scaled, at (x, y).
World turned(float degrees, float scale_x, float scale_y, float x, float y);
void expect_world(const Skeleton& s, const char* bone, const World& want, float tolerance = 1e-3f);
void expect_origin(const Skeleton& s, const char* bone, float x, float y, float tolerance = 1e-3f);

}  // namespace eng::skel::test
