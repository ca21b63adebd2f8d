// Compiled with a34de3c's engine/skeleton on the include path and its namespace
// renamed (skel -> skel_a34de3c), so that it links beside this tree's.
#include "baseline.h"
#include "pose_samples.h"

namespace baseline {

bool load(std::string_view json, std::string_view atlas) { return eng::skel::samples::load(json, atlas); }

std::optional<std::vector<float>> sample(std::string_view json, std::string_view atlas) {
    return eng::skel::samples::sample(json, atlas);
}

std::unique_ptr<bench::Stepper> stepper(std::string_view json, std::string_view atlas) {
    return eng::skel::samples::stepper(json, atlas);
}

}  // namespace baseline
