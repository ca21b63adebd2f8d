#include "tools/assetgen/art/scenery.h"

#include <cmath>

namespace assetgen::art {

void sky(cairo_t* cr, double width, double horizon) {
    fill_gradient(cr, 0, 0, width, horizon, shade(palette::sky, -0.05), palette::sky_pale);
}

void sun(cairo_t* cr, double cx, double cy, double radius) {
    // The glow starts at 0.8 of the radius, under the disc painted later, and fades to nothing at
    // 2.4, exactly where the filled circle ends, so no rim shows.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, radius * 0.8, cx, cy, radius * 2.4);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, glow);
    circle(cr, cx, cy, radius * 2.4);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // Twelve rays, 30 degrees apart, run from 1.25 to 1.6 radii. Each begins with its own move, so
    // a single stroke draws them all without joining them.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * radius * 1.25, cy + std::sin(a) * radius * 1.25);
        cairo_line_to(cr, cx + std::cos(a) * radius * 1.6, cy + std::sin(a) * radius * 1.6);
    }
    set_colour(cr, palette::butter, 0.9);
    cairo_set_line_width(cr, radius * 0.16);
    cairo_stroke(cr);
    circle(cr, cx, cy, radius);
    paint_soft(cr, palette::butter, radius * 0.08);
    // A sleepy smile: the sun is a friend, too.
    set_colour(cr, shade(palette::honey, -0.3));
    cairo_set_line_width(cr, radius * 0.08);
    // Angles grow clockwise on screen because y points down: 1.1 to 1.9 pi passes over the top and
    // gives an arched, closed eye, while the mouth's 0.2 to 0.8 pi passes through the bottom and
    // gives a smile. Stroking after each arc clears the path, or a line would join one arc to the
    // next.
    cairo_arc(cr, cx - radius * 0.35, cy - radius * 0.05, radius * 0.14, M_PI * 1.1, M_PI * 1.9);
    cairo_stroke(cr);
    cairo_arc(cr, cx + radius * 0.35, cy - radius * 0.05, radius * 0.14, M_PI * 1.1, M_PI * 1.9);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy + radius * 0.2, radius * 0.3, M_PI * 0.2, M_PI * 0.8);
    cairo_stroke(cr);
    ellipse(cr, cx - radius * 0.55, cy + radius * 0.28, radius * 0.16, radius * 0.1);
    ellipse(cr, cx + radius * 0.55, cy + radius * 0.28, radius * 0.16, radius * 0.1);
    set_colour(cr, palette::coral, 0.45);
    cairo_fill(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double size) {
    // Offset x, offset y and radius of each puff, as fractions of `size`. At size 100 the cloud
    // reaches 87 to the left and 86 to the right of its centre, 54 above it and 49 below.
    const double puffs[][3] = {
        {-0.55, 0.1, 0.32}, {-0.2, -0.12, 0.42}, {0.25, -0.05, 0.38}, {0.58, 0.12, 0.28}, {0.0, 0.15, 0.34}};
    for (const auto& p : puffs) circle(cr, cx + p[0] * size, cy + p[1] * size, p[2] * size);
    // The winding rule fills the overlapping circles as one shape; the even-odd rule would leave
    // holes where two of them overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_colour(cr, shade(palette::sky, -0.1), 0.35);
    cairo_save(cr);
    cairo_translate(cr, 0, size * 0.05);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    for (const auto& p : puffs) circle(cr, cx + p[0] * size, cy + p[1] * size, p[2] * size);
    paint_soft(cr, palette::white, 0);
}

