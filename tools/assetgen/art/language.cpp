// The language selection: the twenty flags of the languages' usual countries
// (simple, bright, with rounded corners and a soft shadow, as if cut from
// card), the marks drawn on them (installed, to download, no network) and
// the two images of the download's progress bar.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

namespace {

// The shadow lies 1 right of the flag and 4 below it, so its bottom edge is at 3 + 4 + 86 = 93,
// inside the 96 of height. Moving the flag or its shadow means checking this room again.
constexpr int kFlagW = 150, kFlagH = 96;             // the picture, with room for the shadow
constexpr double kX = 5, kY = 3, kW = 140, kH = 86;  // the flag inside it

// One stripe; the weight is a share relative to the other stripes in the list, not a size in
// pixels.
struct Band {
    std::uint32_t colour;
    double weight;
};

// Stripes run top to bottom, or left to right when `vertical`. Each one's edges are running sums
// of weight divided by the total, so weights 1, 2, 1 over the height of 86 give 21.5, 43 and 21.5.
// The weights must add up to more than zero. A list with one entry paints the whole field.
void bands(cairo_t* cr, const std::vector<Band>& list, bool vertical) {
    double total = 0;
    for (const Band& b : list) total += b.weight;
    double at = 0;
    for (const Band& b : list) {
        const double from = at / total, to = (at + b.weight) / total;
        // The extra 0.5 runs under the next stripe, which is painted later, so no pale seam shows
        // where two edges share a pixel. After the last stripe it spills past the flag, and the
        // clip in flag_card trims it.
        if (vertical)
            cairo_rectangle(cr, kX + kW * from, kY, kW * (to - from) + 0.5, kH);
        else
            cairo_rectangle(cr, kX, kY + kH * from, kW, kH * (to - from) + 0.5);
        set_colour(cr, hex(b.colour));
        cairo_fill(cr);
        at += b.weight;
    }
}

// Leaves a closed path for the caller to fill. The ten corners are 36 degrees apart, even ones on
// the outer radius and odd ones on the inner. With y downwards, -90 puts the first tip straight
// up, and a positive turn_deg moves it clockwise. The cx and cy here are parameters that hide the
// flag's centre of the same names.
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, double turn_deg = 0) {
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = (turn_deg - 90 + i * 36) * std::numbers::pi / 180;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Uses up the current path, so a shape needing a second colour must be built again.
void fill(cairo_t* cr, std::uint32_t colour) {
    set_colour(cr, hex(colour));
    cairo_fill(cr);
}

// Butt ends stop the line exactly at its two points. The cap is set on each call because cairo
// keeps the last one used; width, cap and colour stay changed for the caller.
void thick_line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, std::uint32_t colour) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    set_colour(cr, hex(colour));
    cairo_stroke(cr);
}

// The flag's centre in picture coordinates, (75, 46), not the centre of the 150 by 96 picture,
// which is (75, 48).
const double cx = kX + kW / 2, cy = kY + kH / 2;

// The order makes the pattern: the white upright cross must follow the red diagonals to break them
// in the middle. The white arms are 86 / 3 = 28.7 wide and the red ones on top 17.2, which leaves
// about 5.7 of white on each side. Diagonal ends that stick out past the corners are clipped by
// flag_card.
void union_jack(cairo_t* cr) {
    bands(cr, {{0x012169, 1}}, false);
    thick_line(cr, kX, kY, kX + kW, kY + kH, kH / 5, 0xFFFFFF);
    thick_line(cr, kX + kW, kY, kX, kY + kH, kH / 5, 0xFFFFFF);
    thick_line(cr, kX, kY, kX + kW, kY + kH, kH / 14, 0xC8102E);
    thick_line(cr, kX + kW, kY, kX, kY + kH, kH / 14, 0xC8102E);
    thick_line(cr, cx, kY, cx, kY + kH, kH / 3, 0xFFFFFF);
    thick_line(cr, kX, cy, kX + kW, cy, kH / 3, 0xFFFFFF);
    thick_line(cr, cx, kY, cx, kY + kH, kH / 5, 0xC8102E);
    thick_line(cr, kX, cy, kX + kW, cy, kH / 5, 0xC8102E);
}

