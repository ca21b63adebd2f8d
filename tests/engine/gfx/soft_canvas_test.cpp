// Frames drawn again only where they changed: every frame must give exactly
// the pixels of a whole redraw, and pixels that nothing changed are not
// touched (a poison colour written between two flushes survives there).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/gfx/soft_canvas.h"

namespace eng::gfx::test {
namespace {

// Queues textured quads on a SoftCanvas, flushes them into plain pixel buffers and compares those
// with a reference or with the poison colour. A Scene queues an opaque backdrop over the whole
// target and then its pieces in order; the flush that follows does the writing. Tests of partial
// redraws pass the same Retained to each flush of a target, since that is what links one frame to
// the next. References come from flushes without one. Textures are read at the flush, so they must
// stay alive and in place until then.
constexpr std::uint32_t kPoison = 0x12345678u;

// A gradient of w x h whose alpha at (x, y) is alpha(x, y).
template <typename Alpha>
PixelImage painted(int w, int h, Alpha alpha) {
    PixelImage p;
    p.w = w;
    p.h = h;
    p.version = new_picture_version();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            p.pixels.push_back(alpha(x, y) << 24 | static_cast<std::uint32_t>(x * 255 / w) << 16 |
                               static_cast<std::uint32_t>(y * 255 / h) << 8 | 0x60u);
        }
    }
    return p;
}

PixelImage picture(int w, int h, bool translucent) {
    return painted(
        w, h, [&](int x, int y) { return translucent ? static_cast<std::uint32_t>((x * 37 + y * 11) % 256) : 255u; });
}

// A picture with a transparent margin around an opaque middle and an edge
// between them that fades (a drawn piece of furniture): its alpha tiles known.
PixelImage framed(int w, int h, int margin) {
    PixelImage p = painted(w, h, [&](int x, int y) {
        const int inside = std::min({x - margin, y - margin, w - 1 - margin - x, h - 1 - margin - y});
        return inside < 0 ? 0u : inside < 3 ? 80u * static_cast<std::uint32_t>(inside + 1) : 255u;
    });
    find_alpha_tiles(p);
    return p;
}

PixelImage target(int w, int h) {
    PixelImage t;
    t.w = w;
    t.h = h;
    // Widening w before the multiplication keeps the product out of int range limits. The zeros
    // are transparent black, which the test of blended frames relies on for pixels outside its
    // quad.
    t.pixels.assign(static_cast<std::size_t>(w) * h, 0);
    t.version = new_picture_version();
    return t;
}

// A quad of the texture, turned and scaled about its centre, in one tint or one colour a corner.
struct Piece {
    // Borrowed, and usually a member of the Scene that holds the piece. Copying a Scene would
    // leave the copy's pieces pointing at the first one's pictures.
    const PixelImage* texture = nullptr;
    float cx = 0, cy = 0, half_w = 4, half_h = 4, angle = 0;
    std::uint32_t argb[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    RasterBlend mode = RasterBlend::blend;
};

// Turns each corner offset by the angle and then adds the centre, so half_w and half_h are
// measured before turning. With centre (20, 20), halves 9 and 6 and angle 0 the quad spans 11 to
// 29 by 14 to 26. The result is the canvas's own answer.
bool draw(SoftCanvas& canvas, const Piece& p, int w, int h) {
    const float c = std::cos(p.angle), s = std::sin(p.angle);
    const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    RasterVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const float lx = corners[i][0] * p.half_w, ly = corners[i][1] * p.half_h;
        v[i] = {p.cx + lx * c - ly * s, p.cy + lx * s + ly * c, corners[i][2], corners[i][3], p.argb[i]};
    }
    // Both triangles use the diagonal from corner 0 to corner 2; argb follows the same corner
    // order, from top left by way of top right.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    return canvas.draw(*p.texture, v, 4, idx, 6, p.mode, w, h);
}

