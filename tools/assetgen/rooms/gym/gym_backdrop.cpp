// The gym's backdrop: the sports hall's wall and floor with what never moves
// (the shelf on the left with its boards, the lockers' frame and what is seen
// inside them when a door swings open, the barbell's rack, the window, the
// wall bars and the clock), painted in room units; at night the window looks
// out on the evening sky.
#include <cmath>

#include "tools/assetgen/art/room_backdrops.h"
#include "tools/assetgen/art/scenery.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/rooms/gym/gym_art.h"
#include "tools/assetgen/rooms/gym/gym_pictures.h"

namespace assetgen::art {

namespace {

using gym::kFloorY;
using gym::slot_rect;

constexpr Rgb kLockerFrame = hex(0x7fa7c9);
constexpr Rgb kLockerInside = hex(0x3d4f63);

void board(cairo_t* cr, double x0, double x1, double top, double thickness) {
    rounded_rect(cr, x0, top, x1 - x0, thickness, 2.5);
    paint_soft(cr, palette::wood, 2);
}

// The shelf on the left: boxes stand on it, the cups on its middle board, the bags below.
void shelf(cairo_t* cr) {
    constexpr double left = 12, right = 204, top = 61;
    rounded_rect(cr, left + 6, top + 4, right - left - 12, kFloorY - top - 4, 3);
    paint_soft(cr, mix(palette::wood, palette::cream, 0.55), 1.5);
    for (double x : {left, right - 9}) {
        rounded_rect(cr, x, top, 9, kFloorY - top + 2, 3);
        paint_soft(cr, palette::wood_dark, 2);
    }
    board(cr, left - 4, right + 4, top, 8);
    board(cr, left, right, 140, 7);
    board(cr, left, right, 220.5, 7);
}

// The lockers' frame with the insides that show when their doors open.
void lockers(cairo_t* cr) {
    constexpr double left = 799, right = 1021, top = 55;
    soft_shadow(cr, (left + right) / 2, kFloorY + 2, (right - left) * 0.55, 8, 0.25);
    rounded_rect(cr, left, top, right - left, kFloorY - top + 1, 6);
    paint_soft(cr, kLockerFrame, 2.5);
    rounded_rect(cr, left - 3, top - 1, right - left + 6, 9, 3);
    paint_soft(cr, shade(kLockerFrame, 0.2), 2);
    for (int index = 0; index < 3; ++index) {
        const RoomRect r = slot_rect(index);
        rounded_rect(cr, r.left + 1, r.top + 1, r.width() - 2, r.height() - 2, 5);
        paint_soft(cr, kLockerInside, 1.5);
        // A hook near the top and a shelf at the bottom.
        board(cr, r.left + 3, r.right - 3, r.bottom - 12, 5);
        cairo_arc(cr, r.cx(), r.top + 22, 5, 0, M_PI);
        stroke(cr, palette::stone, 2.5);
        if (index == 1) {  // a towel on the hook of the empty locker
            rounded_rect(cr, r.cx() - 15, r.top + 26, 30, 60, 6);
            paint_soft(cr, palette::white, 1.5);
            for (double y : {r.top + 70, r.top + 76}) {
                cairo_move_to(cr, r.cx() - 14, y);
                cairo_line_to(cr, r.cx() + 14, y);
            }
            stroke(cr, palette::coral, 2);
        }
    }
}

// Two hooks on the wall that the barbell rests on.
void barbell_rack(cairo_t* cr) {
    const gym::ItemSpot bar = gym::item_spot(5);
    rounded_rect(cr, bar.x - 86, bar.y + 10, 172, 14, 4);
    paint_soft(cr, palette::wood_dark, 2);
    for (double x : {bar.x - 56, bar.x + 56}) {
        rounded_rect(cr, x - 4, bar.y - 2, 8, 20, 3);
        paint_soft(cr, palette::stone, 1.5);
        cairo_move_to(cr, x - 7, bar.y - 5);
        cairo_line_to(cr, x - 7, bar.y + 3);
        cairo_line_to(cr, x + 7, bar.y + 3);
        cairo_line_to(cr, x + 7, bar.y - 5);
        stroke(cr, shade(palette::stone, -0.3), 3);
    }
}

// The view by day: the sky over a green hill, the sun and a cloud.
void day_view(cairo_t* cr, const RoomRect& w) {
    ellipse(cr, w.cx(), w.top + w.height() * 1.1, w.width() * 0.9, w.height() * 0.45);
    paint_soft(cr, palette::grass, 0);
    circle(cr, w.left + w.width() * 0.78, w.top + w.height() * 0.28, 16);
    paint_flat(cr, palette::butter);
    ellipse(cr, w.left + w.width() * 0.3, w.top + w.height() * 0.3, 26, 10);
    paint_flat(cr, palette::white);
}

// The view at night, as from the evening house: stars and the sleepy moon
// where the sun was, over the hill in the dusk.
void night_view(cairo_t* cr, const RoomRect& w) {
    fill_gradient(cr, w.left, w.top, w.width(), w.height(), kNightSky, kNightHorizon);
    const double dots[][3] = {
        {0.12, 0.5, 1.6}, {0.47, 0.16, 1.3}, {0.6, 0.52, 1.5}, {0.93, 0.6, 1.3}, {0.36, 0.6, 1.2}};
    for (const auto& d : dots) circle(cr, w.left + w.width() * d[0], w.top + w.height() * d[1], d[2]);
    set_colour(cr, palette::white, 0.85);
    cairo_fill(cr);
    twinkle(cr, w.left + w.width() * 0.2, w.top + w.height() * 0.24, 8);
    twinkle(cr, w.left + w.width() * 0.4, w.top + w.height() * 0.4, 5);
    moon(cr, w.left + w.width() * 0.78, w.top + w.height() * 0.28, 17);
    ellipse(cr, w.cx(), w.top + w.height() * 1.1, w.width() * 0.9, w.height() * 0.45);
    paint_soft(cr, mix(palette::grass, kNightSky, 0.6), 0);
}

void window(cairo_t* cr, const house::RoomColours& c, bool night) {
    const RoomRect& w = gym::kWindow;
    rounded_rect(cr, w.left - 10, w.top - 10, w.width() + 20, w.height() + 20, 16);
    paint_soft(cr, c.trim, 4);
    rounded_rect(cr, w.left, w.top, w.width(), w.height(), 8);
    paint_soft(cr, palette::sky, 0);
    cairo_save(cr);
    rounded_rect(cr, w.left, w.top, w.width(), w.height(), 8);
    cairo_clip(cr);
    if (night)
        night_view(cr, w);
    else
        day_view(cr, w);
    cairo_restore(cr);
    cairo_move_to(cr, w.cx(), w.top);
    cairo_line_to(cr, w.cx(), w.bottom);
    stroke(cr, c.trim, 6);
}

// A ladder of bars on the wall, for the wide screens' sides.
void wall_bars(cairo_t* cr, double x0, double x1) {
    for (double x : {x0, x1 - 10}) {
        rounded_rect(cr, x, -40, 10, kFloorY + 40, 3);
        paint_soft(cr, palette::wood_dark, 2);
    }
    for (double y = -20; y < kFloorY - 6; y += 26) {
        rounded_rect(cr, x0 + 6, y, x1 - x0 - 12, 7, 3.5);
        paint_soft(cr, palette::wood, 1.5);
    }
}

void wall_clock(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    paint_soft(cr, palette::coral, 3);
    circle(cr, cx, cy, r - 5);
    paint_soft(cr, palette::white, 1);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * (r - 8), cy + std::sin(a) * (r - 8));
        cairo_line_to(cr, cx + std::cos(a) * (r - 11), cy + std::sin(a) * (r - 11));
    }
    stroke(cr, palette::ink, 1.5);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.55);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.4, cy + r * 0.1);
    stroke(cr, palette::ink, 2.5);
}

