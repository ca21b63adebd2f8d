#pragma once
// Outdoor pieces shared by the house and the grown-ups' background.
#include <cairo.h>

#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

void sky(cairo_t* cr, double width, double horizon);
void sun(cairo_t* cr, double cx, double cy, double radius);
void cloud(cairo_t* cr, double cx, double cy, double size);
// A crescent moon: a disc of `radius` with a bite out of its upper right.
void crescent(cairo_t* cr, double cx, double cy, double radius, Rgb fill);
void flower(cairo_t* cr, double x, double ground, double height, Rgb petals);
void tree(cairo_t* cr, double x, double ground, double size);
void bush(cairo_t* cr, double cx, double ground, double size);
// A wavy strip of grass along `ground` from x0 to x1, with a lighter top lip.
void grass_band(cairo_t* cr, double x0, double x1, double ground, double thickness);

}  // namespace assetgen::art
