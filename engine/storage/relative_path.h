#pragma once
// Relative paths inside the file area come from game code and from outside
// input (a voice pack index), so a path that could leave the area is refused.
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng::storage {

// The path in normal form when it is safe to resolve below a root: not empty,
// not absolute, no ".." component and no NUL byte. Otherwise nullopt and one
// debug line.
std::optional<std::filesystem::path> safe_relative(std::string_view rel);

}  // namespace eng::storage
