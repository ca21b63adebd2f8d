// Writes rendered texts of every script as PNG files for people to look at,
// into text_samples/ in the working folder (CTest runs the test in
// <build>/tests/engine/text).
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/text/text.h"

namespace eng::text {
namespace {

// Turns each row of a sample table into a PNG by way of render and a cairo surface. The single
// test prepares the folder, renders each text, blends it over dark grey and saves it under the
// sample's name. It checks just that the write succeeds and the file isn't tiny; how the text
// looks is left to the eye. A later run reuses the folder and overwrites files of the same name.
std::filesystem::path samples_folder() {
    const std::filesystem::path folder = std::filesystem::current_path() / "text_samples";
    std::filesystem::create_directories(folder);
    return folder;
}

// Drawn over a dark background so that white and blue texts both show.
cairo_status_t write_png(const Image& image, const std::filesystem::path& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards,
    // so that it doesn't work from stale contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // Cairo decides the row length in bytes, so rows are located by its stride, while the
        // source image is tightly packed at four bytes per pixel.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // Blends a channel over grey 40: alpha 0 gives 40, alpha 255 gives c itself, and c =
            // 255 at alpha 128 gives 37720 / 255 = 147.
            const auto over_dark = [a = p[3]](std::uint32_t c) { return (c * a + 40u * (255u - a)) / 255u; };
            // ARGB32 is a native-endian word with alpha on top. Alpha is fully opaque here, so
            // cairo's premultiplied format needs no further scaling.
            row[x] = 0xFF000000u | over_dark(p[0]) << 16 | over_dark(p[1]) << 8 | over_dark(p[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return status;
}

struct Sample {
    // Becomes the file name, so it must be unique or a later sample replaces an earlier one.
    const char* name;
    const char* language;
    const char* text;
    int style;
    int max_width;
};

const Sample kSamples[] = {
    {"en_label", "en", "Are you sure you want to quit?", style_id::label, 500},
    {"en_link", "en", "Privacy policy", style_id::link, 0},
    {"en_year_picker", "en", "Select your year of birth | Cancel", style_id::italic, 0},
    {"en_regular", "en", "Cancel", style_id::regular, 0},
    {"ar", "ar", "هل أعجبتك لعبتنا؟ قيّمها!", style_id::label, 0},
    {"fa", "fa", "آیا بازی ما را دوست داشتید؟", style_id::label, 0},
    {"he", "he", "האם אהבת את המשחק שלנו?", style_id::label, 0},
    {"th", "th", "คุณชอบเกมของเราไหม กิ่ ที่ นี้", style_id::label, 0},
    {"zh", "zh", "你喜欢我们的游戏吗？直", style_id::label, 0},
    {"ja", "ja", "私たちのゲームは気に入りましたか？直", style_id::label, 0},
    {"ko", "ko", "우리 게임이 마음에 드셨나요?", style_id::label, 0},
    {"vi", "vi", "Bạn có thích trò chơi của chúng tôi không?", style_id::label, 300},
    {"no_font", "en", "\xEE\x80\x80\xEE\x80\x81 OK", style_id::label, 0},
};

TEST(Samples, WritesAPngOfEveryScript) {
    const std::filesystem::path folder = samples_folder();
    for (const Sample& s : kSamples) {
        const TextStyle style{.size_px = 32, .flags = s.style, .colour_bgr = 14651441};
        const std::filesystem::path path = folder / (std::string(s.name) + ".png");
        // EXPECT lets the loop carry on after a failed write, so the other samples still come out.
        EXPECT_EQ(write_png(render(s.text, style, s.max_width, s.language), path), CAIRO_STATUS_SUCCESS) << path;
        EXPECT_GT(std::filesystem::file_size(path), 100u) << path;
    }
}

}  // namespace
}  // namespace eng::text
