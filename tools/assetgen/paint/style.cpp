#include "tools/assetgen/paint/style.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr Rgb kDarkTone = hex(0x3b2418);
// Outlines go 35% of the way from the fill towards the dark tone.
constexpr double kOutlineShade = -0.35;
}  // namespace

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The amount is capped at 1 either way, so the result never passes white or the dark tone.
Rgb shade(Rgb colour, double amount) {
    return amount >= 0 ? mix(colour, hex(0xffffff), std::min(amount, 1.0))
                       : mix(colour, kDarkTone, std::min(-amount, 1.0));
}

void set_colour(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is held to half the shorter side: a 40 x 10 box with radius 8 gets 5, and its
    // short ends become half circles.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // With y pointing down the arcs run clockwise from the top right corner; cairo_arc joins each
    // to the one before with a straight side.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scale applies only while the path is built. It is undone before any stroke, so the
    // outline keeps an even width; rx and ry must not be 0, which Cairo rejects as a scale.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    circle(cr, 0, 0, 1);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners stand 36 degrees apart, starting straight up; even ones are points and odd
        // ones the notches between.
        const double a = i * M_PI / 5 - M_PI / 2, r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

void stroke(cairo_t* cr, Rgb colour, double width, double alpha) {
    set_colour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void stroke_cord(cairo_t* cr, Rgb colour, double width) {
    // The first stroke consumes the path, so a copy is kept for the second. The wider stroke below
    // shows as an edge 1 unit wide on each side.
    cairo_path_t* path = cairo_copy_path(cr);
    stroke(cr, shade(colour, kOutlineShade * 0.8), width + 2);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    stroke(cr, colour, width);
}

void paint_soft(cairo_t* cr, Rgb fill, double outline) {
    double x0, y0, x1, y1;
    // The gradient spans the shape's own height: on a shape from y = 30 to 90 the pure fill colour
    // sits at 30 + 0.45 * 60 = 57.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = shade(fill, 0.22), bottom = shade(fill, -0.12);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 0.45, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the pattern, so this one can be dropped before the
    // fill.
    cairo_pattern_destroy(gradient);
    if (outline > 0) {
        // The fill must keep the path, because the outline strokes it afterwards, centred on the
        // edge.
        cairo_fill_preserve(cr);
        set_colour(cr, shade(fill, kOutlineShade));
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void paint_flat(cairo_t* cr, Rgb fill, double outline) {
    set_colour(cr, fill);
    if (outline > 0) {
        cairo_fill_preserve(cr);
        set_colour(cr, shade(fill, kOutlineShade));
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void fill_gradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    // A leftover path would otherwise be filled together with the shadow.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The fade is built as a unit circle and stretched, so it reaches zero alpha right at the
    // ellipse's edge.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* pool = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(pool, 0, kDarkTone.r, kDarkTone.g, kDarkTone.b, alpha);
    cairo_pattern_add_color_stop_rgba(pool, 1, kDarkTone.r, kDarkTone.g, kDarkTone.b, 0);
    cairo_set_source(cr, pool);
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_pattern_destroy(pool);
    cairo_restore(cr);
}

}  // namespace assetgen
