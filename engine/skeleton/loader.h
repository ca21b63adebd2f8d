#pragma once
// Loading a skeleton from Spine 4.x JSON text and its atlas text. Bad input of any
// kind gives an error text and no data; the loader writes no log line itself, so
// the caller writes its one debug line and uses its fake skeleton.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

struct LoadResult {
    std::shared_ptr<const SkeletonData> data;  // null on failure
    std::string error;                         // empty on success
    std::vector<std::string> warnings;         // what was mended in a skeleton that loaded
    explicit operator bool() const { return data != nullptr; }
};

LoadResult load_skeleton(std::string_view json_text, std::string_view atlas_text, std::string_view name_for_messages);

// Access to the game's file area by relative path.
struct FileAccess {
    std::function<std::optional<std::string>(const std::string& rel)> read;
    std::function<bool(const std::string& rel)> exists;
};

// Reads "<base>.json" and the atlas beside it, "<base>.atlas" (json_path must end in
// ".json"). Every atlas page image must exist beside them; each page's path is then
// the folder of the JSON file followed by the page name.
LoadResult load_skeleton_files(const std::string& json_path, const FileAccess& files);

// A skeleton with one bone and nothing to draw, for instances whose file failed to load.
std::shared_ptr<const SkeletonData> fake_skeleton_data();

}  // namespace eng::skel
