#pragma once
// The hand-written skeleton of fixtures/: four bones (root, body, head, tip), four
// slots (a region, a rotated stripped region, a bounding box, a weighted mesh) and
// the animations "move", "wave" and "props".
#include <memory>
#include <string>

#include "engine/skeleton/skeleton_data.h"

namespace eng::skel::test {

std::string fixture_text(const std::string& file_name);
std::shared_ptr<const SkeletonData> fixture_data();

}  // namespace eng::skel::test
