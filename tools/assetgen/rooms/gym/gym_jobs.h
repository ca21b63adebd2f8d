#pragma once
// The gym's jobs, which its registration gives the catalog.
#include <vector>

#include "tools/assetgen/job_runner.h"

namespace assetgen::art {

void add_gym_jobs(std::vector<Job>& jobs);        // burrow_land/gym/: backdrop, skeletons, boxes, equipment
void add_gym_sound_jobs(std::vector<Job>& jobs);  // its effects and its loop

}  // namespace assetgen::art
