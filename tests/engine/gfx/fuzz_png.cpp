// Any bytes as a PNG file: refused, or a picture within the bounds whose
// pixels decode or fail, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto file = eng::gfx::png_file_of(std::string(reinterpret_cast<const char*>(bytes), size));
    if (!file) return 0;
    // The bounds allow 256 MB of pixels; the fuzzer decodes only the small pictures that its inputs can fill.
    const std::size_t pixels = static_cast<std::size_t>(file->width) * static_cast<std::size_t>(file->height);
    if (pixels > (std::size_t{1} << 20)) return 0;
    std::vector<std::uint8_t> rgba(pixels * 4);
    (void)eng::gfx::decode_png(*file, rgba.data());
    return 0;
}
