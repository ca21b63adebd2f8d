/*
 * Paints the gym's equipment with cairo as layered shapes, back to front, so the order of calls
 * inside a recipe is its depth order. Measures mix fractions of the box's width and height with
 * fixed units. paint_gym_item takes the box size from the looks table and picks a recipe by item
 * number; gym_item_picture calls it on a fresh canvas, scaled and centred with a margin. The
 * dumbbell and hoop painters serve both the numbered items and callers with sizes of their own.
 * The cairo context is all the state that the recipes share.
 */
#include "tools/assetgen/rooms/gym/gym_items.h"

#include <cmath>

#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/rooms/gym/gym_art.h"

namespace assetgen::art {

namespace {

constexpr Rgb kSteel = hex(0x9aa3ad);
constexpr Rgb kRubber = hex(0x4b4f5c);
constexpr Rgb kOrange = hex(0xf28a30);

// A shine on the upper left of a round thing.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx, ry);
    set_colour(cr, palette::white, 0.55);
    cairo_fill(cr);
}

void bar(cairo_t* cr, double x0, double x1, double y, double thickness) {
    // y is the bar's middle line, not its top, and a corner radius of half the thickness rounds
    // the ends off fully.
    rounded_rect(cr, x0, y - thickness / 2, x1 - x0, thickness, thickness / 2);
    paint_soft(cr, kSteel, 1);
}

// A weight plate seen edge-on: a tall rounded block.
void plate(cairo_t* cr, double cx, double cy, double w, double h, Rgb colour) {
    rounded_rect(cr, cx - w / 2, cy - h / 2, w, h, std::min(w, h) * 0.35);
    paint_soft(cr, colour, 1.5);
}

void dumbbells(cairo_t* cr, double w, double h) {
    // Two dumbbells, one a little behind the other.
    cairo_save(cr);
    cairo_translate(cr, w * 0.22, 0);
    paint_dumbbell(cr, w * 0.72, h * 0.56);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, h * 0.42);
    paint_dumbbell(cr, w * 0.72, h * 0.56);
    cairo_restore(cr);
}

void fitball(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 1;
    soft_shadow(cr, w / 2, h - 3, r * 0.8, 4, 0.25);
    circle(cr, w / 2, h / 2, r);
    paint_soft(cr, palette::teal, 2.5);
    // Each seam is the near side of a big circle centred 1.3r out from the middle. Its radius of
    // 1.25r brings the arc to 0.05r from the centre line, and at 0.6 radians the ends lie about
    // 0.76r from the ball's middle, inside its rim.
    cairo_arc(cr, w / 2 - r * 1.3, h / 2, r * 1.25, -0.6, 0.6);
    stroke(cr, shade(palette::teal, 0.35), 2.5);
    cairo_arc(cr, w / 2 + r * 1.3, h / 2, r * 1.25, M_PI - 0.6, M_PI + 0.6);
    stroke(cr, shade(palette::teal, 0.35), 2.5);
    shine(cr, w * 0.35, h * 0.3, r * 0.28, r * 0.18);
}

void wheel(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    paint_soft(cr, kRubber, 1.5);
    circle(cr, cx, cy, r * 0.45);
    paint_flat(cr, kSteel);
}

void kick_scooter(cairo_t* cr, double w, double h) {
    const double wr = h * 0.13, wy = h - wr - 1;
    // The column from the front wheel up to the handlebar.
    cairo_move_to(cr, w * 0.8, wy);
    cairo_line_to(cr, w * 0.68, h * 0.1);
    stroke_cord(cr, kSteel, 3);
    // Streamers from the left grip hang down the picture's middle: the hint hand
    // taps there, and the picture must be the scooter's where it taps.
    const Rgb streamers[] = {palette::butter, palette::teal, palette::berry};
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 the roots lie 2.2 units apart and the fan adds 1.5 more at the tips,
        // which end at -3.7, 0 and +3.7 from the middle. The middle streamer hangs 4 units lower,
        // since i % 2 is 1 for it alone.
        const double x = w * 0.5 + (i - 1) * 2.2, fan = (i - 1) * 1.5;
        cairo_move_to(cr, x, h * 0.1);
        cairo_curve_to(cr, x - 2 + fan, h * 0.25, x + 2 + fan, h * 0.42, x + fan, h * 0.56 + (i % 2) * 4);
        stroke_cord(cr, streamers[i], 2.4);
    }
    rounded_rect(cr, w * 0.5, h * 0.04, w * 0.36, h * 0.1, h * 0.05);
    paint_soft(cr, palette::coral, 1.5);
    // The deck.
    rounded_rect(cr, w * 0.08, wy - h * 0.16, w * 0.74, h * 0.11, h * 0.05);
    paint_soft(cr, palette::coral, 2);
    wheel(cr, w * 0.14, wy, wr);
    wheel(cr, w * 0.8, wy, wr);
}

