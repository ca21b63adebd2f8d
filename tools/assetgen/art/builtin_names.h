#pragma once
// File names of the built-in assets: "builtin/" + the asset's name, and for a
// sprite of several frames "_strip" + the frame count, frames side by side.
#include <string>

namespace assetgen::art {

inline constexpr const char* kBuiltinFolder = "builtin/";

std::string builtin_path(const std::string& name, int frames = 1, const char* extension = ".png");

}  // namespace assetgen::art
