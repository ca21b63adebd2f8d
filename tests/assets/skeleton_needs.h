#pragma once
// What a loaded skeleton lacks of what the game names.
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_data.h"
#include "tests/assets/asset_tables.h"

namespace asset_check {

// One line per unmet need ("bone hand missing"), in the order of the table row.
std::vector<std::string> unmet_needs(const eng::skel::SkeletonData& data, const Skeleton& need);

}  // namespace asset_check