// A copy of the whole texture over [x0, x1) x [y0, y1).
void copy_rect(SoftCanvas& canvas, const PixelImage& texture, float x0, float y0, float x1, float y1, int w, int h,
               RasterBlend mode = RasterBlend::copy, std::uint32_t argb = 0xFFFFFFFFu) {
    const RasterVertex v[4] = {{x0, y0, 0, 0, argb}, {x1, y0, 1, 0, argb}, {x1, y1, 1, 1, argb}, {x0, y1, 0, 1, argb}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    canvas.draw(texture, v, 4, idx, 6, mode, w, h);
}

struct Scene {
    PixelImage backdrop = picture(97, 61, false);
    PixelImage sprite = picture(13, 9, true);
    PixelImage furniture = framed(60, 44, 9);
    std::vector<Piece> pieces;
    int w, h;

    Scene(int w_, int h_) : w(w_), h(h_) {}
    void draw_into(SoftCanvas& canvas) const {
        copy_rect(canvas, backdrop, 0, 0, static_cast<float>(w), static_cast<float>(h), w, h);
        for (const Piece& p : pieces) draw(canvas, p, w, h);
    }
};

// Walks the length of a only, so b must hold at least as many pixels.
std::size_t differing(const PixelImage& a, const PixelImage& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

// Changes pixels only: version and Retained stay as they were, so the canvas is not told, and a
// pixel it leaves alone keeps the poison.
void poison(PixelImage& p) { std::fill(p.pixels.begin(), p.pixels.end(), kPoison); }

TEST(FrameSavings, AnUnchangedFrameIsNotDrawnAgain) {
    Scene scene(80, 50);
    scene.pieces.push_back({&scene.sprite, 20, 20, 9, 6, 0.4f});
    Workers threads(1);
    SoftCanvas canvas(threads);
    PixelImage out = target(80, 50);
    Retained memory;
    scene.draw_into(canvas);
    canvas.flush(out.view(), &memory, &out);
    poison(out);
    scene.draw_into(canvas);
    canvas.flush(out.view(), &memory, &out);
    for (const std::uint32_t p : out.pixels) ASSERT_EQ(p, kPoison);
}

// A frame of the scene, the target poisoned, and a frame with the first
// piece moved to cx, drawn only where it changed; the reference that frame drawn whole.
void move_first_piece(Scene& scene, float cx, PixelImage& out, PixelImage& reference) {
    Workers threads(2);
    SoftCanvas canvas(threads), whole(threads, {.redraw_all = true});
    Retained memory;
    scene.draw_into(canvas);
    canvas.flush(out.view(), &memory, &out);
    poison(out);
    scene.pieces[0].cx = cx;
    scene.draw_into(canvas);
    canvas.flush(out.view(), &memory, &out);
    scene.draw_into(whole);
    whole.flush(reference.view());
}

TEST(FrameSavings, AMovedPieceIsDrawnAgainWhereItWasAndWhereItIsOnly) {
    Scene scene(120, 60);
    scene.pieces.push_back({&scene.sprite, 20, 30, 8, 8, 0.3f});
    scene.pieces.push_back({&scene.sprite, 60, 30, 30, 20, 0});  // under the moved one's new place
    PixelImage out = target(120, 60), reference = target(120, 60);
    move_first_piece(scene, 70, out, reference);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 120; ++x) {
            const std::uint32_t p = out.pixels[static_cast<std::size_t>(y) * 120 + x];
            const bool near_old = std::abs(x - 20) < 14 && std::abs(y - 30) < 14;
            const bool near_new = std::abs(x - 70) < 14 && std::abs(y - 30) < 14;
            if (near_old || near_new) {
                if ((std::abs(x - 20) < 4 || std::abs(x - 70) < 4) && std::abs(y - 30) < 5) {
                    ASSERT_EQ(p, reference.pixels[static_cast<std::size_t>(y) * 120 + x]) << x << ", " << y;
                }
            } else {
                ASSERT_EQ(p, kPoison) << "drawn again far from the piece, at " << x << ", " << y;
            }
        }
    }
}

