// Sprites: PNG loading and its failures, bounding boxes and collision masks.
#include <gtest/gtest.h>
#include <malloc.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/png.h"
#include "tests/engine/gfx/gfx_test_support.h"
#include "tests/support/png_header.h"

namespace eng::gfx::test {
namespace {

std::string write_file(const std::string& name, const std::vector<char>& bytes) {
    const std::string path = temp_dir() + "/" + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::vector<char> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the data of the file's first IDAT chunk begins (its length 8 bytes before).
std::size_t idat_data(const std::vector<char>& png) {
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const auto* b = reinterpret_cast<const unsigned char*>(png.data() + at);
        const std::size_t length = std::size_t{b[0]} << 24 | std::size_t{b[1]} << 16 | std::size_t{b[2]} << 8 | b[3];
        if (std::memcmp(b + 4, "IDAT", 4) == 0) return at + 8;
        at += 12 + length;
    }
    return 0;
}

// The PNG with bytes of its compressed pixels changed: with the chunk's
// checksum left as it was, or made right again so that only decoding can tell.
std::vector<char> damaged(std::vector<char> png, bool checksum_made_right) {
    const std::size_t data = idat_data(png);
    const auto* b = reinterpret_cast<const unsigned char*>(png.data() + data - 8);
    const std::size_t length = std::size_t{b[0]} << 24 | std::size_t{b[1]} << 16 | std::size_t{b[2]} << 8 | b[3];
    for (std::size_t i = 2; i < length; i += 3) png[data + i] = static_cast<char>(png[data + i] ^ 0x5A);
    if (checksum_made_right) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(png.data() + data - 4), static_cast<uInt>(length + 4)));
        for (int k = 0; k < 4; ++k) png[data + length + k] = static_cast<char>(crc >> (24 - 8 * k));
    }
    return png;
}

