// The garage's background (piece 0): the room with everything that does not
// move: the walls and the concrete floor with the hooks of the bags, the
// roller door at the back with the pegboard and its bat, the tap over its
// basin at the far left, the frame of the hatch, and the shelf, the two
// chests and the workbench around their drawers.
#include <cmath>

#include "tools/assetgen/art/room_backdrops.h"
#include "tools/assetgen/rooms/garage/garage.h"
#include "tools/assetgen/rooms/garage/garage_items.h"

namespace assetgen::art {

namespace {

using garage::kLooks;

const RoomRect& rect_of(int piece) { return kLooks[std::size_t(piece)].rect; }

void panel(cairo_t* cr, double left, double top, double right, double bottom, Rgb colour, double radius = 8) {
    rounded_rect(cr, left, top, right - left, bottom - top, radius);
    paint_soft(cr, colour, 3);
}

void roller_door(cairo_t* cr) {
    panel(cr, 424, 176, 604, garage::kFloorY + 4, palette::apricot, 6);
    rounded_rect(cr, 434, 186, 160, garage::kFloorY - 186, 4);
    paint_soft(cr, mix(palette::stone, palette::white, 0.35), 0);
    for (double y = 206; y < garage::kFloorY; y += 26) {
        cairo_move_to(cr, 438, y);
        cairo_line_to(cr, 590, y);
    }
    set_colour(cr, shade(palette::stone, -0.15));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    rounded_rect(cr, 496, garage::kFloorY - 24, 36, 10, 4);
    paint_soft(cr, palette::stone, 2);
}

// The bat hangs on a pegboard over the roller door, inside the hamster's rectangle for it.
void pegboard_with_bat(cairo_t* cr) {
    const auto& r = game::garage::bbox_arr[1];
    panel(cr, r.left - 10, r.top - 12, r.right + 10, r.bottom + 10, mix(palette::wood, palette::cream, 0.55), 10);
    for (double y = r.top - 2; y < r.bottom + 4; y += 14)
        for (double x = r.left; x < r.right + 4; x += 14) {
            circle(cr, x, y, 1.8);
            set_colour(cr, palette::wood_dark, 0.45);
            cairo_fill(cr);
        }
    garage::paint_item(cr, 0, (r.left + r.right) / 2, (r.top + r.bottom) / 2, r.right - r.left);
}

void hook(cairo_t* cr, double x, double y) {
    circle(cr, x, y - 4, 4);
    paint_flat(cr, palette::ink);
    cairo_arc(cr, x, y + 2, 5, 0, M_PI);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void shelf(cairo_t* cr) {
    panel(cr, 570, 165, 812, 176, palette::wood_dark, 3);
    for (double x : {596.0, 786.0}) {
        cairo_move_to(cr, x, 176);
        cairo_line_to(cr, x, 200);
        cairo_line_to(cr, x + 18, 176);
        cairo_close_path(cr);
        paint_flat(cr, palette::wood_dark);
    }
}

// A chest of drawers: its body, with a dark slot behind every drawer.
void chest(cairo_t* cr, double left, double top, double right, double bottom, Rgb colour,
           std::initializer_list<int> drawers) {
    panel(cr, left, top, right, bottom, colour, 6);
    for (int d : drawers) {
        const RoomRect& r = rect_of(d);
        rounded_rect(cr, r.left - 1, r.top - 1, r.width() + 2, r.height() + 2, 4);
        paint_flat(cr, shade(colour, -0.45));
    }
}

void legs(cairo_t* cr, double left, double right, double top, Rgb colour) {
    for (double x : {left + 4, right - 14}) {
        rounded_rect(cr, x, top, 10, garage::kFloorY + 6 - top, 3);
        paint_soft(cr, colour, 2);
    }
}

void workbench(cairo_t* cr) {
    const Rgb wood = mix(palette::wood, palette::cream, 0.2);
    legs(cr, 724, 868, 420, palette::wood_dark);
    chest(cr, 732, 312, 874, 424, wood, {18, 16});
    panel(cr, 718, 294, 880, 314, palette::wood, 4);
    // A vice at the bench's end.
    rounded_rect(cr, 722, 276, 30, 20, 4);
    paint_soft(cr, palette::stone, 2);
}

}  // namespace

void paint_garage_walls(cairo_t* cr) {
    cairo_save(cr);
    // The shared room shell is painted in backdrop pixels, the backdrop centred on the room's centre.
    cairo_translate(cr, kRoomCentreX - kBackdropWidth / 2.0, kRoomCentreY - kBackdropHeight / 2.0);
    paint_room_shell(cr, garage::kColours, garage::kFloorY + (kBackdropHeight / 2.0 - kRoomCentreY));
    cairo_restore(cr);
    for (int bag : {game::garage::puffing_bag, 24}) hook(cr, rect_of(bag).cx(), rect_of(bag).top);
}

void paint_garage_door(cairo_t* cr) {
    roller_door(cr);
    pegboard_with_bat(cr);
}

// The tap over its basin, at the room's left edge, inside the hamster's rectangle for it.
void paint_garage_tap(cairo_t* cr) {
    const auto& r = game::garage::bbox_arr[0];
    for (double y = r.top - 8; y < r.bottom; y += 24)
        for (double x = r.left - 12; x < r.right + 10; x += 24) {
            rounded_rect(cr, x + 1, y + 1, 22, 22, 3);
            set_colour(cr, palette::white, 0.5);
            cairo_fill(cr);
        }
    garage::paint_item(cr, 13, 24, r.top + 38, 84);
    cairo_move_to(cr, r.left - 6, r.bottom - 62);
    cairo_line_to(cr, r.right + 4, r.bottom - 62);
    cairo_line_to(cr, r.right - 10, r.bottom - 6);
    cairo_line_to(cr, r.left + 8, r.bottom - 6);
    cairo_close_path(cr);
    paint_soft(cr, palette::stone, 3);
    ellipse(cr, (r.left + r.right) / 2 + 4, r.bottom - 58, 52, 6);
    paint_flat(cr, shade(palette::stone, -0.3));
}

void paint_garage_hatch_frame(cairo_t* cr) {
    const RoomRect& h = rect_of(game::garage::hatch);
    panel(cr, h.left - 9, h.top - 9, h.right + 9, h.bottom + 9, palette::wood_dark, 6);
}

void paint_garage_furniture(cairo_t* cr) {
    shelf(cr);
    legs(cr, 868, 992, 356, palette::wood_dark);
    chest(cr, 870, 162, 990, 364, mix(palette::sky, palette::white, 0.3), {8, 13, 14, 15});
    chest(cr, 610, 198, 720, 440, palette::honey, {9, 10, 11, 12});
    workbench(cr);
}

}  // namespace assetgen::art
