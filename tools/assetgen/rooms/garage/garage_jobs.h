#pragma once
// The garage's jobs, which its registration gives the catalog.
#include <vector>

#include "tools/assetgen/job_runner.h"

namespace assetgen::art {

void add_garage_jobs(std::vector<Job>& jobs);        // burrow_land/garage/: the 29 pieces and the hamster
void add_garage_sound_jobs(std::vector<Job>& jobs);  // its effects and its loop

}  // namespace assetgen::art
