#pragma once
// The picture-book style shared by every image: one warm palette, rounded
// shapes, soft outlines a few shades darker than the fill, and gentle
// top-to-bottom gradients for depth.
#include <cairo.h>

#include <cstdint>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// amount > 0 mixes towards white, amount < 0 towards a warm dark brown.
Rgb shade(Rgb colour, double amount);
Rgb mix(Rgb a, Rgb b, double t);

namespace palette {
inline constexpr Rgb cream = hex(0xfff3dc);
inline constexpr Rgb butter = hex(0xffd86b);
inline constexpr Rgb honey = hex(0xf5b041);
inline constexpr Rgb apricot = hex(0xf59a5b);
inline constexpr Rgb coral = hex(0xef6f5e);
inline constexpr Rgb rose = hex(0xf4a4b0);
inline constexpr Rgb berry = hex(0xc95b7b);
inline constexpr Rgb lilac = hex(0xb9a3e3);
inline constexpr Rgb sky = hex(0x8fd3f4);
inline constexpr Rgb sky_pale = hex(0xd9f1fb);
inline constexpr Rgb teal = hex(0x56b8b0);
inline constexpr Rgb mint = hex(0xa8e0b5);
inline constexpr Rgb grass = hex(0x7cc45a);
inline constexpr Rgb leaf = hex(0x4f9e45);
inline constexpr Rgb wood = hex(0xc98a4b);
inline constexpr Rgb wood_dark = hex(0x8f5a2e);
inline constexpr Rgb earth = hex(0xb07a4f);
inline constexpr Rgb earth_deep = hex(0x7d5235);
inline constexpr Rgb stone = hex(0xb8b2a7);
inline constexpr Rgb fur = hex(0xf2b26b);
inline constexpr Rgb white = hex(0xfffdf8);
inline constexpr Rgb ink = hex(0x4a2f22);  // the darkest tone: eyes, deep shadows
}  // namespace palette

void set_colour(cairo_t* cr, Rgb colour, double alpha = 1.0);

// Path builders: they add to the current path and draw nothing.
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A circle as its own sub-path, so that several circles in one path stay apart.
void circle(cairo_t* cr, double cx, double cy, double r);
// A five-pointed star, point up, as a new path: its points at `outer` from
// the centre, the corners between them at `inner`.
void star(cairo_t* cr, double cx, double cy, double outer, double inner);

// Strokes the current path in `colour`, `width` wide, with round ends; consumes the path.
void stroke(cairo_t* cr, Rgb colour, double width, double alpha = 1.0);
// The same as a cord: `colour` inside an edge a few shades darker.
void stroke_cord(cairo_t* cr, Rgb colour, double width);

// Fills the current path with `fill` (lighter at the top, darker at the bottom)
// and strokes it with a soft outline a few shades darker; consumes the path.
void paint_soft(cairo_t* cr, Rgb fill, double outline = 3.0);
// The same without a gradient, for small details.
void paint_flat(cairo_t* cr, Rgb fill, double outline = 0.0);
// Fills the rectangle with a gradient from `top` at its top edge to `bottom` at its bottom edge.
void fill_gradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
// A soft dark pool (a radial fade) under an object, as if cast on the ground.
// Discards the current path.
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

}  // namespace assetgen
