/*
 * Paints the attic's backdrop and builds the skeleton that shows it, with two shutters that move
 * over the round window. background_piece is the entry point: it gives the whole room as one
 * picture on the root bone and each shutter as a picture on a bone of its own. paint_attic calls
 * the painters from back to front, so their order decides what covers what. All of them draw in
 * room units and share the wall, floor and window constants, which keeps the separately painted
 * shutters in line with the window.
 */
#include "tools/assetgen/rooms/attic/attic_background.h"

#include <cmath>

#include "tools/assetgen/art/furniture_motion.h"
#include "tools/assetgen/art/room_backdrops.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/rooms/attic/attic_things.h"

namespace assetgen::attic {

namespace {

using art::Channel;

constexpr Rgb kWall = hex(0xf1d3a6);
constexpr Rgb kRoof = hex(0xb98155);
constexpr Rgb kTrim = palette::berry;
// The whole backdrop, covering the widest and the tallest screens, centred on the room's centre.
constexpr RoomRect kWhole{art::kRoomCentreX - kBackdropWidth / 2.0, art::kRoomCentreY - kBackdropHeight / 2.0,
                          art::kRoomCentreX + kBackdropWidth / 2.0, art::kRoomCentreY + kBackdropHeight / 2.0};
// The window's circle, shared by the frame, the light and the shutters. The background's body in
// kPieces, 463 to 547 by 4 to 88, is centred on the same point and reaches 42 each way, so these
// numbers must move together.
constexpr double kWindowX = 505, kWindowY = 46, kWindowR = 40;
// The roof slopes down from these points at the top to the sides.
constexpr double kSlopeLeftTop = 300, kSlopeRightTop = 720, kSlopeDrop = 0.81;

void rect(cairo_t* cr, const RoomRect& r, Rgb c, double radius = 4, double outline = 2.5) {
    rounded_rect(cr, r.left, r.top, r.width(), r.height(), radius);
    paint_soft(cr, c, outline);
}

// Covers everything from the top of the backdrop to the floor line with upright boards 46 units
// wide.
void walls(cairo_t* cr) {
    cairo_rectangle(cr, kWhole.left, kWhole.top, kWhole.width(), kFloorY - kWhole.top);
    paint_soft(cr, kWall, 0);
    int i = 0;
    for (double x = kWhole.left; x < kWhole.right; x += 46, ++i) {
        cairo_rectangle(cr, x, kWhole.top, 46, kFloorY - kWhole.top);
        // Every third board, starting with the first, is a little lighter than the wall colour;
        // the two after it are a little darker.
        set_colour(cr, i % 3 ? shade(kWall, -0.03) : shade(kWall, 0.05));
        cairo_fill(cr);
        cairo_move_to(cr, x, kWhole.top);
        cairo_line_to(cr, x, kFloorY);
        set_colour(cr, shade(kWall, -0.18));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Nails stand 140 apart, and odd boards start 60 lower so that the rows are staggered. The
        // circles only collect in the path; the fill after the loop paints a board's nails in one
        // go.
        for (double y = kWhole.top + 30 + (i % 2) * 60; y < kFloorY; y += 140) circle(cr, x + 6, y, 1.6);
        set_colour(cr, shade(kWall, -0.35));
        cairo_fill(cr);
    }
}

// Draws a triangle in each upper corner of the backdrop, its long side falling from the slope's
// top point to the outer edge.
void roof(cairo_t* cr) {
    for (int side : {-1, 1}) {
        const double top_x = side < 0 ? kSlopeLeftTop : kSlopeRightTop;
        const double edge = side < 0 ? kWhole.left : kWhole.right;
        // The drop follows from the distance to the edge: 100 units sideways give 81 down. A wider
        // backdrop therefore brings the roof lower at its sides but keeps the angle.
        const double low = kWhole.top + std::abs(top_x - edge) * kSlopeDrop;
        cairo_move_to(cr, top_x, kWhole.top);
        cairo_line_to(cr, edge, kWhole.top);
        cairo_line_to(cr, edge, low);
        cairo_close_path(cr);
        paint_soft(cr, kRoof, 0);
        // Boards along the slope and the big rafter at its edge.
        for (int k = 1; k < 6; ++k) {
            // Both ends move in step, which keeps each board parallel to the rafter: at k = 3 the
            // line runs from halfway along the top to halfway down the edge.
            const double t = k / 6.0;
            cairo_move_to(cr, top_x + (edge - top_x) * t, kWhole.top);
            cairo_line_to(cr, edge, kWhole.top + (low - kWhole.top) * (1 - t));
        }
        set_colour(cr, shade(kRoof, -0.2));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, top_x, kWhole.top);
        cairo_line_to(cr, edge, low);
        set_colour(cr, shade(kRoof, -0.35));
        // The rafter is stroked twice, 16 wide in a dark tone and then 9 wide in a light one,
        // leaving a 3.5 unit edge on each side. The path is built again because the first stroke
        // clears it.
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
        cairo_move_to(cr, top_x, kWhole.top);
        cairo_line_to(cr, edge, low);
        set_colour(cr, shade(kRoof, 0.1));
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    rect(cr, {kWhole.left, kWhole.top, kWhole.right, kWhole.top + 22}, shade(kRoof, -0.1), 0, 3);  // the ridge
}

// Draws a quarter web whose corner is (x, y): four threads 30 degrees apart, from sideways to
// straight down. A side of 1 spreads it to the right and -1 to the left.
void cobweb(cairo_t* cr, double x, double y, int side) {
    for (int k = 0; k < 4; ++k) {
        const double a = M_PI / 2 * k / 3;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + side * 60 * std::cos(a), y + 60 * std::sin(a));
    }
    // Three rings of straight pieces tie the threads together at growing distances from the
    // corner.
    for (double r : {18.0, 34.0, 50.0}) {
        cairo_move_to(cr, x + side * r, y);
        for (int k = 1; k <= 3; ++k) {
            const double a = M_PI / 2 * k / 3;
            cairo_line_to(cr, x + side * r * std::cos(a), y + r * std::sin(a));
        }
    }
    // Everything is stroked as one path, so the half-transparent lines do not get brighter where
    // they cross.
    set_colour(cr, palette::white, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void floor(cairo_t* cr) {
    cairo_rectangle(cr, kWhole.left, kFloorY, kWhole.width(), kWhole.bottom - kFloorY);
    paint_soft(cr, palette::wood, 0);
    // The gaps widen towards the viewer: with the floor at 420 the lines fall at 446, 479.9 and
    // about 518.9, which gives the boards depth.
    for (double y = kFloorY + 26; y < kWhole.bottom; y += 30 + (y - kFloorY) * 0.15) {
        cairo_move_to(cr, kWhole.left, y);
        cairo_line_to(cr, kWhole.right, y);
    }
    set_colour(cr, shade(palette::wood, -0.18), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Covers the joint between wall and floor, so it has to come after both. It runs 10 units past
    // each side to keep its rounded ends out of the picture.
    rect(cr, {kWhole.left - 10, kFloorY - 10, kWhole.right + 10, kFloorY + 6}, kTrim, 3, 2);  // the skirting board
    // The round rug the hamster stands on.
    ellipse(cr, art::kRoomCentreX, 482, 150, 30);
    paint_soft(cr, palette::rose, 3);
    ellipse(cr, art::kRoomCentreX, 482, 118, 21);
    paint_soft(cr, palette::lilac, 2);
}

// Draws the trim as a disc, the sky as a smaller disc on it, and the view clipped to that sky. The
// sky's radius is 38, so a closed shutter of radius 40 covers it completely.
void window_frame(cairo_t* cr) {
    circle(cr, kWindowX, kWindowY, kWindowR + 6);
    paint_soft(cr, kTrim, 4);
    circle(cr, kWindowX, kWindowY, kWindowR - 2);
    paint_soft(cr, palette::sky, 0);
    cairo_save(cr);
    circle(cr, kWindowX, kWindowY, kWindowR - 2);
    cairo_clip(cr);
    circle(cr, kWindowX + 14, kWindowY - 12, 11);  // the sun
    paint_flat(cr, palette::butter);
    // The first entry spells out a tuple of doubles, which lets the braced ones after it convert
    // to the same type. The three circles overlap into a single white shape.
    for (const auto& [cx, cy, r] : {std::tuple{kWindowX - 14.0, kWindowY + 8.0, 12.0},
                                    {kWindowX - 2, kWindowY + 4, 10},
                                    {kWindowX + 8, kWindowY + 12, 9}}) {
        circle(cr, cx, cy, r);
        paint_flat(cr, palette::white);
    }
    // The ellipse is centred just below the visible circle and is wider than it, so only its upper
    // curve shows.
    ellipse(cr, kWindowX, kWindowY + kWindowR, kWindowR * 1.3, 16);  // a hill
    paint_flat(cr, palette::grass);
    cairo_restore(cr);
}

// The board's upper edge lies at `top`, and two small triangles hang below it as brackets.
void shelf(cairo_t* cr, double left, double right, double top) {
    rect(cr, {left, top, right, top + 8}, palette::wood_dark, 2, 2);
    for (double x : {left + 10, right - 14}) {
        cairo_move_to(cr, x, top + 8);
        cairo_line_to(cr, x + 4, top + 8);
        cairo_line_to(cr, x + 4, top + 24);
        cairo_close_path(cr);
        paint_flat(cr, palette::wood_dark);
    }
}

// What the pieces stand on and in: the beam under the nest, the boxes'
// shelves, the dresser that holds drawers 6 and 7, the crates under the
// safe and the armour's plinth.
void furniture_bodies(cairo_t* cr) {
    // The beam's top, 64, is the lower edge of piece 1. It is a plain number here, so the two have
    // to be changed together.
    rect(cr, {kWhole.left, 64, 330, 82}, palette::wood_dark, 3, 3);  // the beam
    rect(cr, {322, 56, 340, 90}, shade(palette::wood_dark, -0.1), 3, 2);
    // The two shelves take their height from the boxes on them and follow if a box is moved up or
    // down; their left and right ends are fixed numbers.
    shelf(cr, 540, 636, piece_art(2).body.bottom);
    shelf(cr, 648, 722, piece_art(3).body.bottom);
    // Leaves 14 units beside the outer edges of the drawers, which span 770 to 944 in kPieces.
    const RoomRect dresser{756, 252, 958, 470};
    rect(cr, dresser, shade(palette::wood, -0.12), 6, 3);
    rect(cr, {748, 244, 966, 256}, palette::wood_dark, 4, 2);
    // The feet start 2 units above the dresser's lower edge at 470, so no gap shows between them.
    for (double x : {762.0, 940.0}) rect(cr, {x, 468, x + 12, 478}, palette::wood_dark, 2, 1.5);
    // The crates stack at y = 350, and the upper one starts at 238, just under the safe's lower
    // edge at 236.
    for (const RoomRect& crate : {RoomRect{672, 238, 758, 350}, RoomRect{666, 350, 764, 474}}) {
        rect(cr, crate, palette::wood, 3, 3);
        // Stops 8 units short of the bottom, which gives the upper crate four board lines, at 254,
        // 276, 298 and 320.
        for (double y = crate.top + 16; y < crate.bottom - 8; y += 22) {
            cairo_move_to(cr, crate.left + 4, y);
            cairo_line_to(cr, crate.right - 4, y);
        }
        cairo_move_to(cr, crate.left + 6, crate.top + 6);
        cairo_line_to(cr, crate.right - 6, crate.bottom - 6);
        set_colour(cr, shade(palette::wood, -0.25));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    rect(cr, {56, 368, 186, 386}, palette::wood_dark, 3, 2);  // the armour's plinth
    rect(cr, {68, 386, 174, 432}, shade(palette::wood_dark, 0.1), 3, 2);
}

// Works in two passes over the game's table, so that no shadow falls on top of a thing painted
// earlier. In the second pass the table's order decides which of two overlapping things is in
// front.
void painted_things(cairo_t* cr) {
    // The floor's things first get a soft shadow.
    for (const game::attic::ItemRect& r : game::attic::bbox_arr) {
        const RoomRect room = painted_rect(r);
        // Only things that reach below the floor line get a shadow. It spreads slightly past them:
        // a thing 100 wide has one reaching 55 to each side of its middle.
        if (room.bottom > kFloorY) soft_shadow(cr, room.cx(), room.bottom - 2, room.width() * 0.55, 9, 0.35);
    }
    for (const game::attic::ItemRect& r : game::attic::bbox_arr) paint_thing(cr, r.item, painted_rect(r));
}

// Lays a pale beam over the room, 40 units wide under the window and 180 wide at y = 470.
void light_from_the_window(cairo_t* cr) {
    cairo_move_to(cr, kWindowX - 20, kWindowY + 30);
    cairo_line_to(cr, kWindowX + 20, kWindowY + 30);
    cairo_line_to(cr, kWindowX + 90, 470);
    cairo_line_to(cr, kWindowX - 90, 470);
    cairo_close_path(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, kWindowY, 0, 470);
    // The light fades to nothing exactly where the shape ends, so its lower edge cannot be seen.
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 0.9, 0.28);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 0.9, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

// The roof covers the top of the walls, and the webs hang from the lower edge of the ridge, 22
// below the top. The light comes after the furniture and before the painted things, so it tints
// the former but not the latter.
void paint_attic(cairo_t* cr) {
    walls(cr);
    roof(cr);
    cobweb(cr, kSlopeLeftTop + 40, kWhole.top + 22, 1);
    cobweb(cr, kSlopeRightTop - 40, kWhole.top + 22, -1);
    window_frame(cr);
    floor(cr);
    furniture_bodies(cr);
    light_from_the_window(cr);
    painted_things(cr);
}

// A shutter of the round window: half a disc, hinged at the window's side.
void shutter(cairo_t* cr, bool left) {
    // With y pointing down, the half turn from M_PI / 2 goes from the bottom over the left to the
    // top; starting at -M_PI / 2 it goes over the right. Closing the path adds the straight edge
    // down the window's middle.
    const double from = left ? M_PI / 2 : -M_PI / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, kWindowX, kWindowY, kWindowR, from, from + M_PI);
    cairo_close_path(cr);
    paint_soft(cr, palette::mint, 2.5);
    for (double dy : {-18.0, -6.0, 6.0, 18.0}) {
        // Half the circle's width at this height, less a margin of 5: about 34.5 for the slats at
        // 6 from the middle and 30.7 for those at 18.
        const double half = std::sqrt(kWindowR * kWindowR - dy * dy) - 5;
        cairo_move_to(cr, kWindowX, kWindowY + dy);
        cairo_line_to(cr, kWindowX + (left ? -half : half), kWindowY + dy);
    }
    set_colour(cr, shade(palette::mint, -0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

// Assembles the skeleton, starting with the backdrop on the root bone.
spine::Skeleton background_piece() {
    art::RoomPiece piece;
    piece.picture("background", "root", kWhole, paint_attic);
    for (bool left : {true, false}) {
        const std::string name = left ? "shutter_l" : "shutter_r";
        // The bone stands at the window's outer edge, x = 465 or 545, because a bone scales about
        // its own origin and the shutter has to turn about that side.
        const double hinge = left ? kWindowX - kWindowR : kWindowX + kWindowR;
        piece.bone(name, "root", hinge, kWindowY);
        // The picture's box leaves 3 units around the curve for the outline and reaches 1 unit
        // over the middle line, so the two halves overlap slightly when closed.
        const RoomRect half =
            left ? RoomRect{kWindowX - kWindowR - 3, kWindowY - kWindowR - 3, kWindowX + 1, kWindowY + kWindowR + 3}
                 : RoomRect{kWindowX - 1, kWindowY - kWindowR - 3, kWindowX + kWindowR + 3, kWindowY + kWindowR + 3};
        piece.picture(name, name, half, [left](cairo_t* cr) { shutter(cr, left); });
        // The negative scale across turns the shutter over to the outer side of its hinge, and
        // 0.35 of its 40 units leaves it 14 wide, as if seen at an angle. The height stays at 1.
        art::animate(piece.skeleton(), {0, false}, {name, Channel::scale, 1, 1, -0.35, 1});
    }
    // The outline hangs on the root bone and not on a shutter, so it keeps its shape while the
    // shutters move.
    piece.outline("hit", "root", piece_art(game::attic::background_piece).body);
    // The piece is local and ends here, so its skeleton is moved out.
    return std::move(piece.skeleton());
}

}  // namespace assetgen::attic