// Where a piece's picture is transparent, it changes nothing, moving or
// not: a piece with wide transparent margins is drawn again where its middle
// was and is, not where its margins were.
TEST(FrameSavings, APieceIsDrawnAgainWhereItShowsOnly) {
    Scene scene(200, 120);
    scene.furniture = framed(60, 44, 12);
    scene.pieces.push_back({&scene.furniture, 60, 60, 30, 22, 0});  // a pixel a texel
    PixelImage out = target(200, 120), reference = target(200, 120);
    move_first_piece(scene, 64, out, reference);
    // Not the outer 3 pixels of the margins, a tile of alpha and a few pixels for rounding from what shows.
    const auto in_middle = [](int x, int y, int cx) { return std::abs(x - cx) < 30 - 3 && std::abs(y - 60) < 22 - 3; };
    std::size_t drawn = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * 200 + x;
            if (out.pixels[i] == kPoison) continue;
            ++drawn;
            ASSERT_EQ(out.pixels[i], reference.pixels[i]) << x << ", " << y;
            ASSERT_TRUE(in_middle(x, y, 60) || in_middle(x, y, 64))
                << "drawn again under a transparent margin, at " << x << ", " << y;
        }
    }
    EXPECT_GT(drawn, 0u);
}

TEST(FrameSavings, AFrameThatDoesNotStartWithACopyOverEverythingIsDrawnWhole) {
    // Blended onto what the target showed: the same triangles again darken it again.
    PixelImage shade = picture(4, 4, true);
    Workers threads(1);
    SoftCanvas canvas(threads);
    PixelImage out = target(40, 30);
    Retained memory;
    const auto frame = [&] {
        copy_rect(canvas, shade, 5, 5, 30, 20, 40, 30, RasterBlend::blend, 0x80FFFFFFu);
        canvas.flush(out.view(), &memory, &out);
    };
    frame();
    // A copy, because the next frame draws into the same buffer.
    const std::vector<std::uint32_t> once = out.pixels;
    frame();
    EXPECT_NE(once, out.pixels);
    EXPECT_EQ(out.pixels[0], 0u);  // outside stays as it was
}

// Random scenes changing from frame to frame in every way a room changes:
// pieces moving, turning, changing tint or blend mode, appearing, vanishing
// and changing places in the drawing order; the surface then copied into a
// window, centred on margins, once plainly and once stretched and
// translucent; textures filtered and not; the first pieces often still for
// a while (kept as a layer under the others).
// With `furniture`, also pieces with transparent margins and opaque middles
// that hide what lies under them, moving over each other.
struct EveryFrameKind {
    bool smooth, furniture;
};
class EveryFrame : public ::testing::TestWithParam<EveryFrameKind> {};