void skateboard(cairo_t* cr, double w, double h) {
    for (double x : {0.22, 0.78}) {
        rounded_rect(cr, w * x - 7, h * 0.48, 14, 6, 2);
        paint_flat(cr, kSteel, 1);
    }
    for (double x : {0.16, 0.3, 0.7, 0.84}) {
        circle(cr, w * x, h * 0.78, h * 0.17);
        paint_soft(cr, palette::butter, 1.5);
    }
    // The deck, its ends turned up.
    cairo_move_to(cr, 3, h * 0.12);
    // The tips use fixed units and the flat part starts at w * 0.2, so the curve runs forward only
    // while that exceeds 14, for widths above 70. The right end mirrors it from w.
    cairo_curve_to(cr, 6, h * 0.5, 14, h * 0.52, w * 0.2, h * 0.52);
    cairo_line_to(cr, w * 0.8, h * 0.52);
    cairo_curve_to(cr, w - 14, h * 0.52, w - 6, h * 0.5, w - 3, h * 0.12);
    cairo_curve_to(cr, w - 8, h * 0.3, w - 14, h * 0.3, w * 0.8, h * 0.3);
    cairo_line_to(cr, w * 0.2, h * 0.3);
    cairo_curve_to(cr, 14, h * 0.3, 8, h * 0.3, 3, h * 0.12);
    cairo_close_path(cr);
    paint_soft(cr, palette::berry, 2);
    cairo_move_to(cr, w * 0.3, h * 0.41);
    cairo_line_to(cr, w * 0.7, h * 0.41);
    stroke(cr, palette::butter, 3);
}

// A plyo box: wider at its foot, seen a little from above.
void crossfit_box(cairo_t* cr, double w, double h) {
    const Rgb plywood = mix(palette::wood, palette::cream, 0.3);
    soft_shadow(cr, w / 2, h - 3, w * 0.34, 4, 0.25);
    // The top and the front share the edge from 0.18w to 0.82w at 0.26h; move it in both outlines
    // or they come apart.
    cairo_move_to(cr, w * 0.26, h * 0.04);
    cairo_line_to(cr, w * 0.74, h * 0.04);
    cairo_line_to(cr, w * 0.82, h * 0.26);
    cairo_line_to(cr, w * 0.18, h * 0.26);
    cairo_close_path(cr);
    paint_soft(cr, shade(plywood, 0.25), 2);
    cairo_move_to(cr, w * 0.18, h * 0.26);
    cairo_line_to(cr, w * 0.82, h * 0.26);
    cairo_line_to(cr, w * 0.95, h - 2);
    cairo_line_to(cr, w * 0.05, h - 2);
    cairo_close_path(cr);
    paint_soft(cr, plywood, 2.5);
    // The hand hole and a bright stripe.
    rounded_rect(cr, w * 0.37, h * 0.4, w * 0.26, h * 0.12, h * 0.06);
    paint_flat(cr, shade(palette::wood_dark, -0.2));
    cairo_move_to(cr, w * 0.12, h * 0.66);
    cairo_line_to(cr, w * 0.88, h * 0.66);
    cairo_line_to(cr, w * 0.9, h * 0.75);
    cairo_line_to(cr, w * 0.1, h * 0.75);
    cairo_close_path(cr);
    set_colour(cr, palette::coral, 0.85);
    cairo_fill(cr);
}

void barbell(cairo_t* cr, double w, double h) {
    bar(cr, 2, w - 2, h / 2, h * 0.1);
    for (int side : {-1, 1}) {
        // side mirrors the offsets: cx is 0.14w on the left and 0.86w on the right, and the small
        // plate goes outwards while the collar goes inwards. The big plate is painted second and
        // covers the small one's inner edge.
        const double cx = w / 2 + side * w * 0.36;
        plate(cr, cx + side * w * 0.045, h / 2, w * 0.05, h * 0.7, palette::lilac);
        plate(cr, cx, h / 2, w * 0.065, h - 2, palette::berry);
        rounded_rect(cr, cx - side * w * 0.055 - 2, h / 2 - h * 0.14, 4, h * 0.28, 1.5);
        paint_flat(cr, shade(kSteel, -0.25));
    }
}

