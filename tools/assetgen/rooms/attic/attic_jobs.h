#pragma once
// The attic's jobs, which its registration gives the catalog.
#include <vector>

#include "tools/assetgen/job_runner.h"

namespace assetgen::art {

void add_attic_jobs(std::vector<Job>& jobs);        // burrow_land/attic/: pieces, items, boxes, hamster
void add_attic_sound_jobs(std::vector<Job>& jobs);  // its effects and loop

}  // namespace assetgen::art