TEST_P(EveryFrame, EqualsAWholeRedraw) {
    const bool smooth = GetParam().smooth;
    constexpr int kW = 150, kH = 100;
    constexpr int kWinW = 170, kWinH = 130;
    Scene scene(kW, kH);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    const RasterBlend modes[] = {RasterBlend::blend, RasterBlend::add, RasterBlend::multiply, RasterBlend::screen,
                                 RasterBlend::copy};
    const auto new_piece = [&] {
        Piece p;
        p.texture = unit(random) < 0.8f ? &scene.sprite : &scene.backdrop;
        p.cx = unit(random) * kW;
        p.cy = unit(random) * kH;
        p.half_w = 2 + unit(random) * 25;
        p.half_h = 2 + unit(random) * 25;
        p.angle = unit(random) < 0.5f ? 0 : unit(random) * 6.3f;
        const bool gouraud = unit(random) < 0.3f;
        for (auto& c : p.argb)
            c = gouraud ? static_cast<std::uint32_t>(random()) | 0x40000000u
                        : (unit(random) < 0.5f ? 0xFFFFFFFFu : 0xC0FF8040u);
        p.mode = modes[random() % 5];
        if (GetParam().furniture && unit(random) < 0.6f) {
            // Mostly plain and blended, so that its middle hides what lies under it.
            p.texture = &scene.furniture;
            p.half_w = 10 + unit(random) * 40;
            p.half_h = 10 + unit(random) * 30;
            if (unit(random) < 0.8f) {
                p.mode = RasterBlend::blend;
                std::fill(std::begin(p.argb), std::end(p.argb), 0xFFFFFFFFu);
            }
        }
        return p;
    };
    for (int i = 0; i < (GetParam().furniture ? 20 : 12); ++i) scene.pieces.push_back(new_piece());

    Workers threads(3);
    SoftCanvas canvas(threads, {.smooth = smooth}), whole(threads, {.smooth = smooth, .redraw_all = true});
    PixelImage surface = target(kW, kH), window = target(kWinW, kWinH);
    PixelImage ref_surface = target(kW, kH), ref_window = target(kWinW, kWinH);
    Retained surface_memory, window_memory;
    PixelImage black = picture(1, 1, false);
    black.pixels[0] = 0xFF000000u;
    for (int frame = 0; frame < 120; ++frame) {
        for (std::size_t i = 0; i < scene.pieces.size(); ++i) {
            Piece& p = scene.pieces[i];
            // The first pieces move seldom, so that the still beginning becomes a layer and is left again.
            const float r = unit(random) / (i < 6 ? 0.05f : 1.0f);
            if (r < 0.15f)
                p.cx += unit(random) * 6 - 3;
            else if (r < 0.2f)
                p.angle += 0.1f;
            else if (r < 0.23f)
                p.argb[0] ^= 0x00FF0000u;
            else if (r < 0.25f)
                p.mode = modes[random() % 5];
        }
        if (unit(random) < 0.2f)
            scene.pieces.insert(scene.pieces.begin() + random() % scene.pieces.size(), new_piece());
        if (unit(random) < 0.2f && scene.pieces.size() > 2)
            scene.pieces.erase(scene.pieces.begin() + random() % scene.pieces.size());
        if (unit(random) < 0.1f) std::swap(scene.pieces[random() % scene.pieces.size()], scene.pieces.back());
        const bool stretched = frame % 30 >= 20;

        const auto draw_frame = [&](SoftCanvas& c, PixelImage& surf, PixelImage& win, Retained* sm, Retained* wm) {
            scene.draw_into(c);
            c.flush(surf.view(), sm, &surf);
            copy_rect(c, black, 0, 0, kWinW, kWinH, kWinW, kWinH);
            if (stretched)
                copy_rect(c, surf, 3.3f, 2.7f, 3.3f + kW * 1.1f, 2.7f + kH * 1.2f, kWinW, kWinH, RasterBlend::blend,
                          0xB0FFFFFFu);
            else
                copy_rect(c, surf, 10, 15, 10 + kW, 15 + kH, kWinW, kWinH);
            c.flush(win.view(), wm, nullptr, sm);
        };
        draw_frame(canvas, surface, window, &surface_memory, &window_memory);
        draw_frame(whole, ref_surface, ref_window, nullptr, nullptr);
        ASSERT_EQ(differing(surface, ref_surface), 0u) << "surface, frame " << frame;
        ASSERT_EQ(differing(window, ref_window), 0u) << "window, frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameSavings, EveryFrame,
                         ::testing::Values(EveryFrameKind{false, false}, EveryFrameKind{true, false},
                                           EveryFrameKind{false, true}, EveryFrameKind{true, true}),
                         [](const auto& info) {
                             return std::string(info.param.smooth ? "Smooth" : "Nearest") +
                                    (info.param.furniture ? "WithFurniture" : "");
                         });

// A small piece going round over a still backdrop for a while: every frame is
// a whole redraw's, and the picture kept of what stays still holds the tiles
// under the piece's way only, not the whole target.
TEST(FrameSavings, TheStillPictureIsKeptWhereThePiecesMoveOnly) {
    constexpr int kW = 640, kH = 384;
    Scene scene(kW, kH);
    scene.pieces.push_back({&scene.sprite, 100, 100, 60, 40, 0.2f});  // still, large
    scene.pieces.push_back({&scene.sprite, 300, 200, 6, 6, 0});       // moving, small
    Workers threads(2);
    SoftCanvas canvas(threads), whole(threads, {.redraw_all = true});
    PixelImage out = target(kW, kH), reference = target(kW, kH);
    Retained memory;
    for (int frame = 0; frame < 40; ++frame) {
        scene.pieces[1].cx = 300 + 40 * std::cos(frame * 0.3f);
        scene.pieces[1].cy = 200 + 40 * std::sin(frame * 0.3f);
        scene.draw_into(canvas);
        canvas.flush(out.view(), &memory, &out);
        scene.draw_into(whole);
        whole.flush(reference.view());
        ASSERT_EQ(differing(out, reference), 0u) << "frame " << frame;
    }
    EXPECT_GT(memory.layer_pixels(), 0u);
    EXPECT_LE(memory.layer_pixels(), 9u * 64 * 64) << "the tiles round the piece's circle";
}

TEST(FrameSavings, AWindowCopiesOnlyWhatChangedInTheSurface) {
    Scene scene(100, 60);
    scene.pieces.push_back({&scene.sprite, 20, 20, 6, 6, 0});
    Workers threads(1);
    SoftCanvas canvas(threads);
    PixelImage surface = target(100, 60), window = target(100, 60);
    Retained surface_memory, window_memory;
    const auto frame = [&] {
        scene.draw_into(canvas);
        canvas.flush(surface.view(), &surface_memory, &surface);
        copy_rect(canvas, surface, 0, 0, 100, 60, 100, 60);
        canvas.flush(window.view(), &window_memory, nullptr, &surface_memory);
    };
    frame();
    // Only the window is poisoned; the surface must stay intact to serve as the reference below.
    poison(window);
    scene.pieces[0].cx = 24;
    frame();
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * 100 + x;
            // Moving from 20 to 24 with halves of 6 touches columns 14 to 30 and rows 14 to 26,
            // which is 8 and 6 pixels around (22, 20). The limits of 12 and 10 add 4 pixels of
            // slack.
            if (std::abs(x - 22) > 12 || std::abs(y - 20) > 10) {
                ASSERT_EQ(window.pixels[i], kPoison) << x << ", " << y;
            } else if (std::abs(x - 22) < 6 && std::abs(y - 20) < 5) {
                ASSERT_EQ(window.pixels[i], surface.pixels[i]) << x << ", " << y;
            }
        }
    }
}