// A mat rolled up, lying across: its rolled end shows on the right.
void mat_roll(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 2, 2, w - h * 0.3 - 2, h - 4, h * 0.3);
    paint_soft(cr, palette::lilac, 2);
    for (double x : {0.25, 0.6}) {
        rounded_rect(cr, w * x, 1, 5, h - 2, 2);
        paint_flat(cr, palette::coral);
    }
    ellipse(cr, w - h * 0.3 - 2, h / 2, h * 0.28, h / 2 - 2);
    paint_soft(cr, shade(palette::lilac, 0.2), 2);
    cairo_move_to(cr, w - h * 0.3 - 2, h / 2);
    for (int i = 1; i < 24; ++i) {
        // The spiral grows by 0.0374 of the end's radii per step and uses the ellipse's own two
        // radii, so it is squashed alike. At the last step, i = 23, it has turned about twice
        // (12.65 radians) and come 0.86 of the way out; from i = 27 it would cross the rim.
        const double a = i * 0.55, r = i * 0.017;
        cairo_line_to(cr, w - h * 0.3 - 2 + std::cos(a) * h * 0.28 * r * 2.2,
                      h / 2 + std::sin(a) * (h / 2 - 2) * r * 2.2);
    }
    stroke(cr, shade(palette::lilac, -0.3), 1.5);
}

void skipping_rope(cairo_t* cr, double w, double h) {
    // The rope in a loose loop between its two handles.
    cairo_move_to(cr, w * 0.2, h * 0.3);
    // The control points at 1.05h lie below the box, but the curve does not reach them: the rope's
    // lowest point is about 0.88h.
    cairo_curve_to(cr, w * 0.05, h * 1.05, w * 0.95, h * 1.05, w * 0.78, h * 0.42);
    cairo_curve_to(cr, w * 0.65, h * 0.05, w * 0.35, h * 0.6, w * 0.55, h * 0.3);
    stroke_cord(cr, palette::coral, 2.5);
    for (const auto& [x, y, a] : {std::tuple{0.2, 0.2, -0.3}, std::tuple{0.6, 0.18, 0.5}}) {
        cairo_save(cr);
        cairo_translate(cr, w * x, h * y);
        cairo_rotate(cr, a);
        rounded_rect(cr, -5, -h * 0.16, 10, h * 0.3, 5);
        paint_soft(cr, palette::teal, 1.5);
        cairo_restore(cr);
    }
}

void expander(cairo_t* cr, double w, double h) {
    for (double y : {0.3, 0.5, 0.7}) {
        cairo_move_to(cr, w * 0.16, h * y);
        for (int i = 1; i <= 10; ++i) cairo_line_to(cr, w * 0.16 + w * 0.68 * i / 10, h * y + (i % 2 ? -2.5 : 2.5));
        stroke(cr, kSteel, 1.6);
    }
    for (double x : {0.1, 0.9}) {
        rounded_rect(cr, w * x - 4, 2, 8, h - 4, 4);
        paint_soft(cr, palette::coral, 1.5);
    }
}

void ab_roller(cairo_t* cr, double w, double h) {
    const double r = h / 2 - 2;
    circle(cr, w / 2, h / 2, r);
    paint_soft(cr, kRubber, 2);
    circle(cr, w / 2, h / 2, r * 0.62);
    paint_soft(cr, palette::coral, 1.5);
    bar(cr, 2, w - 2, h / 2, 5);
    for (double x : {2.0, w - 16.0}) {
        rounded_rect(cr, x, h / 2 - 4.5, 14, 9, 4.5);
        paint_soft(cr, kRubber, 1.2);
    }
    circle(cr, w / 2, h / 2, 3);
    paint_flat(cr, kSteel);
}

