// The sixteen things of the garage, each drawn in a box of 100 x 100 units
// around its centre, and the props of the hamster's actions.
#include "tools/assetgen/rooms/garage/garage_items.h"

#include <cmath>
#include <utility>

#include "tools/assetgen/paint/style.h"

namespace assetgen::garage {

namespace {

// Draws the garage's things as cairo pictures built up in layers, where later paint covers earlier
// paint, so the order of calls decides what hides what. paint_item is the way in: it moves the
// origin to the wanted centre, turns and scales, then calls the drawing function that kPainters
// holds for the item number. The drawing functions work in a box from about -50 to 50 with y
// growing downwards, and share no state but the cairo context. Pen settings they change last until
// the cairo_restore in paint_item.
constexpr Rgb kSteel = hex(0xc9ced6);
constexpr Rgb kRubber = hex(0x4b4f5a);
constexpr Rgb kRed = hex(0xe5483f);
constexpr Rgb kOrange = hex(0xf7873a);

// Stroking also empties the path, and a path left unpainted in the context would be stroked along
// with this segment, so callers must paint theirs first. Colour, width and round cap stay set
// afterwards; the cap adds half the width beyond both ends.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set_colour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void bat(cairo_t* cr) {
    // A wooden bat lying from the handle (left, low) to its thick end (right, high).
    cairo_save(cr);
    // About 26 degrees anticlockwise, as y grows downwards. The tip of the thick end at (54, 0)
    // lands near (48.6, -23.5), back inside the box that it overshoots unturned.
    cairo_rotate(cr, -0.45);
    cairo_move_to(cr, -48, -3);
    cairo_curve_to(cr, -10, -4, 10, -10, 44, -10);
    cairo_arc(cr, 44, 0, 10, -M_PI / 2, M_PI / 2);
    cairo_curve_to(cr, 10, 10, -10, 4, -48, 3);
    cairo_close_path(cr);
    paint_soft(cr, palette::honey, 2.5);
    rounded_rect(cr, -50, -5, 8, 10, 3);
    paint_flat(cr, palette::wood_dark);
    cairo_restore(cr);
    // Its ball.
    circle(cr, -24, 22, 11);
    paint_soft(cr, palette::white, 2);
    cairo_arc(cr, -34, 22, 9, -0.9, 0.9);
    cairo_arc_negative(cr, -14, 22, 9, M_PI + 0.9, M_PI - 0.9);
    set_colour(cr, kRed);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void boat(cairo_t* cr) {
    cairo_move_to(cr, -46, 10);
    cairo_line_to(cr, 46, 10);
    cairo_line_to(cr, 32, 34);
    cairo_line_to(cr, -32, 34);
    cairo_close_path(cr);
    paint_soft(cr, kRed, 2.5);
    rounded_rect(cr, -40, 16, 80, 5, 2);
    paint_flat(cr, palette::white);
    line(cr, 0, 10, 0, -44, palette::wood_dark, 3);
    cairo_move_to(cr, 3, -42);
    cairo_line_to(cr, 36, 4);
    cairo_line_to(cr, 3, 4);
    cairo_close_path(cr);
    paint_soft(cr, palette::white, 2);
    cairo_move_to(cr, -3, -36);
    cairo_line_to(cr, -26, 4);
    cairo_line_to(cr, -3, 4);
    cairo_close_path(cr);
    paint_soft(cr, palette::sky_pale, 2);
    cairo_move_to(cr, 0, -46);
    cairo_line_to(cr, 12, -42);
    cairo_line_to(cr, 0, -38);
    paint_flat(cr, palette::butter);
}

void broom(cairo_t* cr) {
    line(cr, 0, -50, 0, 14, palette::wood, 7);
    cairo_move_to(cr, -8, 12);
    cairo_line_to(cr, 8, 12);
    cairo_line_to(cr, 24, 50);
    cairo_line_to(cr, -24, 50);
    cairo_close_path(cr);
    paint_soft(cr, palette::butter, 2.5);
    // Seven bristles, fanned out by starting them at 35 percent of their lower x: the outermost
    // runs from 6.3 at y 22 to 18 at y 48, inside the head's sloping side.
    for (double x = -18; x <= 18; x += 6) line(cr, x * 0.35, 22, x, 48, palette::honey, 1.5);
    rounded_rect(cr, -10, 10, 20, 8, 3);
    paint_flat(cr, kRed);
}

void calipers(cairo_t* cr) {
    rounded_rect(cr, -48, -16, 96, 12, 3);
    paint_soft(cr, kSteel, 2);
    // Thirteen marks 6 units apart, from x -30 to 42, even ones long and odd ones short. The
    // slider painted later covers those between -18 and 4.
    for (int tick = 0; tick < 13; ++tick)
        line(cr, -30 + tick * 6, -14, -30 + tick * 6, tick % 2 ? -11 : -8, palette::ink, 1);
    // The fixed jaw on the left, the sliding one beside it.
    cairo_move_to(cr, -48, -16);
    cairo_line_to(cr, -36, -16);
    cairo_line_to(cr, -36, 30);
    cairo_line_to(cr, -44, 22);
    cairo_close_path(cr);
    paint_soft(cr, kSteel, 2);
    rounded_rect(cr, -18, -20, 22, 20, 3);
    paint_soft(cr, palette::sky, 2);
    cairo_move_to(cr, -18, -4);
    cairo_line_to(cr, -8, -4);
    cairo_line_to(cr, -8, 30);
    cairo_line_to(cr, -16, 22);
    cairo_close_path(cr);
    paint_soft(cr, kSteel, 2);
}

void cleaner(cairo_t* cr) {
    // An upright vacuum cleaner: the grip on its long handle, the body with
    // the dust showing through its window, and the wide head on the floor.
    line(cr, 0, -10, 0, -40, kSteel, 5);
    rounded_rect(cr, -13, -47, 26, 9, 4.5);
    paint_soft(cr, kRubber, 1.5);
    rounded_rect(cr, -16, -16, 32, 42, 11);
    paint_soft(cr, palette::teal, 2.5);
    rounded_rect(cr, -9, -8, 18, 20, 6);
    cairo_set_source_rgba(cr, 0.8, 0.93, 1.0, 0.95);
    cairo_fill(cr);
    for (const auto& [x, y] : {std::pair{-4.0, 7.0}, {2.0, 5.0}, {5.0, 8.0}, {-1.0, 9.0}}) {
        circle(cr, x, y, 2.2);
        paint_flat(cr, palette::stone);
    }
    circle(cr, 9, -11, 2.5);
    paint_flat(cr, kRed);
    rounded_rect(cr, -38, 25, 76, 14, 7);
    paint_soft(cr, kRubber, 2);
    rounded_rect(cr, -34, 35, 68, 4, 2);
    paint_flat(cr, palette::butter);
    for (const double x : {-27.0, 27.0}) {
        circle(cr, x, 41, 5);
        paint_soft(cr, kSteel, 1.2);
    }
}

void compressor(cairo_t* cr) {
    rounded_rect(cr, -44, -14, 88, 40, 20);
    paint_soft(cr, kRed, 2.5);
    for (double x : {-30.0, 30.0}) {
        circle(cr, x, 32, 10);
        paint_soft(cr, kRubber, 2);
        circle(cr, x, 32, 4);
        paint_flat(cr, kSteel);
    }
    rounded_rect(cr, -12, -30, 24, 16, 4);
    paint_soft(cr, kRubber, 1.5);
    circle(cr, 0, -34, 12);
    paint_soft(cr, palette::white, 2);
    line(cr, 0, -34, 6, -40, kRed, 2);
    // The coiled hose.
    for (int i = 0; i < 3; ++i) {
        // Right-hand half circles stacked 6 units apart. Each is stroked before the next begins,
        // as cairo_arc would otherwise join them with a straight line from the end of one to the
        // start of the next.
        cairo_arc(cr, 36, -26 + i * 6, 8, -M_PI / 2, M_PI / 2);
        set_colour(cr, palette::butter);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void controller(cairo_t* cr) {
    // A remote control with its aerial and two sticks with red knobs.
    line(cr, 32, -12, 44, -50, kRubber, 3);
    circle(cr, 44, -50, 5);
    paint_flat(cr, kRed);
    rounded_rect(cr, -46, -14, 92, 42, 14);
    paint_soft(cr, palette::berry, 2.5);
    for (const double x : {-24.0, 24.0}) {
        circle(cr, x, 8, 11);
        paint_soft(cr, kRubber, 1.5);
        line(cr, x, 8, x + (x < 0 ? -5 : 5), -16, kRubber, 5);
        circle(cr, x + (x < 0 ? -5 : 5), -18, 7);
        paint_soft(cr, kRed, 1.5);
    }
    circle(cr, -4, 18, 3.5);
    paint_flat(cr, palette::mint);
    circle(cr, 6, 18, 3.5);
    paint_flat(cr, palette::butter);
}

void extinguisher(cairo_t* cr) {
    rounded_rect(cr, -16, -30, 32, 78, 14);
    paint_soft(cr, kRed, 2.5);
    rounded_rect(cr, -12, 2, 24, 20, 3);
    paint_flat(cr, palette::white);
    line(cr, -6, 8, 6, 8, kRed, 2);
    line(cr, 0, 4, 0, 16, kRed, 2);
    rounded_rect(cr, -8, -42, 16, 14, 3);
    paint_soft(cr, kRubber, 1.5);
    line(cr, -4, -46, 20, -48, kRubber, 4);  // the lever
    cairo_move_to(cr, 6, -38);
    cairo_curve_to(cr, 30, -38, 34, 0, 24, 20);
    set_colour(cr, kRubber);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void rod(cairo_t* cr) {
    line(cr, -44, 36, 42, -44, palette::wood_dark, 4);
    line(cr, -44, 36, -24, 18, palette::ink, 6);
    circle(cr, -22, 26, 8);
    paint_soft(cr, kSteel, 2);
    cairo_move_to(cr, 42, -44);
    cairo_curve_to(cr, 46, -20, 40, 0, 34, 16);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    circle(cr, 34, 20, 6);
    paint_flat(cr, kRed);
    // Turns the lower half of the red ball white: the rectangle spans the ball's width, 28 to 40,
    // and its lower radius, 20 to 26.
    cairo_rectangle(cr, 28, 20, 12, 6);
    paint_flat(cr, palette::white);
}

void chair_folded(cairo_t* cr) {
    line(cr, -30, -40, 26, 44, kSteel, 5);
    line(cr, 30, -40, -26, 44, kSteel, 5);
    rounded_rect(cr, -22, -34, 44, 50, 6);
    paint_soft(cr, palette::sky, 2.5);
    line(cr, -22, -10, 22, -10, palette::white, 3);
}

void burner(cairo_t* cr) {
    rounded_rect(cr, -20, -4, 40, 50, 12);
    paint_soft(cr, palette::sky, 2.5);
    rounded_rect(cr, -14, 10, 28, 14, 3);
    paint_flat(cr, palette::white);
    rounded_rect(cr, -40, -18, 80, 14, 6);
    paint_soft(cr, kRubber, 2);
    for (double x = -30; x <= 30; x += 20) line(cr, x, -18, x, -28, kSteel, 3);
    ellipse(cr, 0, -20, 22, 5);
    paint_soft(cr, kSteel, 1.5);
    circle(cr, 30, 14, 6);
    paint_soft(cr, kOrange, 1.5);
}

void toolset(cairo_t* cr) {
    // A hammer and a spanner peeping out of the toolbox.
    line(cr, -16, 0, -24, -40, palette::wood, 6);
    rounded_rect(cr, -38, -48, 28, 12, 3);
    paint_soft(cr, kSteel, 2);
    line(cr, 14, 0, 22, -38, kSteel, 6);
    circle(cr, 23, -42, 8);
    paint_soft(cr, kSteel, 2);
    // A cream disc over the spanner's head makes its open jaw. It is paint and not a hole, so it
    // stays cream whatever lies behind.
    circle(cr, 25, -46, 4);
    paint_flat(cr, palette::cream);
    // Has to follow the tools: the box, with its top at y -6, hides the ends of their handles at y
    // 0.
    rounded_rect(cr, -46, -6, 92, 46, 6);
    paint_soft(cr, kRed, 2.5);
    rounded_rect(cr, -46, 4, 92, 8, 2);
    paint_flat(cr, shade(kRed, -0.2));
    rounded_rect(cr, -8, 8, 16, 10, 2);
    paint_soft(cr, kSteel, 1.5);
}

void mower(cairo_t* cr) {
    // Handle up and back to the right, the grass box behind.
    line(cr, 20, -2, 44, -46, kRubber, 5);
    line(cr, 34, -46, 50, -44, kRubber, 7);
    rounded_rect(cr, -48, -14, 84, 36, 14);
    paint_soft(cr, palette::grass, 2.5);
    rounded_rect(cr, -32, -26, 40, 16, 6);
    paint_soft(cr, palette::butter, 2);
    for (double x : {-32.0, 24.0}) {
        circle(cr, x, 28, 12);
        paint_soft(cr, kRubber, 2);
        circle(cr, x, 28, 5);
        paint_flat(cr, palette::butter);
    }
}

void tap(cairo_t* cr) {
    // A garden tap on its pipe, its red wheel on top and a drop at the spout.
    rounded_rect(cr, -46, -14, 30, 24, 4);
    paint_soft(cr, kSteel, 2);
    cairo_move_to(cr, -18, -14);
    cairo_line_to(cr, 20, -14);
    cairo_curve_to(cr, 34, -14, 38, -2, 38, 12);
    cairo_line_to(cr, 24, 12);
    cairo_curve_to(cr, 24, 4, 20, 2, 14, 2);
    cairo_line_to(cr, -18, 2);
    cairo_close_path(cr);
    paint_soft(cr, kSteel, 2.5);
    line(cr, 0, -14, 0, -28, kSteel, 6);
    for (int i = 0; i < 4; ++i) {
        // The spoke tips lie on an ellipse with radii 14 and 8, which makes the wheel look tilted.
        // For i = 0 the angle is 45 degrees and the tip is near (9.9, -26.3).
        const double a = i * M_PI / 2 + M_PI / 4;
        line(cr, 0, -32, 14 * std::cos(a), -32 + 8 * std::sin(a), kRed, 5);
    }
    circle(cr, 0, -32, 6);
    paint_soft(cr, kRed, 1.5);
    cairo_move_to(cr, 31, 18);
    cairo_curve_to(cr, 24, 30, 38, 30, 31, 18);
    cairo_arc(cr, 31, 28, 6, 0, M_PI * 2);
    paint_soft(cr, palette::sky, 1.5);
}

void flashlight(cairo_t* cr) {
    rounded_rect(cr, -46, -12, 60, 24, 8);
    paint_soft(cr, palette::butter, 2.5);
    cairo_move_to(cr, 12, -14);
    cairo_line_to(cr, 40, -22);
    cairo_line_to(cr, 40, 22);
    cairo_line_to(cr, 12, 14);
    cairo_close_path(cr);
    paint_soft(cr, kRubber, 2);
    ellipse(cr, 41, 0, 5, 20);
    paint_soft(cr, palette::cream, 1.5);
    rounded_rect(cr, -14, -18, 12, 8, 3);
    paint_flat(cr, kRed);
}

void cone(cairo_t* cr) {
    rounded_rect(cr, -38, 36, 76, 12, 3);
    paint_soft(cr, kOrange, 2);
    cairo_move_to(cr, -8, -48);
    cairo_line_to(cr, 8, -48);
    cairo_line_to(cr, 28, 38);
    cairo_line_to(cr, -28, 38);
    cairo_close_path(cr);
    paint_soft(cr, kOrange, 2.5);
    for (double y : {-14.0, 14.0}) {
        // Half the cone's width at height y: it grows from 8 at y -48 to 28 at y 38, 20 units over
        // 86, so the bands start at about 15.9 and 22.4. The product is formed first, in double;
        // 20 / 86 on its own would be integer division and give 0.
        const double half = 8 + (y + 48) * 20 / 86;
        cairo_move_to(cr, -half, y);
        cairo_line_to(cr, half, y);
        cairo_line_to(cr, half + 2, y + 10);
        cairo_line_to(cr, -half - 2, y + 10);
        cairo_close_path(cr);
        paint_flat(cr, palette::white);
    }
}

using Painter = void (*)(cairo_t*);
// The position in this table is the item number callers pass, so the order must match the game's
// numbering. One entry too many fails to compile, but one too few leaves a null pointer at the end
// for paint_item to call.
constexpr Painter kPainters[kItemCount] = {bat,        boat,         broom,      calipers,     cleaner, compressor,
                                           controller, extinguisher, rod,        chair_folded, burner,  toolset,
                                           mower,      tap,          flashlight, cone};

}  // namespace

void paint_item(cairo_t* cr, int item, double cx, double cy, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size / 100, size / 100);
    kPainters[item](cr);
    // Undoes the placing and also the colour, line width and cap the drawing function set, so
    // nothing leaks into the caller's next drawing.
    cairo_restore(cr);
}

}  // namespace assetgen::garage
