#pragma once
// Our own rasteriser of textured triangles into ARGB8888 pixels, used when no
// accelerated renderer is available (headless runs): SDL's software triangle
// path costs about 30 ns a blended pixel, far too slow for skeleton rooms.
// It follows the rules of the accelerated renderers, so that both give the
// same picture: a pixel is drawn when its centre lies inside the triangle
// (top and left edges included), the texture is sampled at the pixel centre
// (bilinear between the four nearest texels, edges clamped, as a GPU's
// linear filter, or the nearest texel), and colours are combined and rounded
// as a GPU does.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/gfx/damage.h"

namespace eng::gfx {

// Pixels 0xAARRGGBB, rows `pitch` pixels apart: the columns [x0, x0 + w) and
// rows [y0, y0 + h) of a target, all of it when x0 and y0 are 0.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int w = 0;
    int h = 0;
    int pitch = 0;
    int x0 = 0, y0 = 0;
};

constexpr int alpha_tile = 8;

struct PixelImage;

// Of a picture's squares of alpha_tile x alpha_tile pixels, those that show
// something (an alpha above 0) and those that are not wholly opaque (an alpha
// below 255), counted in summed tables: any rectangle of squares is asked in
// four reads.
class AlphaTiles {
public:
    enum Kind { showing, not_opaque };
    // A rectangle [x0, x1) x [y0, y1) of squares.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
        bool operator==(const Box&) const = default;
    };
    bool empty() const { return columns_ == 0; }
    void clear() { *this = AlphaTiles{}; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Squares of the kind in the box, which lies within the picture's.
    std::uint32_t count(Kind kind, const Box& b) const {
        const std::vector<std::uint32_t>& t = kind == showing ? showing_ : not_opaque_;
        const auto at = [&](int x, int y) { return t[static_cast<std::size_t>(y) * (columns_ + 1) + x]; };
        return at(b.x1, b.y1) - at(b.x0, b.y1) - at(b.x1, b.y0) + at(b.x0, b.y0);
    }
    // The smallest box within `b` that holds every square of it that shows something.
    Box showing_within(Box b) const;
    // A box within `b` of wholly opaque squares, as large as a few trims make it.
    Box opaque_within(Box b) const;

private:
    friend void find_alpha_tiles(PixelImage& image);
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> showing_, not_opaque_;
};

// A texture of our rasteriser: straight (not premultiplied) alpha.
struct PixelImage {
    std::vector<std::uint32_t> pixels;
    int w = 0;
    int h = 0;
    // A number that no other picture had, and a new one whenever the pixels
    // change: triangles drawn from equal versions at equal places are equal.
    std::uint64_t version = 0;
    // Where its pixels are transparent and where opaque; empty when not known (a render target).
    AlphaTiles alpha_tiles;
    PixelView view() { return {pixels.data(), w, h, w}; }
    // Its size is known but its pixels are still to come (a picture not yet decoded).
    bool awaiting_pixels() const { return pixels.empty() && w > 0 && h > 0; }
};

// Fills the picture's alpha_tiles from its pixels.
void find_alpha_tiles(PixelImage& image);

// A fresh number for PixelImage::version.
std::uint64_t new_picture_version();

// The equations of SDL's blend modes (and of our screen mode) on the GPU.
enum class RasterBlend { copy, blend, add, multiply, screen };

struct RasterVertex {
    float x = 0, y = 0;  // target pixels
    float u = 0, v = 0;  // 0..1 over the texture
    std::uint32_t argb = 0xFFFFFFFF;
};

// A triangle set up once and then drawn in bands of rows, possibly on several
// threads at once: what a pixel gets never depends on the band.
struct Triangle {
    enum class Tint { none, constant, gouraud, solid };
    // What it was made from: triangles of equal sources draw equal pixels.
    struct Source {
        RasterVertex a, b, c;
        std::uint64_t texture = 0;  // the version of its pixels
        RasterBlend mode = RasterBlend::blend;
        bool operator==(const Source& o) const;
    };
    Source source;
    const std::uint32_t* texels = nullptr;
    int tw = 0, th = 0;
    RasterBlend mode = RasterBlend::blend;
    Tint tint = Tint::none;
    bool smooth = false;                // bilinear sampling
    std::uint32_t colour = 0xFFFFFFFF;  // constant tint, or the source pixel when solid
    int row_begin = 0, row_end = 0;     // pixel rows whose centres it covers
    int col_begin = 0, col_end = 0;     // columns around it, at least those it covers (maybe beyond the target)
    // Vertices sorted from top to bottom and the slopes dx/dy of the long edge
    // (top to bottom) and of the two short ones.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float slope02 = 0, slope01 = 0, slope12 = 0;
    // Texel coordinates and, for gouraud, the channels a, r, g, b as planes
    // value + dx * (x - x0) + dy * (y - y0).
    struct Plane {
        double value = 0, dx = 0, dy = 0;
        double at(double x, double y, double ox, double oy) const { return value + dx * (x - ox) + dy * (y - oy); }
    };
    Plane u, v;
    Plane channel[4];
    // Texel coordinates: a pixel sampled outside `shows` keeps what was under
    // it (when `trims`), one sampled inside `opaque` gets an opaque colour
    // whatever was under it (by `replaces`).
    struct TexelBox {
        static constexpr double far = std::numeric_limits<double>::infinity();
        double u0 = -far, u1 = far, v0 = -far, v1 = far;
    };
    enum class Replaces { nothing, in_box, everything };
    TexelBox shows, opaque;
    double columns_per_u = 0, columns_per_v = 0;  // 1 / u.dx and 1 / v.dx; 0 where they are 0
    bool trims = false;
    Replaces replaces = Replaces::nothing;
};

// False when the triangle covers no pixel centre of a target w x h, or
// when it cannot change any pixel: it blends (or adds) only fully transparent
// texels or colours.
// `smooth`: sampled bilinear, else nearest.
bool setup_triangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const PixelImage& texture,
                    RasterBlend mode, int w, int h, bool smooth, Triangle& out);

// The columns [x0, x1) whose centres the triangle covers in row py of a target w wide.
Interval row_span(const Triangle& t, int py, int w);
// Of those, the columns that the triangle may change (beyond them it samples only transparent texels).
Interval changing_span(const Triangle& t, int py, int w);
// Of its span in row py, columns that it gives an opaque colour whatever lay under them (maybe none).
Interval replacing_within(const Triangle& t, Interval span, int py);

// What the drawing of a band of rows knows of a row of a triangle before drawing it.
struct RowPlan {
    Interval span;      // row_span
    Interval changing;  // the columns of the span that it may change (empty: nothing to draw)
    Interval hidden;    // columns that later triangles replace, whatever it draws there
};

// Of its span in row py, the columns that the triangle may change.
Interval changing_within(const Triangle& t, Interval span, int py);

// Draws the rows [row_from, row_to) of the triangle into the target (as much
// of them as the view holds); with a `clip`, only its pixels, and with a
// plan of each row py in plan[py - row_from], by it, each pixel drawn exactly
// as without them.
void draw_rows(const Triangle& t, const PixelView& target, int row_from, int row_to, const Damage* clip = nullptr,
               const RowPlan* plan = nullptr);

// Adds the pixels the triangle covers in a target w wide.
void add_coverage(const Triangle& t, int w, Damage& out);

// round(x / 255) for 0 <= x <= 255 * 255 (a product of two channels), as a GPU
// rounds to 8 bits.
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

}  // namespace eng::gfx