TEST(Png, WriteThenReadGivesTheSamePixels) {
    const Image image = quadrant_sprite();
    const std::string path = temp_dir() + "/roundtrip.png";
    ASSERT_TRUE(write_png(image, path));
    const auto back = read_png(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 16);
    EXPECT_EQ(back->height, 12);
    EXPECT_EQ(back->rgba, image.rgba);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(Png, WritingIntoAMissingFolderFails) {
    EXPECT_FALSE(write_png(quadrant_sprite(), temp_dir() + "/no/such/folder/x.png"));
}

TEST(SpriteLoading, LoadsAStripWithItsFrames) {
    auto r = headless(16, 16);
    ASSERT_NE(r, nullptr);
    const std::string path = temp_dir() + "/strip.png";
    ASSERT_TRUE(write_png(solid(30, 10, 0xFF0000FF), path));
    const int id = r->load_png(path, 3);
    ASSERT_GE(id, 0);
    EXPECT_EQ(r->sprite_width(id), 10);
    EXPECT_EQ(r->sprite_height(id), 10);
    EXPECT_EQ(r->sprite_frames(id), 3);
    EXPECT_EQ(r->sprite_origin_x(id), 0);
}

TEST(SpriteLoading, FailuresGiveNoSpriteAndOneDebugLine) {
    auto r = headless(16, 16);
    ASSERT_NE(r, nullptr);
    const std::string good = temp_dir() + "/good.png";
    ASSERT_TRUE(write_png(quadrant_sprite(), good));
    std::vector<char> bytes = read_file(good);
    const std::vector<char> truncated(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    struct Case {
        const char* name;
        std::string path;
        int frames;
    };
    const Case cases[] = {
        {"missing", temp_dir() + "/does_not_exist.png", 1},
        {"not a PNG", write_file("not_png.png", {'h', 'e', 'l', 'l', 'o', '\n'}), 1},
        {"empty file", write_file("empty.png", {}), 1},
        {"truncated", write_file("truncated.png", truncated), 1},
        {"damaged", write_file("damaged.png", damaged(bytes, false)), 1},
        {"more frames than columns", good, 17},
        {"wider than 8192", write_file("wide.png", testing_support::png_header_only(16384, 16384)), 1},
        {"taller than 8192", write_file("tall.png", testing_support::png_header_only(10, 8193)), 1},
        {"more than 64 million pixels", write_file("many.png", testing_support::png_header_only(8192, 7813)), 1},
    };
    for (const Case& c : cases) {
        log::Capture capture;
        EXPECT_EQ(r->load_png(c.path, c.frames), -1) << c.name;
        EXPECT_EQ(capture.lines().size(), 1u) << c.name;
        EXPECT_EQ(capture.count(c.path), 1) << c.name;
    }
    EXPECT_EQ(r->live_texture_count(), 0);
}

// The largest picture the game takes is refused only when its pixels turn out bad.
TEST(SpriteLoading, PicturesUpTo8192ASideAnd64MillionPixelsAreTaken) {
    auto r = headless(16, 16);
    ASSERT_NE(r, nullptr);
    for (const auto& [w, h] : {std::pair{8192u, 7812u}, std::pair{7812u, 8192u}, std::pair{8192u, 1u}}) {
        const int sprite = r->load_png(write_file("large.png", testing_support::png_header_only(w, h)), 1);
        ASSERT_GE(sprite, 0) << w << " x " << h;
        EXPECT_EQ(r->sprite_width(sprite), static_cast<int>(w));
    }
}

// A file whose chunks are whole but whose pixels cannot be decoded is a
// sprite of its size; it is decoded only when first drawn, and then draws
// nothing and writes one debug line.
TEST(SpriteLoading, PixelsAreDecodedWhenFirstDrawnAndBadOnesDrawNothing) {
    auto r = headless(16, 16);
    ASSERT_NE(r, nullptr);
    r->resize_surface(16, 16);
    r->set_view(0, 0, 16, 16);
    const std::string good = temp_dir() + "/good.png";
    ASSERT_TRUE(write_png(quadrant_sprite(), good));
    const std::string bad = write_file("bad_pixels.png", damaged(read_file(good), true));
    log::Capture capture;
    const int sprite = r->load_png(bad, 1);
    ASSERT_GE(sprite, 0);
    EXPECT_EQ(r->sprite_width(sprite), 16);
    EXPECT_EQ(capture.lines().size(), 0u);
    r->begin_frame();
    r->clear(0x808080);
    r->draw_sprite(sprite, 0, {.x = 0, .y = 0});
    const Image img = r->read_surface_pixels();
    EXPECT_EQ(capture.count(bad), 1);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(at(img, x, y), 0x808080FFu) << x << ", " << y;
}

// Sprites made while a frame's triangles wait for a picture's pixels leave
// that picture where the triangles find it.
TEST(SpriteLoading, SpritesMadeWhileAPictureWaitsForItsPixels) {
    auto r = headless(16, 16);
    ASSERT_NE(r, nullptr);
    r->resize_surface(16, 16);
    r->set_view(0, 0, 16, 16);
    const std::string file = temp_dir() + "/waiting.png";
    ASSERT_TRUE(write_png(quadrant_sprite(), file));
    const int made = r->create_from_image(quadrant_sprite());
    const int loaded = r->load_png(file, 1);
    ASSERT_GE(loaded, 0);
    r->begin_frame();
    r->clear(0x808080);
    r->draw_sprite(made, 0, {});
    const Image expected = r->read_surface_pixels();
    r->begin_frame();
    r->clear(0x808080);
    r->draw_sprite(loaded, 0, {});
    for (int i = 0; i < 200; ++i) r->create_from_image(solid(2, 2, 0xFFFFFFFFu));
    EXPECT_EQ(r->read_surface_pixels().rgba, expected.rgba);
}

TEST(SpriteMask, BoundingBoxIsTheUnionOverFrames) {
    auto r = headless(16, 16);
    ASSERT_NE(r, nullptr);
    Image strip = solid(20, 8, 0x00000000);
    put(strip, 2, 1, 0xFFFFFF01);  // frame 0: barely visible still counts
    put(strip, 3, 6, 0xFFFFFFFF);
    put(strip, 10 + 7, 3, 0xFFFFFFFF);  // frame 1
    const int id = r->create_from_image(strip, 2);
    const BBox b = r->sprite_bbox(id);
    EXPECT_EQ(b.left, 2);
    EXPECT_EQ(b.top, 1);
    EXPECT_EQ(b.right, 7);
    EXPECT_EQ(b.bottom, 6);

    const int empty = r->create_from_image(solid(5, 4, 0x00000000));
    const BBox e = r->sprite_bbox(empty);
    EXPECT_EQ(e.left, 0);
    EXPECT_EQ(e.right, 4);
    EXPECT_EQ(e.bottom, 3);
}

TEST(SpriteMask, HitTestsUseTheBoxUnlessAPreciseMaskIsAsked) {
    auto r = headless(16, 16);
    ASSERT_NE(r, nullptr);
    // A ring: opaque border of a 10 x 10 frame with a transparent middle; frame 1 is full.
    Image strip = solid(20, 10, 0xFFFFFFFF);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x) put(strip, x, y, 0x00000000);
    const int id = r->create_from_image(strip, 2);
    r->set_sprite_origin(id, 5, 5);
    struct Case {
        int frame;
        float lx, ly;
        bool box, precise;
    };
    const Case cases[] = {
        {0, 0, 0, true, false},       // centre: inside the box, in the hole
        {0, -5, -5, true, true},      // top-left pixel
        {0, 4.9f, 4.9f, true, true},  // bottom-right pixel
        {0, 5, 0, false, false},      // just right of the frame
        {0, -5.1f, 0, false, false},  // just left of it
        {1, 0, 0, true, true},        // frame 1 has no hole
        {2, 0, 0, true, false},       // frame numbers wrap
        {-1, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r->point_in_sprite(id, c.frame, c.lx, c.ly), c.box) << c.frame << " " << c.lx << "," << c.ly;
    }
    r->enable_precise_mask(id);
    for (const Case& c : cases) {
        EXPECT_EQ(r->point_in_sprite(id, c.frame, c.lx, c.ly), c.precise) << c.frame << " " << c.lx << "," << c.ly;
    }
    EXPECT_FALSE(r->point_in_sprite(-1, 0, 0, 0));
}

// A long session loads every room's pictures again and again: a freed
// sprite gives back all its memory, its place in the table too, while its id
// never comes back for a new sprite.
TEST(SpriteLoading, FreedSpritesLeaveNothingBehind) {
#ifdef BURROW_ASAN
    GTEST_SKIP() << "the sanitizer's allocator keeps its own accounts";
#endif
    auto r = headless(8, 8);
    ASSERT_NE(r, nullptr);
    const Image picture = solid(2, 2, 0xFF0000FF);
    const auto load_and_free = [&](int times) {
        int last = -1;
        for (int i = 0; i < times; ++i) {
            const int id = r->create_from_image(picture);
            EXPECT_GT(id, last);
            last = id;
            r->free_sprite(id);
        }
    };
    load_and_free(100);
    const std::size_t before = mallinfo2().uordblks;
    load_and_free(20000);
    EXPECT_LT(mallinfo2().uordblks, before + 64 * 1024);
    EXPECT_EQ(r->live_texture_count(), 0);
}

}  // namespace
}  // namespace eng::gfx::test
