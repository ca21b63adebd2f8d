// The garage: its 29 piece skeletons and its hamster.
#include "tools/assetgen/rooms/garage/garage.h"

#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/rooms/garage/garage_art.h"

namespace assetgen::art {

// Builds no skeleton itself: each job pairs an output path with a closure that makes the skeleton
// and writes it there.
void add_garage_jobs(std::vector<Job>& jobs) {
    const std::string folder(garage::kFolder);
    for (int piece = 0; piece < garage::kPieceCount; ++piece) {
        const std::string path = folder + game::garage::piece_file_prefix + std::to_string(piece) + ".json";
        // The closure keeps its own copy of the path, as the loop's string is gone when the job
        // runs.
        jobs.push_back({path, [path, piece] { return garage_piece(piece).write(path); }});
    }
    const std::string hamster = folder + game::garage::hamster_file;
    jobs.push_back({hamster, [hamster] { return garage_hamster().write(hamster); }});
}

}  // namespace assetgen::art
