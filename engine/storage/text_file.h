#pragma once
// Plain text files of the file area, such as the first-start marker.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/file_area.h"

namespace eng::storage {

// The text of rel (writable root first, then assets); nullopt when missing
// or not a regular file.
std::optional<std::string> read_text(const FileArea& area, std::string_view rel);

// Writes rel into the writable root atomically; false on failure. Anything
// but a regular file in its place is moved aside first.
bool write_text(const FileArea& area, std::string_view rel, std::string_view text);

}  // namespace eng::storage