// A golden eagle, simplified: spread wings, a shield for its body, a head.
void eagle(cairo_t* cr) {
    // The side factor mirrors one wing into the other. Both go down before the shield and head,
    // which cover the place where they meet.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, cy - 6);
        cairo_curve_to(cr, cx + side * 10, cy - 14, cx + side * 20, cy - 10, cx + side * 22, cy - 2);
        cairo_curve_to(cr, cx + side * 16, cy - 1, cx + side * 12, cy + 4, cx + side * 6, cy + 10);
        cairo_line_to(cr, cx, cy + 10);
        cairo_close_path(cr);
        fill(cr, 0xC09300);
    }
    rounded_rect(cr, cx - 5, cy - 5, 10, 13, 3);
    fill(cr, 0xE8C44A);
    circle(cr, cx, cy - 10, 4);
    fill(cr, 0xC09300);
    cairo_move_to(cr, cx - 5, cy + 10);
    cairo_line_to(cr, cx + 5, cy + 10);
    cairo_line_to(cr, cx, cy + 16);
    cairo_close_path(cr);
    fill(cr, 0xC09300);
}

void star_of_david(cairo_t* cr) {
    const double r = kH * 0.2;
    // The second pass adds 180 degrees, turning the triangle point down. Each triangle is closed
    // as a path of its own, and one stroke then draws both.
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < 3; ++i) {
            const double a = (t * 180 - 90 + i * 120) * std::numbers::pi / 180;
            if (i == 0)
                cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
    }
    cairo_set_line_width(cr, 3.2);
    set_colour(cr, hex(0x0038B8));
    cairo_stroke(cr);
}

void taegeuk(cairo_t* cr) {
    bands(cr, {{0xFFFFFF, 1}}, false);
    const double r = kH * 0.25;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Tilts the disc by the slope of the flag's diagonal, about 31.6 degrees. The restore below
    // undoes this, because the bars work in untilted picture coordinates.
    cairo_rotate(cr, std::atan2(kH, kW));
    // With y downwards, pi to 2 pi is the upper half; the fill closes it along the diameter.
    cairo_arc(cr, 0, 0, r, std::numbers::pi, 2 * std::numbers::pi);
    fill(cr, 0xCD2E3A);
    cairo_arc(cr, 0, 0, r, 0, std::numbers::pi);
    fill(cr, 0x0047A0);
    // Two half-size circles, painted over the finished halves, bend the straight dividing line
    // into an S: red bulges into the blue on the left, blue into the red on the right.
    circle(cr, -r / 2, 0, r / 2);
    fill(cr, 0xCD2E3A);
    circle(cr, r / 2, 0, r / 2);
    fill(cr, 0x0047A0);
    cairo_restore(cr);
    // The four trigrams, as bars along the diagonals.
    const double d = std::hypot(kW, kH);
    // A unit vector along the diagonal; flipping its signs gives the direction to each corner, in
    // the order top left, top right, bottom left, bottom right.
    const double ux = kW / d, uy = kH / d;
    for (int corner = 0; corner < 4; ++corner) {
        const double sx = corner % 2 ? 1 : -1, sy = corner < 2 ? -1 : 1;
        const double dirx = ux * sx, diry = uy * sy;
        for (int bar = 0; bar < 3; ++bar) {
            // Bars start 9 outside the disc and step outwards by 5.5, so their centres lie 30.5,
            // 36 and 41.5 from the middle.
            const double dist = r + 9 + bar * 5.5;
            const double px = cx + dirx * dist, py = cy + diry * dist;
            const double half = 9;  // along the bar, across the diagonal
            // Swapping the direction's parts and negating one gives the perpendicular, so each bar
            // reaches 9 to either side of the diagonal, 18 in total.
            thick_line(cr, px - diry * half, py + dirx * half, px + diry * half, py - dirx * half, 3.2, 0x000000);
        }
    }
}