void foam_roller(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 2, 2, w - h * 0.25 - 2, h - 4, h * 0.25);
    paint_soft(cr, palette::mint, 2);
    for (double x = 10; x < w - h * 0.3; x += 8) {
        for (double y = 7; y < h - 5; y += 8) {
            // Rows start at 7 and step by 8, so int(y) / 8 counts 0, 1, 2 and each odd row moves 4
            // units, half the spacing, to the right. Dots that run under the end face are covered
            // by the ellipse painted afterwards.
            circle(cr, x + (int(y) / 8 % 2) * 4, y, 1.6);
            set_colour(cr, shade(palette::mint, -0.25));
            cairo_fill(cr);
        }
    }
    ellipse(cr, w - h * 0.25 - 2, h / 2, h * 0.24, h / 2 - 2);
    paint_soft(cr, shade(palette::mint, 0.25), 2);
    circle(cr, w - h * 0.25 - 2, h / 2, h * 0.12);
    paint_flat(cr, shade(palette::mint, -0.2));
}

void jumping_shoes(cairo_t* cr, double w, double h) {
    for (double x0 : {2.0, w / 2 + 1}) {
        const double sw = w / 2 - 3;
        // The bouncy blade under the shoe.
        cairo_move_to(cr, x0 + sw * 0.2, h * 0.5);
        cairo_curve_to(cr, x0 - sw * 0.2, h * 0.8, x0 + sw * 0.5, h * 0.98, x0 + sw * 0.9, h * 0.9);
        stroke_cord(cr, kSteel, 3);
        rounded_rect(cr, x0 + sw * 0.45, h * 0.84, sw * 0.5, h * 0.12, 3);
        paint_soft(cr, kRubber, 1);
        // The shoe on top, with its strap.
        cairo_move_to(cr, x0 + sw * 0.1, h * 0.5);
        cairo_line_to(cr, x0 + sw * 0.1, h * 0.1);
        cairo_curve_to(cr, x0 + sw * 0.5, h * 0.02, x0 + sw * 0.6, h * 0.25, x0 + sw * 0.98, h * 0.36);
        cairo_line_to(cr, x0 + sw * 0.98, h * 0.5);
        cairo_close_path(cr);
        paint_soft(cr, palette::coral, 2);
        rounded_rect(cr, x0 + sw * 0.1, h * 0.22, sw * 0.6, 5, 2);
        paint_flat(cr, palette::butter);
    }
}

void kettlebell(cairo_t* cr, double w, double h) {
    soft_shadow(cr, w / 2, h - 3, w * 0.36, 4, 0.25);
    // Angles grow clockwise as y points down, so M_PI to 2 * M_PI is the upper half circle. The
    // body, painted later, covers its open feet: in a square box of side 100 the left foot stands
    // at x = 23, and the body reaches out to 21.4 at that height.
    cairo_arc(cr, w / 2, h * 0.34, w * 0.27, M_PI, 2 * M_PI);
    stroke_cord(cr, kRubber, 7);
    circle(cr, w / 2, h * 0.62, std::min(w, h) * 0.4);
    paint_soft(cr, kRubber, 2);
    circle(cr, w / 2, h * 0.64, w * 0.15);
    paint_flat(cr, palette::butter, 1);
    shine(cr, w * 0.36, h * 0.5, w * 0.08, h * 0.05);
}

void ribbon(cairo_t* cr, double w, double h) {
    // The ribbon curls in loops away from the stick's tip.
    cairo_move_to(cr, w * 0.3, h * 0.62);
    cairo_curve_to(cr, w * 0.2, h * 0.1, w * 0.95, h * 0.05, w * 0.8, h * 0.4);
    cairo_curve_to(cr, w * 0.68, h * 0.7, w * 0.3, h * 0.35, w * 0.55, h * 0.22);
    cairo_curve_to(cr, w * 0.8, h * 0.1, w * 0.98, h * 0.6, w * 0.88, h * 0.8);
    stroke_cord(cr, palette::rose, 3.5);
    cairo_move_to(cr, w * 0.06, h * 0.96);
    cairo_line_to(cr, w * 0.3, h * 0.62);
    stroke_cord(cr, palette::white, 3);
}

void basketball(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 1;
    circle(cr, w / 2, h / 2, r);
    paint_soft(cr, kOrange, 2);
    cairo_move_to(cr, w / 2 - r, h / 2);
    cairo_line_to(cr, w / 2 + r, h / 2);
    cairo_move_to(cr, w / 2, h / 2 - r);
    cairo_line_to(cr, w / 2, h / 2 + r);
    stroke(cr, palette::ink, 1.5);
    for (int side : {-1, 1}) {
        // The curved seams face inwards: the left circle shows its right side, around angle 0, and
        // the right one its left side, around M_PI. With centres 1.25r out and a radius of 0.9r
        // they come to 0.35r from the middle and end about 0.99r out, at the rim.
        cairo_arc(cr, w / 2 + side * r * 1.25, h / 2, r * 0.9, side < 0 ? -0.9 : M_PI - 0.9,
                  side < 0 ? 0.9 : M_PI + 0.9);
        stroke(cr, palette::ink, 1.5);
    }
    shine(cr, w * 0.34, h * 0.3, r * 0.25, r * 0.15);
}

}  // namespace

