#include "tools/assetgen/rooms/attic/attic_things.h"

#include <algorithm>
#include <cmath>

#include "game/rooms/attic/attic_layout.h"
#include "tools/assetgen/paint/style.h"

namespace assetgen::attic {

namespace {

constexpr Rgb kSteel = hex(0xbcc8d4);
constexpr Rgb kBrass = hex(0xe9b949);
constexpr Rgb kCopper = hex(0xd9814a);
constexpr Rgb kLeather = hex(0x7a4a33);
constexpr Rgb kInk = hex(0x2f4b8f);
constexpr Rgb kCheese = hex(0xffd24a);

// Each thing is drawn in its own design box, `w` by `h` units.
struct Design {
    double w, h;
    void (*draw)(cairo_t*);
};

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set_colour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx, ry);
    set_colour(cr, palette::white, 0.6);
    cairo_fill(cr);
}

// 0: a knight's armour, standing, with a plume on its helmet.
void armor(cairo_t* cr) {
    ellipse(cr, 30, 6, 7, 10);  // the plume
    paint_soft(cr, palette::berry, 2);
    rounded_rect(cr, 18, 10, 24, 26, 11);  // the helmet
    paint_soft(cr, kSteel, 2.5);
    rounded_rect(cr, 22, 19, 16, 4, 2);  // the visor's slit
    paint_flat(cr, palette::ink);
    rounded_rect(cr, 10, 36, 40, 30, 10);  // the breastplate
    paint_soft(cr, kSteel, 2.5);
    line(cr, 30, 40, 30, 62, shade(kSteel, -0.2), 2);
    for (double x : {4.0, 48.0}) {  // the arms
        rounded_rect(cr, x, 38, 8, 26, 4);
        paint_soft(cr, kSteel, 2);
        circle(cr, x + 4, 66, 4);
        paint_soft(cr, shade(kSteel, -0.1), 1.5);
    }
    rounded_rect(cr, 14, 64, 32, 8, 3);  // the belt
    paint_soft(cr, kLeather, 1.5);
    for (double x : {15.0, 32.0}) {  // the legs and the feet
        rounded_rect(cr, x, 71, 13, 20, 5);
        paint_soft(cr, kSteel, 2);
        rounded_rect(cr, x - 2, 88, 17, 7, 3);
        paint_soft(cr, shade(kSteel, -0.15), 1.5);
    }
    shine(cr, 22, 42, 4, 8);
}

// 1: an old box camera with a big lens and a flash on top.
void camera(cairo_t* cr) {
    rounded_rect(cr, 64, 4, 20, 16, 5);  // the flash
    paint_soft(cr, kSteel, 2);
    circle(cr, 74, 12, 5);
    paint_flat(cr, palette::butter);
    rounded_rect(cr, 4, 18, 92, 58, 12);  // the body
    paint_soft(cr, kLeather, 3);
    rounded_rect(cr, 10, 24, 24, 10, 4);  // the viewfinder
    paint_soft(cr, kSteel, 1.5);
    circle(cr, 54, 48, 24);  // the lens
    paint_soft(cr, kSteel, 3);
    circle(cr, 54, 48, 15);
    paint_soft(cr, hex(0x3d5a80), 2);
    shine(cr, 48, 42, 5, 4);
    circle(cr, 86, 28, 4);  // the button
    paint_flat(cr, palette::coral);
}

