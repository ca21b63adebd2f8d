#pragma once
// PNG files <-> images, through libspng.
#include <optional>
#include <string>

#include "engine/core/image.h"

namespace eng::gfx {

// The decoded picture, or nothing with the reason in `error` (when given).
std::optional<Image> read_png(const std::string& path, std::string* error = nullptr);

// A PNG file read into memory, its pixels not yet decoded: its header, and
// every chunk whole and of the right checksum up to the end chunk, so that a
// damaged or cut-off file is known as such before its pixels are needed.
struct PngFile {
    std::string bytes;
    int width = 0, height = 0;
};
// Pictures over 8192 a side or of more than 64 million pixels are refused.
std::optional<PngFile> read_png_file(const std::string& path, std::string* error = nullptr);
// The same checks on bytes already in memory.
std::optional<PngFile> png_file_of(std::string bytes, std::string* error = nullptr);

// Decodes into width * height * 4 bytes of straight RGBA; false, with the
// reason in `error`, when the compressed pixels are bad after all.
bool decode_png(const PngFile& file, std::uint8_t* rgba, std::string* error = nullptr);

// The PNG bytes of an image, nothing for an empty or inconsistent one. Rows
// are stored without filters: the files grow little and decode several
// times faster, which is what loading a room waits for.
std::optional<std::string> encode_png(const Image& image);

// Writes atomically (temporary file, then rename) into a folder that exists.
// False on failure, and when `path` is a folder, a device or a FIFO.
bool write_png(const Image& image, const std::string& path);

}  // namespace eng::gfx