void paint_dumbbell(cairo_t* cr, double w, double h) {
    bar(cr, w * 0.1, w * 0.9, h / 2, h * 0.22);
    for (int side : {-1, 1}) {
        const double cx = w / 2 + side * w * 0.32;
        plate(cr, cx, h / 2, w * 0.17, h - 2, palette::coral);
        plate(cr, cx + side * w * 0.11, h / 2, w * 0.08, h * 0.7, shade(palette::coral, -0.15));
    }
}

void paint_mat_rolled_out(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 1, 1, w - 2, h - 2, h * 0.4);
    paint_soft(cr, palette::lilac, 2);
    for (double x = w * 0.12; x < w * 0.9; x += w * 0.13) {
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x, h * 0.7);
    }
    stroke(cr, shade(palette::lilac, 0.3), 2);
}

void paint_hoop_ring(cairo_t* cr, double w, double h) {
    const Rgb stripes[] = {palette::coral, palette::butter, palette::teal, palette::berry};
    const int n = 16;
    for (int i = 0; i < n; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // The arc is built on a unit circle stretched to the box, and the transform is undone
        // before the stroke. The path keeps its shape, while the line gets an even width that the
        // stretch would distort. Both sides must exceed 6, as a zero scale puts cairo in an error
        // state.
        cairo_scale(cr, w / 2 - 3, h / 2 - 3);
        cairo_arc(cr, 0, 0, 1, 2 * M_PI * i / n, 2 * M_PI * (i + 1) / n);
        cairo_restore(cr);
        stroke(cr, stripes[i % 4], std::max(3.0, h * 0.16));
    }
}

void paint_gym_item(cairo_t* cr, int item) {
    // at() throws for a number outside the table, a negative one included, since the cast turns it
    // into a huge index. The case numbers have to keep the order of gym::kItemLooks, or a recipe
    // is drawn into another piece's box.
    const gym::ItemLook& look = gym::kItemLooks.at(std::size_t(item));
    const double w = look.width, h = look.height;
    switch (item) {
        case 0: dumbbells(cr, w, h); break;
        case 1: fitball(cr, w, h); break;
        case 2: kick_scooter(cr, w, h); break;
        case 3: skateboard(cr, w, h); break;
        case 4: crossfit_box(cr, w, h); break;
        case 5: barbell(cr, w, h); break;
        case 6: mat_roll(cr, w, h); break;
        case 7: paint_hoop_ring(cr, w, h); break;
        case 8: skipping_rope(cr, w, h); break;
        case 9: expander(cr, w, h); break;
        case 10: ab_roller(cr, w, h); break;
        case 11: foam_roller(cr, w, h); break;
        case 12: jumping_shoes(cr, w, h); break;
        case 13: kettlebell(cr, w, h); break;
        case 14: ribbon(cr, w, h); break;
        default: basketball(cr, w, h); break;
    }
}

Canvas gym_item_picture(int item, double pixels_per_unit) {
    const gym::ItemLook& look = gym::kItemLooks.at(std::size_t(item));
    // Halving, rounding and doubling makes the sides even, so the centre falls on a whole pixel. A
    // look 40 wide at 1.5 pixels per unit needs 46 * 1.5 = 69 pixels; 34.5 rounds to 35 and the
    // picture is 70 wide.
    const int w = int(std::lround((look.width + 2 * kItemMargin) * pixels_per_unit / 2)) * 2;
    const int h = int(std::lround((look.height + 2 * kItemMargin) * pixels_per_unit / 2)) * 2;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // The last transform applies first: the item moves by half its look to put its middle at the
    // origin, is scaled, then lands on the picture's centre. What rounding adds or takes is so
    // shared by both sides.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, pixels_per_unit, pixels_per_unit);
    cairo_translate(cr, -look.width / 2, -look.height / 2);
    paint_gym_item(cr, item);
    return c;
}

}  // namespace assetgen::art