void crescent(cairo_t* cr, double cx, double cy, double radius, Rgb fill) {
    cairo_save(cr);
    cairo_push_group(cr);
    circle(cr, cx, cy, radius);
    paint_soft(cr, fill, std::max(2.0, radius * 0.06));
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    circle(cr, cx + radius * 0.55, cy - radius * 0.3, radius * 0.85);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void moon(cairo_t* cr, double cx, double cy, double r) {
    glow(cr, cx, cy, r * 2.6, hex(0xfff4c8), 0.4);
    crescent(cr, cx, cy, r, hex(0xfff1b8));
    // A closed eye and a little smile on the lit side.
    set_colour(cr, shade(palette::honey, -0.35));
    cairo_set_line_width(cr, r * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx - r * 0.5, cy - r * 0.05, r * 0.14, M_PI * 0.1, M_PI * 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.42, cy + r * 0.35, r * 0.16, M_PI * 0.2, M_PI * 0.8);
    cairo_stroke(cr);
    ellipse(cr, cx - r * 0.72, cy + r * 0.25, r * 0.1, r * 0.06);
    set_colour(cr, palette::coral, 0.45);
    cairo_fill(cr);
}

void twinkle(cairo_t* cr, double cx, double cy, double size) {
    glow(cr, cx, cy, size * 2.2, palette::butter, 0.35);
    star(cr, cx, cy, size, size * 0.45);
    paint_soft(cr, palette::butter, 1.5);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb light, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, light.r, light.g, light.b, 0);
    cairo_set_source(cr, g);
    circle(cr, cx, cy, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void flower(cairo_t* cr, double x, double ground, double height, Rgb petals) {
    // `r` sets both the distance of the petals from the head and their size. A flower of height
    // 100 has r 16, and its top petal reaches about 130 above the ground, so leave room above
    // `height`.
    const double head = ground - height, r = height * 0.16;
    cairo_move_to(cr, x, ground);
    // The control points pull to the left low down and to the right higher up, which bends the
    // stem into a slight S.
    cairo_curve_to(cr, x - r, ground - height * 0.4, x + r, ground - height * 0.7, x, head);
    set_colour(cr, palette::leaf);
    cairo_set_line_width(cr, std::max(2.0, height * 0.06));
    cairo_stroke(cr);
    ellipse(cr, x + r * 0.9, ground - height * 0.4, r * 0.9, r * 0.45);
    paint_flat(cr, palette::grass, 1.5);
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, the first straight up. Their centres are about 1.18 r
        // apart and their radius is 0.85 r, so neighbours overlap, and the heart painted last
        // covers where they meet.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        circle(cr, x + std::cos(a) * r, head + std::sin(a) * r, r * 0.85);
        paint_soft(cr, petals, 1.5);
    }
    circle(cr, x, head, r * 0.7);
    paint_soft(cr, palette::butter, 1.5);
}

void tree(cairo_t* cr, double x, double ground, double size) {
    // The trunk narrows from 0.24 of `size` at the ground to 0.1 at the top, which ends inside the
    // crown and is hidden by it.
    cairo_move_to(cr, x - size * 0.12, ground);
    cairo_curve_to(cr, x - size * 0.08, ground - size * 0.5, x - size * 0.1, ground - size * 0.8, x - size * 0.05,
                   ground - size);
    cairo_line_to(cr, x + size * 0.05, ground - size);
    cairo_curve_to(cr, x + size * 0.1, ground - size * 0.8, x + size * 0.08, ground - size * 0.5, x + size * 0.12,
                   ground);
    cairo_close_path(cr);
    paint_soft(cr, palette::wood, 3);
    // Measured from the foot of the trunk, with negative y going up: the crown spans 0.65 to 1.7
    // times `size` above the ground, so a tree is much taller than its `size`.
    const double crowns[][3] = {
        {0, -1.15, 0.42}, {-0.33, -0.95, 0.3}, {0.33, -0.95, 0.3}, {-0.18, -1.42, 0.28}, {0.2, -1.4, 0.3}};
    for (const auto& c : crowns) {
        circle(cr, x + c[0] * size, ground + c[1] * size, c[2] * size);
        paint_soft(cr, palette::grass, 3);
    }
    const double apples[][2] = {{-0.25, -1.0}, {0.15, -1.25}, {0.3, -0.9}, {-0.05, -1.5}};
    for (const auto& a : apples) {
        circle(cr, x + a[0] * size, ground + a[1] * size, size * 0.05);
        paint_soft(cr, palette::coral, 1.5);
    }
}

void bush(cairo_t* cr, double cx, double ground, double size) {
    // The outer puffs dip slightly below the ground line, at size 100 by 5 and 1, while the middle
    // one stops 5 above it. The top is at 95.
    const double puffs[][3] = {{-0.4, -0.3, 0.35}, {0.0, -0.5, 0.45}, {0.42, -0.32, 0.33}};
    for (const auto& p : puffs) {
        circle(cr, cx + p[0] * size, ground + p[1] * size, p[2] * size);
        paint_soft(cr, shade(palette::leaf, 0.1), 2.5);
    }
    const double berries[][2] = {{-0.3, -0.4}, {0.1, -0.6}, {0.35, -0.35}, {-0.05, -0.3}};
    for (const auto& b : berries) {
        circle(cr, cx + b[0] * size, ground + b[1] * size, size * 0.05);
        paint_soft(cr, palette::berry, 1);
    }
}

void grass_band(cairo_t* cr, double x0, double x1, double ground, double thickness) {
    cairo_move_to(cr, x0, ground + thickness);
    // One wave for each whole 40 units, stretched to fit: a strip of 300 gets 7 waves of about 43.
    // The minimum of one keeps a strip narrower than 40 from dividing by zero.
    const int waves = std::max(1, int((x1 - x0) / 40));
    const double step = (x1 - x0) / waves;
    cairo_line_to(cr, x0, ground);
    for (int i = 0; i < waves; ++i) {
        const double a = x0 + i * step;
        cairo_curve_to(cr, a + step * 0.3, ground - thickness * 0.35, a + step * 0.7, ground - thickness * 0.35,
                       a + step, ground);
    }
    cairo_line_to(cr, x1, ground + thickness);
    // The lower edge runs back from right to left so that both edges form one closed outline,
    // ending where it began.
    for (int i = waves; i > 0; --i) {
        const double a = x0 + i * step;
        cairo_curve_to(cr, a - step * 0.3, ground + thickness * 1.3, a - step * 0.7, ground + thickness * 1.3, a - step,
                       ground + thickness);
    }
    cairo_close_path(cr);
    paint_soft(cr, palette::grass, 2.5);
}

}  // namespace assetgen::art
