// What every room's backdrop shares: the papered wall, the floor and the
// skirting board in the room's colours.
#include "tools/assetgen/art/room_backdrops.h"

namespace assetgen::art {

namespace {

constexpr double kW = kBackdropWidth, kH = kBackdropHeight;

}  // namespace

void paint_wallpaper(cairo_t* cr, const house::RoomColours& c, double width, double floor_y) {
    cairo_rectangle(cr, 0, 0, width, floor_y);
    paint_soft(cr, c.wall, 0);
    // Rows lie at y 40, 110, 180 and so on. int(y) / 70 gives 0, 1, 2, so odd rows shift by 45,
    // half the dot spacing, and start at x 75 instead of 30.
    for (double y = 40; y < floor_y - 20; y += 70)
        for (double x = (int(y) / 70 % 2) * 45 + 30; x < width; x += 90) {
            circle(cr, x, y, 11);
            set_colour(cr, c.pattern, 0.55);
            cairo_fill(cr);
        }
}

void paint_room_shell(cairo_t* cr, const house::RoomColours& c, double floor_y) {
    paint_wallpaper(cr, c, kW, floor_y);
    cairo_rectangle(cr, 0, floor_y, kW, kH - floor_y);
    paint_soft(cr, c.floor, 0);
    // Plank lines lean 60 to the left, so the loop runs past the right edge: the last starts at x
    // 1468 and ends inside the picture, at 1408.
    for (double x = 60; x < kW + 100; x += 128) {
        cairo_move_to(cr, x, floor_y + 8);
        cairo_line_to(cr, x - 60, kH);
    }
    set_colour(cr, shade(c.floor, -0.15), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Painted last to cover the seam of wall and floor. The overhang of 10 keeps the rounded ends
    // out of the picture.
    rounded_rect(cr, -10, floor_y - 14, kW + 20, 22, 6);
    paint_soft(cr, c.trim, 3);
}

}  // namespace assetgen::art
