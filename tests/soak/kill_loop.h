#pragma once
// The kill loop: the game started again and again on one data folder and
// killed with SIGKILL at a random moment of its start, most often while it
// saves its records, as a flat battery or a crash would. After every start
// the records must still open, count on and keep every milestone, and after
// every start that ran to its end no temporary file may be left.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soak {

struct KillOptions {
    std::filesystem::path assets;
    std::filesystem::path data;  // the data folder the games share
    std::filesystem::path log;   // what each game printed, overwritten by the next
    int starts = 40;             // stop after this many starts; 0: no limit
    double minutes = 0;          // stop after this much wall time; 0: no limit
    std::uint64_t seed = 1;
};

struct KillResult {
    int starts = 0;
    int kills = 0;      // starts that were killed before they ended
    int run_count = 0;  // the run counter of the records at the end
    std::vector<std::string> faults;
};

KillResult run_kill_loop(const KillOptions& options);

}  // namespace soak