void brazil(cairo_t* cr) {
    bands(cr, {{0x009C3B, 1}}, false);
    cairo_move_to(cr, kX + 10, cy);
    cairo_line_to(cr, cx, kY + 8);
    cairo_line_to(cr, kX + kW - 10, cy);
    cairo_line_to(cr, cx, kY + kH - 8);
    cairo_close_path(cr);
    fill(cr, 0xFFDF00);
    circle(cr, cx, cy, kH * 0.24);
    fill(cr, 0x002776);
    // Part of a large circle centred below the disc's middle, so the band arches upwards; its
    // highest point is at cy + 26 - 32 = cy - 6, above the stars.
    cairo_arc(cr, cx - 8, cy + 26, 32, -2.15, -0.62);
    cairo_set_line_width(cr, 3.5);
    set_colour(cr, hex(0xFFFFFF));
    cairo_stroke(cr);
    // The first pair spells out its type so that the list's type can be deduced; the plain braces
    // after it convert to the same pair.
    for (auto [dx, dy] : {std::pair{-7.0, 8.0}, {4.0, 10.0}, {9.0, 3.0}, {-2.0, 13.0}, {-11.0, 3.0}}) {
        circle(cr, cx + dx, cy + dy, 1.3);
        fill(cr, 0xFFFFFF);
    }
}

void turkey(cairo_t* cr) {
    bands(cr, {{0xE30A17, 1}}, false);
    circle(cr, cx - 14, cy, kH * 0.25);
    fill(cr, 0xFFFFFF);
    // A smaller disc in the field's red, shifted 6 right, bites the crescent out of the white one.
    // It reaches cx + 9.2 while the white ends at cx + 7.5, which opens the horns. Its colour must
    // match the background.
    circle(cr, cx - 8, cy, kH * 0.2);
    fill(cr, 0xE30A17);
    // Turned by -18, the tips fall at -108, -36, 36, 108 and 180 degrees, so one points left at
    // the crescent.
    star_path(cr, cx + 14, cy, kH * 0.12, kH * 0.05, -18);
    fill(cr, 0xFFFFFF);
}

void china(cairo_t* cr) {
    bands(cr, {{0xDE2910, 1}}, false);
    // Star positions and radii count in twentieths of the flag's height, 4.3 pixels each: the big
    // star sits at (26.5, 24.5) with a radius of 12.9.
    const double u = kH / 20;
    star_path(cr, kX + 5 * u, kY + 5 * u, 3 * u, 1.2 * u);
    fill(cr, 0xFFDE00);
    for (auto [sx, sy] : {std::pair{10.0, 2.0}, {12.0, 4.0}, {12.0, 7.0}, {10.0, 9.0}}) {
        star_path(cr, kX + sx * u, kY + sy * u, u, 0.4 * u, 25);
        fill(cr, 0xFFDE00);
    }
}

// Iran's emblem, simplified: a red tulip of curves over a short stem.
void iran(cairo_t* cr) {
    bands(cr, {{0x239F40, 1}, {0xFFFFFF, 1}, {0xDA0000, 1}}, false);
    cairo_set_line_width(cr, 2.6);
    set_colour(cr, hex(0xDA0000));
    cairo_arc(cr, cx - 4, cy, 8, 1.9, 4.4);
    cairo_stroke(cr);
    // Mirrors the left curve: pi - 1.9 is about 1.24 and pi - 4.4 about -1.26. The angle has to
    // fall through 0, hence the negative arc; cairo_arc would go the long way round.
    cairo_arc_negative(cr, cx + 4, cy, 8, 1.24, -1.26);
    cairo_stroke(cr);
    thick_line(cr, cx, cy - 10, cx, cy + 10, 2.6, 0xDA0000);
    // The green and red bands' thin edging of the original, as one line each.
    for (double y : {kY + kH / 3, kY + 2 * kH / 3}) thick_line(cr, kX, y, kX + kW, y, 1.2, 0xFFFFFF);
}