// A picture whose pixels come only after its triangles were queued (decoded
// at the flush) draws exactly as one that had them; one that never gets them
// draws nothing.
TEST(FrameSavings, TrianglesWaitForTheirTexturesPixels) {
    Scene scene(60, 40);
    scene.pieces.push_back({&scene.sprite, 20, 20, 9, 6, 0.4f});
    scene.pieces.push_back({&scene.sprite, 40, 15, 5, 9, 1.1f});
    Workers threads(1);
    SoftCanvas canvas(threads);
    PixelImage ready = target(60, 40), waited = target(60, 40), never = target(60, 40), backdrop = target(60, 40);
    scene.draw_into(canvas);
    canvas.flush(ready.view());
    copy_rect(canvas, scene.backdrop, 0, 0, 60, 40, 60, 40);
    canvas.flush(backdrop.view());

    // Kept aside with its version, so that the pixels put back later belong to the same picture.
    const PixelImage decoded = scene.sprite;
    scene.sprite.pixels.clear();
    scene.sprite.alpha_tiles.clear();
    ASSERT_TRUE(scene.sprite.awaiting_pixels());
    copy_rect(canvas, scene.backdrop, 0, 0, 60, 40, 60, 40);
    for (const Piece& p : scene.pieces) EXPECT_TRUE(draw(canvas, p, 60, 40));
    // Assigned into the same object, because the queued triangles refer to scene.sprite by
    // address.
    scene.sprite = decoded;
    canvas.flush(waited.view());
    EXPECT_EQ(differing(ready, waited), 0u);

    // This time the pixels stay away through the flush, so only the backdrop may appear.
    scene.sprite.pixels.clear();
    scene.draw_into(canvas);
    canvas.flush(never.view());
    EXPECT_EQ(differing(backdrop, never), 0u);
}

}  // namespace
}  // namespace eng::gfx::test
