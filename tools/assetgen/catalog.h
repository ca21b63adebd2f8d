#pragma once
// The complete list of jobs that make the asset folder.
#include <vector>

#include "tools/assetgen/job_runner.h"

namespace assetgen {

std::vector<Job> all_jobs();

}  // namespace assetgen
