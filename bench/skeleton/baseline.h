#pragma once
// The skeleton loader of commit a34de3c, built beside this tree's for the
// loading benchmark (see CMakeLists.txt): loading from memory, and the poses
// of pose_samples.h.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "stepper.h"

namespace baseline {

inline constexpr const char* commit = "a34de3c";
bool load(std::string_view json, std::string_view atlas);
std::optional<std::vector<float>> sample(std::string_view json, std::string_view atlas);
std::unique_ptr<bench::Stepper> stepper(std::string_view json, std::string_view atlas);

}  // namespace baseline
