#pragma once
// PNG files <-> images, through libspng.
#include <optional>
#include <string>

#include "engine/core/image.h"

namespace eng::gfx {

// The decoded picture, or nothing with the reason in `error` (when given).
std::optional<Image> read_png(const std::string& path, std::string* error = nullptr);

// The PNG bytes of an image, nothing for an empty or inconsistent one. Rows
// are stored without filters: the files grow little and decode several
// times faster, which is what loading a room waits for.
std::optional<std::string> encode_png(const Image& image);

// Writes atomically (temporary file, then rename). False on failure.
bool write_png(const Image& image, const std::string& path);

}  // namespace eng::gfx