using Painter = std::function<void(cairo_t*)>;

// The code becomes part of the picture's file name, so it must be unique. The painter draws in
// picture coordinates, may overrun the flag's edges, and must leave no unfinished path behind.
struct Flag {
    const char* code;
    Painter paint;
};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The list's order is the order in which the jobs are added.
const std::vector<Flag>& flags() {
    static const std::vector<Flag> list{
        {"ru",
         [](cairo_t* cr) {
             bands(cr, {{0xFFFFFF, 1}, {0x0039A6, 1}, {0xD52B1E, 1}}, false);
         }},
        {"en", union_jack},
        {"ar",
         [](cairo_t* cr) {
             bands(cr, {{0xCE1126, 1}, {0xFFFFFF, 1}, {0x000000, 1}}, false);
             eagle(cr);
         }},
        {"de",
         [](cairo_t* cr) {
             bands(cr, {{0x000000, 1}, {0xDD0000, 1}, {0xFFCE00, 1}}, false);
         }},
        {"es",
         [](cairo_t* cr) {
             bands(cr, {{0xAA151B, 1}, {0xF1BF00, 2}, {0xAA151B, 1}}, false);
         }},
        {"fa", iran},
        {"fr",
         [](cairo_t* cr) {
             bands(cr, {{0x0055A4, 1}, {0xFFFFFF, 1}, {0xEF4135, 1}}, true);
         }},
        {"he",
         [](cairo_t* cr) {
             // The weights add up to 18, so the middle white is 86 * 11 / 18 = 52.6 high, room
             // enough for the star's 34.4.
             bands(cr, {{0xFFFFFF, 1.5}, {0x0038B8, 2}, {0xFFFFFF, 11}, {0x0038B8, 2}, {0xFFFFFF, 1.5}}, false);
             star_of_david(cr);
         }},
        {"id",
         [](cairo_t* cr) {
             bands(cr, {{0xCE1126, 1}, {0xFFFFFF, 1}}, false);
         }},
        {"it",
         [](cairo_t* cr) {
             bands(cr, {{0x009246, 1}, {0xFFFFFF, 1}, {0xCE2B37, 1}}, true);
         }},
        {"ko", taegeuk},
        {"nl",
         [](cairo_t* cr) {
             bands(cr, {{0xAE1C28, 1}, {0xFFFFFF, 1}, {0x21468B, 1}}, false);
         }},
        {"pl",
         [](cairo_t* cr) {
             bands(cr, {{0xFFFFFF, 1}, {0xDC143C, 1}}, false);
         }},
        {"pt", brazil},
        {"ro",
         [](cairo_t* cr) {
             bands(cr, {{0x002B7F, 1}, {0xFCD116, 1}, {0xCE1126, 1}}, true);
         }},
        {"th",
         [](cairo_t* cr) {
             bands(cr, {{0xA51931, 1}, {0xF4F5F8, 1}, {0x2D2A4A, 2}, {0xF4F5F8, 1}, {0xA51931, 1}}, false);
         }},
        {"tr", turkey},
        {"uk",
         [](cairo_t* cr) {
             bands(cr, {{0x0057B7, 1}, {0xFFD700, 1}}, false);
         }},
        {"vi",
         [](cairo_t* cr) {
             bands(cr, {{0xDA251D, 1}}, false);
             // A five-pointed star reaches further up than down from its centre, here 25.8 against
             // 20.9. Moving it down by 2 makes it look centred.
             star_path(cr, cx, cy + 2, kH * 0.3, kH * 0.12);
             fill(cr, 0xFFFF00);
         }},
        {"zh", china},
    };
    return list;
}