// 2: the cuckoo clock, whole (its two parts in their own box).
constexpr double kClockW = 170, kClockH = 172;
void clock_house(cairo_t* cr) {
    // An A-frame house: the roof is the triangle, the face sits in its middle.
    cairo_move_to(cr, 85, 0);
    cairo_line_to(cr, 170, 125);
    cairo_line_to(cr, 0, 125);
    cairo_close_path(cr);
    paint_soft(cr, palette::wood, 4);
    cairo_move_to(cr, 85, 14);
    cairo_line_to(cr, 154, 116);
    cairo_line_to(cr, 16, 116);
    cairo_close_path(cr);
    paint_soft(cr, palette::cream, 0);
    for (int i = 0; i < 7; ++i) {  // the carved eaves
        const double t = (i + 0.5) / 7;
        circle(cr, 85 - 85 * t, 125 * t, 5);
        circle(cr, 85 + 85 * t, 125 * t, 5);
    }
    paint_flat(cr, palette::wood_dark);
    rounded_rect(cr, 74, 30, 22, 22, 10);  // the cuckoo's little door
    paint_soft(cr, palette::wood_dark, 2);
    circle(cr, 85, 80, 30);  // the face
    paint_soft(cr, palette::white, 3);
    for (int h = 0; h < 12; ++h) {
        const double a = h * M_PI / 6;
        circle(cr, 85 + 24 * std::sin(a), 80 - 24 * std::cos(a), h % 3 ? 1.6 : 2.6);
    }
    paint_flat(cr, palette::ink);
    line(cr, 85, 80, 85, 62, palette::ink, 3.5);
    line(cr, 85, 80, 99, 86, palette::ink, 3.5);
    for (int side : {-1, 1}) {  // leaves on the roof
        ellipse(cr, 85 + side * 20, 22, 8, 4);
        paint_soft(cr, palette::leaf, 1.5);
    }
    rounded_rect(cr, 20, 120, 130, 8, 3);  // the shelf it stands on
    paint_soft(cr, palette::wood_dark, 2);
}
void clock_pendulum(cairo_t* cr) {
    line(cr, 85, 126, 85, 156, kBrass, 3);
    circle(cr, 85, 160, 10);
    paint_soft(cr, kBrass, 2);
    for (double x : {55.0, 115.0}) {  // the pine-cone weights on their chains
        line(cr, x, 126, x, 146, palette::ink, 1.5);
        ellipse(cr, x, 156, 7, 12);
        paint_soft(cr, palette::wood_dark, 2);
    }
}
void cuckoo_clock(cairo_t* cr) {
    clock_pendulum(cr);
    clock_house(cr);
}

