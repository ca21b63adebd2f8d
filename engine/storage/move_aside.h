#pragma once
// A file of the data folder that cannot be used is never deleted: it is
// renamed beside itself under a dated name, "<name>.unusable-YYYYMMDD-HHMMSS"
// ("-2", "-3"... added when that name is taken), so that a later start or a
// person can still try it, and the game starts afresh once instead of
// stumbling over it on every start. A regular file identical to one already
// kept is removed instead: the copy kept holds every byte of it.
#include <filesystem>
#include <optional>
#include <vector>

namespace eng::storage {

// The new path (or that of the identical copy kept before); nullopt (and one
// debug line) when it could not be renamed.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path);

// Everything moved aside from `path`, the latest first.
std::vector<std::filesystem::path> moved_aside(const std::filesystem::path& path);

}  // namespace eng::storage
