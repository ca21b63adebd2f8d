/*
 * Makes small pictures with known pixels, reads them back, and judges a drawn picture against a
 * stored PNG. Colours travel as 0xRRGGBBAA numbers, which put() and at() translate to and from the
 * image's bytes. A failed comparison leaves the actual picture in the output directory and names
 * it in the message.
 */
#include "tests/engine/gfx/gfx_test_support.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/gfx/png.h"

namespace eng::gfx::test {
namespace {

// An unset variable reads as empty, since a string cannot be built from a null pointer.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

std::unique_ptr<Renderer> headless(int w, int h) {
    log::set_quiet(true);
    return Renderer::create({.headless = true, .width = w, .height = h, .title = "gfx test", .resizable = false});
}

Image solid(int w, int h, std::uint32_t rgba) {
    Image image{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(image, x, y, rgba);
    return image;
}

// Bytes lie in the order red, green, blue, alpha: 0xC08040B0 is stored as C0, 80, 40, B0. The
// position is not checked, so x and y must lie inside the image.
void put(Image& image, int x, int y, std::uint32_t rgba) {
    std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    p[0] = rgba >> 24;
    p[1] = (rgba >> 16) & 0xFF;
    p[2] = (rgba >> 8) & 0xFF;
    p[3] = rgba & 0xFF;
}

std::uint32_t at(const Image& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    // Widened before the shift: a byte would be promoted to a signed int, which 0xFF << 24 does
    // not fit.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Columns 1 to 14 and rows 1 to 10 are coloured, which makes each quadrant 7 x 5. The four meet at
// (8, 6).
Image quadrant_sprite() {
    Image image = solid(16, 12, 0x00000000);
    for (int y = 1; y < 11; ++y) {
        for (int x = 1; x < 15; ++x) {
            const bool right = x >= 8;
            const bool bottom = y >= 6;
            const std::uint32_t c = bottom ? (right ? 0xFFFFFFFF : 0x0000FFFF) : (right ? 0x00FF00FF : 0xFF0000FF);
            put(image, x, y, c);
        }
    }
    return image;
}

::testing::AssertionResult matches_reference(const Image& actual, const std::string& name, int tolerance) {
    const std::string path = env("BURROW_SOURCE_DIR") + "/tests/engine/gfx/reference/" + name + ".png";
    // In update mode nothing is compared: the picture becomes the new reference and the check
    // succeeds.
    if (env("BURROW_UPDATE_REFERENCES") == "1") {
        if (!write_png(actual, path)) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "updated " << path;
    }
    const auto expected = read_png(path);
    if (!expected) return ::testing::AssertionFailure() << "no reference " << path;
    const std::string dump = temp_dir() + "/" + name + ".actual.png";
    // Sizes must agree before the loop below, which uses one index for both pictures.
    if (expected->width != actual.width || expected->height != actual.height) {
        write_png(actual, dump);
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << " instead of "
                                             << expected->width << "x" << expected->height << "; see " << dump;
    }
    for (size_t i = 0; i < actual.rgba.size(); ++i) {
        if (std::abs(int{actual.rgba[i]} - int{expected->rgba[i]}) > tolerance) {
            write_png(actual, dump);
            // Turns the byte index into a position: at width 64, byte 1030 is pixel 257, so (1,
            // 4), channel 2. The first channel out of tolerance ends the comparison.
            const size_t px = i / 4;
            return ::testing::AssertionFailure()
                   << "pixel (" << px % actual.width << ", " << px / actual.width << ") channel " << i % 4 << " is "
                   << int{actual.rgba[i]} << ", reference " << int{expected->rgba[i]} << "; see " << dump;
        }
    }
    return ::testing::AssertionSuccess();
}

// Creates the directory if needed, so callers can write into the returned path at once. It lies
// under BURROW_BINARY_DIR, or under /tmp when that is unset or empty.
std::string temp_dir() {
    const auto dir =
        std::filesystem::path(env("BURROW_BINARY_DIR").empty() ? "/tmp" : env("BURROW_BINARY_DIR")) / "gfx_test_output";
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace eng::gfx::test