// The struts that hold the hoop's board, from the top of the picture (a
// tall screen shows more of the wall above), and the beam the rope hangs from.
void mounts(cairo_t* cr) {
    const RoomRect hoop = slot_rect(11), rope = slot_rect(10);
    const double top = -gym::kBackdropDy - 10;
    for (double x : {hoop.left + 24, hoop.right - 24}) {
        rounded_rect(cr, x - 3, top, 6, hoop.top + 6 - top, 3);
        paint_soft(cr, palette::stone, 1.5);
    }
    rounded_rect(cr, rope.cx() - 140, rope.top - 16, 280, 16, 4);
    paint_soft(cr, palette::wood_dark, 2);
}

// The lines of a sports floor.
void court_lines(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, -300, kFloorY + 8, 1700, 600);
    cairo_clip(cr);
    ellipse(cr, gym::kHamsterX, kFloorY + 150, 250, 70);
    cairo_move_to(cr, -300, kFloorY + 40);
    cairo_line_to(cr, 1400, kFloorY + 40);
    stroke(cr, palette::white, 4, 0.55);
    cairo_restore(cr);
}

}  // namespace

Canvas gym_backdrop(bool night) {
    Canvas canvas(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = canvas.cr();
    const house::RoomColours& c = gym::kColours;
    paint_room_shell(cr, c, gym::kFloorY + gym::kBackdropDy);
    cairo_translate(cr, gym::kBackdropDx, gym::kBackdropDy);
    // A painted band along the wall, as in every sports hall.
    cairo_rectangle(cr, -gym::kBackdropDx, 150, kBackdropWidth, 18);
    set_colour(cr, c.trim, 0.45);
    cairo_fill(cr);
    court_lines(cr);
    mounts(cr);
    window(cr, c, night);
    wall_clock(cr, 642, 62, 24);
    wall_bars(cr, -150, -60);
    wall_bars(cr, 1060, 1150);
    shelf(cr);
    barbell_rack(cr);
    lockers(cr);
    return canvas;
}

}  // namespace assetgen::art