// 3: a desk fan in its round cage.
void fan(cairo_t* cr) {
    rounded_rect(cr, 16, 86, 48, 12, 5);  // the foot
    paint_soft(cr, palette::teal, 2.5);
    rounded_rect(cr, 35, 60, 10, 28, 4);  // the neck
    paint_soft(cr, shade(palette::teal, -0.1), 2);
    circle(cr, 40, 38, 36);  // the cage
    set_colour(cr, palette::sky_pale, 0.5);
    cairo_fill(cr);
    for (int b = 0; b < 4; ++b) {  // the blades
        cairo_save(cr);
        cairo_translate(cr, 40, 38);
        cairo_rotate(cr, b * M_PI / 2 + 0.4);
        ellipse(cr, 0, -16, 9, 15);
        paint_soft(cr, palette::sky, 1.5);
        cairo_restore(cr);
    }
    circle(cr, 40, 38, 7);  // the hub
    paint_soft(cr, palette::teal, 2);
    circle(cr, 40, 38, 36);
    for (int s = 0; s < 6; ++s) {
        const double a = s * M_PI / 3;
        cairo_move_to(cr, 40, 38);
        cairo_line_to(cr, 40 + 36 * std::cos(a), 38 + 36 * std::sin(a));
    }
    set_colour(cr, shade(kSteel, -0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// 4: a gramophone: a wooden box, a record, the tone arm and a brass horn like a flower.
void gramophone(cairo_t* cr) {
    rounded_rect(cr, 8, 66, 64, 30, 5);  // the box
    paint_soft(cr, palette::wood_dark, 3);
    rounded_rect(cr, 14, 72, 52, 18, 3);
    paint_soft(cr, palette::wood, 1.5);
    ellipse(cr, 40, 64, 30, 6);  // the record
    paint_soft(cr, palette::ink, 1.5);
    ellipse(cr, 40, 64, 8, 2);
    paint_flat(cr, palette::coral);
    line(cr, 62, 62, 56, 34, kBrass, 4);  // the tone arm up to the horn
    cairo_move_to(cr, 54, 36);            // the horn opening to the top right
    cairo_curve_to(cr, 60, 20, 74, 4, 96, 2);
    cairo_curve_to(cr, 100, 14, 98, 34, 88, 44);
    cairo_curve_to(cr, 76, 42, 62, 40, 54, 36);
    cairo_close_path(cr);
    paint_soft(cr, kBrass, 3);
    ellipse(cr, 91, 22, 5, 17);
    paint_soft(cr, shade(kBrass, -0.3), 0);
    circle(cr, 74, 68, 4);  // the crank
    paint_flat(cr, kBrass, 1.5);
    line(cr, 74, 68, 90, 74, kBrass, 3);
}

// 5: a hand blender, lying: the handle, the shaft and the blade's bell.
void blender(cairo_t* cr) {
    rounded_rect(cr, 2, 8, 44, 24, 12);  // the handle
    paint_soft(cr, palette::mint, 2.5);
    circle(cr, 20, 14, 4);
    paint_flat(cr, palette::coral);
    rounded_rect(cr, 44, 15, 36, 10, 3);  // the shaft
    paint_soft(cr, kSteel, 2);
    cairo_move_to(cr, 78, 6);  // the bell
    cairo_line_to(cr, 98, 2);
    cairo_line_to(cr, 98, 38);
    cairo_line_to(cr, 78, 34);
    cairo_close_path(cr);
    paint_soft(cr, kSteel, 2.5);
    line(cr, 6, 22, 2, 32, palette::ink, 2);  // the cord's end
}

// 6: an inkwell of blue glass with a feather quill in it.
void inkwell(cairo_t* cr) {
    cairo_move_to(cr, 46, 56);  // the quill, leaning out to the right
    cairo_curve_to(cr, 60, 30, 80, 10, 98, 2);
    cairo_curve_to(cr, 92, 22, 74, 44, 52, 60);
    cairo_close_path(cr);
    paint_soft(cr, palette::white, 2);
    line(cr, 48, 58, 96, 4, palette::stone, 1.5);
    rounded_rect(cr, 8, 50, 60, 38, 12);  // the bottle
    paint_soft(cr, kInk, 3);
    rounded_rect(cr, 24, 42, 28, 12, 4);  // its neck
    paint_soft(cr, shade(kInk, 0.2), 2);
    shine(cr, 22, 62, 5, 9);
    ellipse(cr, 86, 84, 12, 4);  // a little blot
    set_colour(cr, kInk, 0.7);
    cairo_fill(cr);
}

// 7: a kerosene lamp: a brass foot, the glass chimney with a little flame, a handle.
void kerosene_lamp(cairo_t* cr) {
    cairo_arc(cr, 35, 17, 14, M_PI, 2 * M_PI);  // the wire handle
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ellipse(cr, 35, 44, 20, 28);  // the chimney
    set_colour(cr, palette::sky_pale, 0.85);
    cairo_fill_preserve(cr);
    set_colour(cr, shade(palette::sky, -0.2));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, 35, 46, 6, 11);  // the flame
    paint_flat(cr, palette::honey);
    ellipse(cr, 35, 49, 3, 6);
    paint_flat(cr, palette::butter);
    rounded_rect(cr, 14, 70, 42, 10, 4);  // the collar
    paint_soft(cr, kBrass, 2);
    ellipse(cr, 35, 88, 30, 12);  // the fount
    paint_soft(cr, kBrass, 2.5);
    shine(cr, 24, 85, 6, 3);
}

// 8: a big lever on an iron stand with a red knob, like a railway switch.
void lever_arm(cairo_t* cr) {
    line(cr, 30, 70, 50, 10, palette::ink, 7);  // the lever
    line(cr, 30, 70, 50, 10, kSteel, 4);
    circle(cr, 51, 9, 8);
    paint_soft(cr, palette::coral, 2);
    shine(cr, 48, 6, 3, 2);
    rounded_rect(cr, 6, 62, 48, 36, 6);  // the stand
    paint_soft(cr, hex(0x8a97a6), 3);
    circle(cr, 30, 72, 7);
    paint_soft(cr, kBrass, 2);
    for (double x : {14.0, 46.0}) {
        circle(cr, x, 88, 2.5);
        paint_flat(cr, palette::ink);
    }
}

// 9: a mace on its handle, its spikes soft and round.
void mace(cairo_t* cr) {
    line(cr, 6, 64, 62, 30, palette::wood_dark, 9);  // the handle, held low on the left
    line(cr, 6, 64, 62, 30, palette::wood, 5);
    for (int s = 0; s < 8; ++s) {
        const double a = s * M_PI / 4;
        cairo_move_to(cr, 76 + 17 * std::cos(a - 0.25), 24 + 17 * std::sin(a - 0.25));
        cairo_line_to(cr, 76 + 26 * std::cos(a), 24 + 26 * std::sin(a));
        cairo_line_to(cr, 76 + 17 * std::cos(a + 0.25), 24 + 17 * std::sin(a + 0.25));
        cairo_close_path(cr);
    }
    paint_soft(cr, shade(kSteel, -0.1), 2);
    circle(cr, 76, 24, 18);
    paint_soft(cr, kSteel, 3);
    shine(cr, 70, 18, 5, 4);
    rounded_rect(cr, 2, 60, 12, 10, 4);  // the pommel
    paint_soft(cr, kBrass, 1.5);
}

// 10: a mousetrap on its board, a piece of cheese on it.
void mousetrap(cairo_t* cr) {
    cairo_move_to(cr, 14, 40);  // the board, seen from above and in front
    cairo_line_to(cr, 86, 40);
    cairo_line_to(cr, 98, 88);
    cairo_line_to(cr, 2, 88);
    cairo_close_path(cr);
    paint_soft(cr, palette::wood, 3);
    rounded_rect(cr, 2, 86, 96, 10, 3);
    paint_soft(cr, palette::wood_dark, 2);
    cairo_move_to(cr, 24, 48);  // the spring bar
    cairo_line_to(cr, 76, 48);
    cairo_line_to(cr, 80, 78);
    cairo_line_to(cr, 20, 78);
    cairo_close_path(cr);
    set_colour(cr, shade(kSteel, -0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circle(cr, 50, 78, 5);
    paint_soft(cr, kSteel, 1.5);
    cairo_move_to(cr, 40, 36);  // the cheese
    cairo_line_to(cr, 74, 28);
    cairo_line_to(cr, 74, 50);
    cairo_line_to(cr, 40, 56);
    cairo_close_path(cr);
    paint_soft(cr, kCheese, 2);
    for (const auto& [hx, hy] : {std::pair{52.0, 44.0}, {64.0, 38.0}}) {
        circle(cr, hx, hy, 3);
        paint_flat(cr, shade(kCheese, -0.2));
    }
}

// 11: a big old armchair, soft and round.
void armchair(cairo_t* cr) {
    for (double x : {14.0, 80.0}) {  // the legs
        rounded_rect(cr, x, 62, 6, 8, 2);
        paint_soft(cr, palette::wood_dark, 1.5);
    }
    rounded_rect(cr, 16, 2, 68, 44, 20);  // the back
    paint_soft(cr, palette::berry, 3);
    for (double x : {33.0, 50.0, 67.0}) {  // its buttons
        circle(cr, x, 20, 2);
        paint_flat(cr, shade(palette::berry, -0.35));
    }
    rounded_rect(cr, 14, 38, 72, 26, 10);  // the seat and its cushion
    paint_soft(cr, palette::berry, 3);
    rounded_rect(cr, 22, 36, 56, 12, 6);
    paint_soft(cr, palette::rose, 2);
    for (double x : {2.0, 80.0}) {  // the arms
        rounded_rect(cr, x, 24, 18, 40, 9);
        paint_soft(cr, shade(palette::berry, 0.08), 3);
    }
    ellipse(cr, 50, 8, 14, 5);  // a lace doily on the back
    set_colour(cr, palette::white, 0.85);
    cairo_fill(cr);
}

// 12: a rope hanging from the roof, with a big knot at the end.
void rope(cairo_t* cr) {
    constexpr Rgb kRope = hex(0xd9b07a);
    rounded_rect(cr, 10, 0, 10, 140, 5);
    paint_soft(cr, kRope, 2);
    for (double y = 4; y < 138; y += 8) line(cr, 11, y + 5, 19, y, shade(kRope, -0.3), 1.5);
    ellipse(cr, 15, 146, 12, 10);  // the knot
    paint_soft(cr, kRope, 2);
    line(cr, 7, 141, 23, 151, shade(kRope, -0.3), 1.5);
    for (double x : {9.0, 15.0, 21.0}) line(cr, x, 154, x + (x - 15) * 0.3, 160, kRope, 3);  // the frayed end
}

// 13: a shiny samovar with a teapot on its top and a little tap.
void samovar(cairo_t* cr) {
    rounded_rect(cr, 24, 2, 22, 16, 6);  // the teapot
    paint_soft(cr, palette::white, 2);
    circle(cr, 35, 9, 3);
    paint_flat(cr, palette::coral);
    rounded_rect(cr, 28, 16, 14, 8, 2);  // the crown
    paint_soft(cr, kBrass, 1.5);
    ellipse(cr, 35, 54, 27, 32);  // the urn
    paint_soft(cr, kBrass, 3);
    shine(cr, 24, 44, 5, 12);
    for (int side : {-1, 1}) {  // the handles
        ellipse(cr, 35 + side * 30, 38, 5, 9);
        set_colour(cr, palette::ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    rounded_rect(cr, 48, 62, 18, 6, 2);  // the tap
    paint_soft(cr, kBrass, 1.5);
    rounded_rect(cr, 62, 64, 5, 8, 2);
    paint_flat(cr, palette::ink);
    rounded_rect(cr, 26, 84, 18, 6, 2);  // the neck and the foot
    paint_soft(cr, kBrass, 1.5);
    rounded_rect(cr, 14, 89, 42, 9, 4);
    paint_soft(cr, shade(kBrass, -0.1), 2);
}

// 14: an inflatable beach ball.
void ball(cairo_t* cr) {
    constexpr Rgb kStripes[] = {palette::coral, palette::white,  palette::sky,
                                palette::white, palette::butter, palette::white};
    for (int s = 0; s < 6; ++s) {
        cairo_move_to(cr, 50, 50);
        cairo_arc(cr, 50, 50, 46, s * M_PI / 3 - M_PI / 2, (s + 1) * M_PI / 3 - M_PI / 2);
        cairo_close_path(cr);
        set_colour(cr, kStripes[s]);
        cairo_fill(cr);
    }
    circle(cr, 50, 50, 46);
    set_colour(cr, shade(palette::coral, -0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circle(cr, 50, 50, 8);
    paint_soft(cr, palette::white, 2);
    shine(cr, 32, 28, 10, 6);
}

// 15: a Tesla coil: a base, the copper coil and a shiny ring on top.
void tesla_coil(cairo_t* cr) {
    ellipse(cr, 35, 16, 28, 11);  // the ring on top
    paint_soft(cr, kSteel, 3);
    ellipse(cr, 35, 14, 12, 4);
    paint_flat(cr, shade(kSteel, -0.2));
    rounded_rect(cr, 21, 26, 28, 52, 6);  // the coil
    paint_soft(cr, kCopper, 2.5);
    for (double y = 30; y < 76; y += 5) line(cr, 22, y, 48, y + 2, shade(kCopper, -0.3), 1.5);
    rounded_rect(cr, 6, 76, 58, 22, 6);  // the base
    paint_soft(cr, palette::wood_dark, 3);
    circle(cr, 20, 87, 3);
    paint_flat(cr, palette::coral);
    circle(cr, 50, 87, 3);
    paint_flat(cr, palette::mint);
}

// 16: a wind-up alarm clock with two bells.
void alarm_clock(cairo_t* cr) {
    for (int side : {-1, 1}) {
        ellipse(cr, 50 + side * 28, 16, 14, 12);  // the bells
        paint_soft(cr, kBrass, 2.5);
        line(cr, 50 + side * 30, 84, 50 + side * 38, 96, palette::ink, 4);  // the legs
    }
    line(cr, 50, 14, 50, 4, palette::ink, 3);  // the hammer
    circle(cr, 50, 4, 4);
    paint_flat(cr, palette::ink);
    circle(cr, 50, 56, 36);  // the face
    paint_soft(cr, palette::coral, 3);
    circle(cr, 50, 56, 27);
    paint_soft(cr, palette::white, 2);
    for (int h = 0; h < 12; h += 3) {
        const double a = h * M_PI / 6;
        circle(cr, 50 + 21 * std::sin(a), 56 - 21 * std::cos(a), 2.5);
    }
    paint_flat(cr, palette::ink);
    line(cr, 50, 56, 50, 40, palette::ink, 3);
    line(cr, 50, 56, 62, 62, palette::ink, 3);
}

constexpr Design kDesigns[] = {
    {60, 96, armor},       {100, 80, camera},        {kClockW, kClockH, cuckoo_clock},
    {80, 100, fan},        {100, 100, gramophone},   {100, 40, blender},
    {100, 90, inkwell},    {70, 100, kerosene_lamp}, {60, 100, lever_arm},
    {100, 72, mace},       {100, 100, mousetrap},    {100, 70, armchair},
    {30, 162, rope},       {70, 100, samovar},       {100, 100, ball},
    {70, 100, tesla_coil}, {100, 100, alarm_clock},
};
static_assert(std::size(kDesigns) == game::attic::item_count);

// Moves the design box of `d` onto `box`, as big as fits, centred.
void fit(cairo_t* cr, const Design& d, const art::RoomRect& box) {
    const double s = std::min(box.width() / d.w, box.height() / d.h);
    cairo_translate(cr, box.cx() - d.w * s / 2, box.cy() - d.h * s / 2);
    cairo_scale(cr, s, s);
}

void paint_fitted(cairo_t* cr, const Design& d, const art::RoomRect& box) {
    cairo_save(cr);
    fit(cr, d, box);
    d.draw(cr);
    cairo_restore(cr);
}

}  // namespace

void paint_thing(cairo_t* cr, int item, const art::RoomRect& box) {
    paint_fitted(cr, kDesigns[std::size_t(item)], box);
}

void paint_clock_house(cairo_t* cr, const art::RoomRect& box) {
    paint_fitted(cr, {kClockW, kClockH, clock_house}, box);
}

void paint_clock_pendulum(cairo_t* cr, const art::RoomRect& box) {
    paint_fitted(cr, {kClockW, kClockH, clock_pendulum}, box);
}

Hinge pendulum_hinge(const art::RoomRect& box) {
    const double s = std::min(box.width() / kClockW, box.height() / kClockH);
    return {box.cx(), box.cy() - kClockH * s / 2 + 126 * s};
}

}  // namespace assetgen::attic
