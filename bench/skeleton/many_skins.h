#pragma once
// A character as large exports of one look: many skins whose meshes are
// linked to the default skin's (weighted meshes, each skin with pictures of
// its own), bezier-keyed bones, deformed meshes and attachment keys, written
// compact with the editor's decimals, and its atlas of over a thousand
// regions. Always the same text.
#include <string>

namespace bench {

struct SkeletonText {
    std::string json, atlas;
};

SkeletonText many_skins_skeleton();

}  // namespace bench