// A flag as a card: a soft shadow, the flag clipped to rounded corners, a
// gentle sheen across its top and a light rim.
Canvas flag_card(const Painter& paint) {
    Canvas c(kFlagW, kFlagH);
    cairo_t* cr = c.cr();
    rounded_rect(cr, kX + 1, kY + 4, kW, kH, 12);
    set_colour(cr, palette::ink, 0.28);
    cairo_fill(cr);
    // The clip holds for the painter and the sheen, and the restore lifts it. It also puts back
    // line widths, caps and colours that the painter changed.
    cairo_save(cr);
    rounded_rect(cr, kX, kY, kW, kH, 12);
    cairo_clip(cr);
    paint(cr);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, kY, 0, kY + kH);
    // White fades out at 45 percent of the height, then a faint darkening grows towards the bottom
    // edge.
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(sheen, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.06);
    cairo_rectangle(cr, kX, kY, kW, kH);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    // Moved in by half its width of 3, the white rim covers the outermost 3 pixels of the flag.
    rounded_rect(cr, kX + 1.5, kY + 1.5, kW - 3, kH - 3, 11);
    set_colour(cr, palette::white, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // This line is centred on the flag's edge, so it must come after the restore; under the clip
    // its outer half would be lost.
    rounded_rect(cr, kX, kY, kW, kH, 12);
    set_colour(cr, shade(palette::stone, -0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c;
}

// A round badge with a white rim, for the marks on a flag's corner.
void badge(cairo_t* cr, double size, Rgb colour) {
    // The 3 pixels of margin hold the shifted shadow: at size 48 the radius is 21, and the shadow
    // ends at 26 + 21 = 47.
    const double r = size / 2 - 3;
    circle(cr, size / 2 + 1, size / 2 + 2, r);
    set_colour(cr, palette::ink, 0.3);
    cairo_fill(cr);
    circle(cr, size / 2, size / 2, r);
    paint_soft(cr, colour, 0);
    // Radius 19.5 with a width of 3 spans 18 to 21, flush with the disc's edge.
    circle(cr, size / 2, size / 2, r - 1.5);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

Canvas check_mark() {
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    badge(cr, 48, palette::grass);
    // Both strokes of the tick are one path, so the round join applies at its corner.
    cairo_move_to(cr, 14, 25);
    cairo_line_to(cr, 21, 32);
    cairo_line_to(cr, 34, 16);
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, palette::white);
    cairo_stroke(cr);
    return c;
}

Canvas download_mark() {
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    badge(cr, 48, hex(0x3d9be0));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, palette::white);
    // Set after the badge, which leaves its own rim width of 3 behind. Width, caps and colour then
    // serve all three strokes below.
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 24, 12);
    cairo_line_to(cr, 24, 28);
    cairo_stroke(cr);
    cairo_move_to(cr, 16, 22);
    cairo_line_to(cr, 24, 30);
    cairo_line_to(cr, 32, 22);
    cairo_stroke(cr);
    cairo_move_to(cr, 14, 35);
    cairo_line_to(cr, 34, 35);
    cairo_stroke(cr);
    return c;
}

