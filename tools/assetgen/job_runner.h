#pragma once
// Runs the generator's jobs on a pool of threads. Each job is independent and
// returns its files; the results are put together in job order, so the output
// does not depend on which thread finished first.
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/output.h"

namespace assetgen {

struct Job {
    std::string name;  // for error messages
    std::function<OutFiles()> make;
};

// Runs every job on up to `threads` threads (0: one per hardware thread) and
// returns all files sorted by path. A job that throws stops the run with its name.
OutFiles run_jobs(const std::vector<Job>& jobs, unsigned threads = 0);

}  // namespace assetgen
