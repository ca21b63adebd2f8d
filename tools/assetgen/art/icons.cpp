// The desktop's icons: the hamster's face at the sizes a desktop asks for,
// installed into the icon theme beside the launcher.
#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/hamster.h"

namespace assetgen::art {

void add_icon_jobs(std::vector<Job>& jobs) {
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        jobs.push_back(
            png_job("icons/burrowland_" + std::to_string(size) + ".png", [size] { return hamster_icon(size); }));
}

}  // namespace assetgen::art
