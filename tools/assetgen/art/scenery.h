#pragma once
// Outdoor pieces shared by the house, the grown-ups' background and the view
// from the gym's window.
#include <cairo.h>

#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

void sky(cairo_t* cr, double width, double horizon);
// The evening's sky at its top and at the horizon; its top is also the dusk
// that settles over what the day lit.
inline constexpr Rgb kNightSky = hex(0x1d2456);
inline constexpr Rgb kNightHorizon = hex(0x5a4f8e);
void sun(cairo_t* cr, double cx, double cy, double radius);
void cloud(cairo_t* cr, double cx, double cy, double size);
// A crescent moon: a disc of `radius` with a bite out of its upper right.
void crescent(cairo_t* cr, double cx, double cy, double radius, Rgb fill);
// The moon of the evening sky: a crescent with a sleeping face, in its glow.
void moon(cairo_t* cr, double cx, double cy, double radius);
// A big twinkly star of the night sky in a glow of its own, its points at `size` from its middle.
void twinkle(cairo_t* cr, double cx, double cy, double size);
// A soft round glow of light, brightest at its middle.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb light, double alpha);
void flower(cairo_t* cr, double x, double ground, double height, Rgb petals);
void tree(cairo_t* cr, double x, double ground, double size);
void bush(cairo_t* cr, double cx, double ground, double size);
// A wavy strip of grass along `ground` from x0 to x1, with a lighter top lip.
void grass_band(cairo_t* cr, double x0, double x1, double ground, double thickness);

}  // namespace assetgen::art
