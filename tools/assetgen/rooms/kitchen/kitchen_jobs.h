#pragma once
// The kitchen's jobs, which its registration gives the catalog.
#include <vector>

#include "tools/assetgen/job_runner.h"

namespace assetgen::art {

void add_kitchen_jobs(std::vector<Job>& jobs);        // burrow_land/kitchen/: backdrop, skeletons, foods
void add_kitchen_sound_jobs(std::vector<Job>& jobs);  // its effects

}  // namespace assetgen::art