// The wireless waves with a red stroke across, on a white cushion so that it
// reads on any flag, grey or not.
Canvas no_wifi_mark() {
    Canvas c(80, 80);
    cairo_t* cr = c.cr();
    circle(cr, 41, 43, 34);
    set_colour(cr, palette::ink, 0.25);
    cairo_fill(cr);
    circle(cr, 40, 40, 34);
    paint_soft(cr, palette::white, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgb wave = shade(palette::stone, -0.45);
    for (int i = 0; i < 3; ++i) {
        // The arcs share the centre (40, 56), with radii 10, 20 and 30, and are symmetric about
        // straight up. Each is stroked before the next begins, since cairo_arc would otherwise
        // join them with a line.
        cairo_arc(cr, 40, 56, 10 + i * 10, -std::numbers::pi * 0.78, -std::numbers::pi * 0.22);
        set_colour(cr, wave);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke(cr);
    }
    circle(cr, 40, 56, 4);
    set_colour(cr, wave);
    cairo_fill(cr);
    cairo_move_to(cr, 18, 18);
    cairo_line_to(cr, 62, 62);
    // The wider white line under the coral one leaves 1.25 pixels on each side, which separates
    // the stroke from the waves. The path is built twice because stroking uses it up.
    cairo_set_line_width(cr, 7);
    set_colour(cr, palette::white);
    cairo_stroke(cr);
    cairo_move_to(cr, 18, 18);
    cairo_line_to(cr, 62, 62);
    cairo_set_line_width(cr, 4.5);
    set_colour(cr, palette::coral);
    cairo_stroke(cr);
    return c;
}

// Both bar pictures share this size and bar_shape, so they line up when one is laid over the
// other.
constexpr int kBarW = 560, kBarH = 56;

// The radius shrinks with the inset and stays half the height, which keeps the ends round: inset 0
// gives height 46 and radius 23, inset 7 gives 32 and 16. The inset must stay below 23.
void bar_shape(cairo_t* cr, double inset) {
    rounded_rect(cr, 4 + inset, 4 + inset, kBarW - 8 - 2 * inset, kBarH - 10 - 2 * inset, (kBarH - 10) / 2.0 - inset);
}

// The empty track: a cream groove in a wooden rim.
Canvas progress_empty() {
    Canvas c(kBarW, kBarH);
    cairo_t* cr = c.cr();
    // The outer shape moved 1 right and 4 down as a shadow; it ends at 557 and 54, inside the
    // picture.
    rounded_rect(cr, 5, 8, kBarW - 8, kBarH - 10, (kBarH - 10) / 2.0);
    set_colour(cr, palette::ink, 0.25);
    cairo_fill(cr);
    bar_shape(cr, 0);
    paint_soft(cr, palette::wood, 3);
    bar_shape(cr, 7);
    paint_flat(cr, shade(palette::cream, -0.08), 0);
    return c;
}

// The filled bar: the same shape, green and glossy, with bright dots like
// beads, so that the part shown grows from the left over the empty track.
Canvas progress_full() {
    Canvas c(kBarW, kBarH);
    cairo_t* cr = c.cr();
    bar_shape(cr, 0);
    paint_soft(cr, palette::wood, 3);
    bar_shape(cr, 7);
    paint_soft(cr, palette::grass, 0);
    // Clips to the groove, so the square-ended gloss strip, 9 high from the groove's top at 11,
    // takes on the rounded ends.
    cairo_save(cr);
    bar_shape(cr, 7);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 11, kBarW, 9);
    set_colour(cr, palette::white, 0.35);
    cairo_fill(cr);
    // Dots sit at 30, 66 and so on up to 534, fifteen in all, 5 below the picture's middle and
    // clear of the gloss.
    for (double x = 30; x < kBarW - 20; x += 36) circle(cr, x, kBarH / 2.0 + 5, 4);
    set_colour(cr, shade(palette::grass, 0.45), 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    return c;
}

}  // namespace

void add_language_jobs(std::vector<Job>& jobs) {
    // Each job's lambda keeps its own copy of the painter and does not rely on the loop's
    // reference. The code "ru" gives lang/spr_lang_ru.png.
    for (const Flag& flag : flags())
        jobs.push_back(png_job(std::string("lang/spr_lang_") + flag.code + ".png",
                               [paint = flag.paint] { return flag_card(paint); }));
    jobs.push_back(png_job("lang/spr_check.png", check_mark));
    jobs.push_back(png_job("lang/spr_download.png", download_mark));
    jobs.push_back(png_job("lang/spr_no_wifi.png", no_wifi_mark));
    jobs.push_back(png_job("lang/progress_empty.png", progress_empty));
    jobs.push_back(png_job("lang/progress_full.png", progress_full));
}

}  // namespace assetgen::art
