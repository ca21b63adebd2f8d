// The house screen's pictures: the hamster's house in cross-section (a cottage
// roof above the ground holding the attic, four burrow rooms under the grass),
// the coming-soon opening's background, and stand-in room covers.
#include <cmath>
#include <string>

#include "game/house/evening_layout.h"
#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/house_layout.h"
#include "tools/assetgen/art/room_backdrops.h"
#include "tools/assetgen/art/scenery.h"

namespace assetgen::art {

namespace {

using house::kHouseHeight;
using house::kHouseWidth;
using house::Rect;

constexpr double kGround = 405;  // the grass line of the outdoor world
constexpr double kInset = 7;     // the frame overlaps each cover's edge by this much
constexpr double kCorner = 14;

Rect hole(const house::Opening& o) {
    const Rect r = house::opening_rect(o);
    return {r.x + kInset, r.y + kInset, r.w - 2 * kInset, r.h - 2 * kInset};
}

void earth(cairo_t* cr) {
    fill_gradient(cr, 0, kGround, kHouseWidth, kHouseHeight - kGround, palette::earth,
                  shade(palette::earth_deep, -0.1));
    // Pebbles and little stones scattered through the soil, always the same.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 70; ++i) {
        const double x = next() * kHouseWidth, y = kGround + 30 + next() * (kHouseHeight - kGround - 40);
        const double r = 4 + next() * 9;
        ellipse(cr, x, y, r * 1.3, r);
        paint_soft(cr, i % 3 ? shade(palette::earth, 0.18) : palette::stone, 2);
    }
}

void roots(cairo_t* cr) {
    const double strands[][8] = {{150, 420, 170, 480, 120, 520, 140, 580},
                                 {330, 415, 300, 470, 350, 500, 320, 560},
                                 {1180, 418, 1210, 470, 1160, 510, 1190, 570},
                                 {1320, 420, 1300, 460, 1340, 500, 1310, 540}};
    for (const auto& s : strands) {
        cairo_move_to(cr, s[0], s[1]);
        cairo_curve_to(cr, s[2], s[3], s[4], s[5], s[6], s[7]);
    }
    set_colour(cr, shade(palette::wood, -0.15));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The tunnel from the hillside entrance down to the burrow.
void tunnel(cairo_t* cr) {
    cairo_move_to(cr, 250, kGround + 8);
    cairo_curve_to(cr, 300, 520, 380, 600, 450, 610);
    set_colour(cr, shade(palette::earth_deep, -0.15));
    cairo_set_line_width(cr, 46);
    cairo_stroke_preserve(cr);
    set_colour(cr, shade(palette::earth_deep, 0.05));
    cairo_set_line_width(cr, 34);
    cairo_stroke(cr);
    // Paw prints along the tunnel floor.
    const double prints[][2] = {{285, 470}, {318, 520}, {360, 565}, {405, 592}};
    for (const auto& p : prints) {
        ellipse(cr, p[0], p[1], 5, 4);
        for (int toe = -1; toe <= 1; ++toe) ellipse(cr, p[0] + toe * 5, p[1] - 7, 2.2, 2.2);
        set_colour(cr, shade(palette::earth, 0.15), 0.8);
        cairo_fill(cr);
    }
    ellipse(cr, 250, kGround + 4, 36, 16);
    paint_flat(cr, shade(palette::ink, 0.1), 3);
}

// The hollowed burrow around the four lower rooms, with its wooden beams.
void burrow(cairo_t* cr) {
    rounded_rect(cr, 440, 398, 605, 302, 60);
    paint_soft(cr, palette::earth_deep, 5);
    // Beams between the rooms: one floor between the storeys, one wall in the middle.
    rounded_rect(cr, 452, 536, 581, 22, 8);
    paint_soft(cr, palette::wood, 3);
    rounded_rect(cr, 696, 410, 94, 280, 10);
    paint_soft(cr, shade(palette::wood, -0.05), 3);
    rounded_rect(cr, 452, 672, 581, 22, 8);
    paint_soft(cr, palette::wood, 3);
    // A ladder in the middle wall, for getting from one room to another.
    for (double x : {720.0, 766.0}) {
        rounded_rect(cr, x - 4, 418, 8, 262, 4);
        paint_flat(cr, palette::wood_dark, 0);
    }
    for (double y = 440; y < 680; y += 34) {
        rounded_rect(cr, 716, y, 54, 7, 3);
        paint_flat(cr, shade(palette::wood, 0.15), 1.5);
    }
    // Lantern above the ladder.
    circle(cr, 743, 424, 10);
    paint_soft(cr, palette::butter, 2);
}

// The cottage roof that sticks out of the ground and holds the top room.
void cottage(cairo_t* cr) {
    const Rect top = house::opening_rect(house::openings().front());
    const double cx = top.x + top.w / 2, left = top.x - 22, right = top.x + top.w + 22;
    const double eave_y = top.y + 22, peak_y = top.y - 150;
    // Chimney with a puff of smoke.
    rounded_rect(cr, right - 95, peak_y + 40, 38, 80, 6);
    paint_soft(cr, palette::coral, 3);
    for (int i = 0; i < 3; ++i) {
        circle(cr, right - 70 + i * 16, peak_y + 22 - i * 26, 12 + i * 4);
        set_colour(cr, palette::white, 0.8 - i * 0.2);
        cairo_fill(cr);
    }
    // Walls.
    rounded_rect(cr, left + 8, top.y - 6, right - left - 16, kGround - top.y + 14, 12);
    paint_soft(cr, palette::cream, 4);
    // Roof.
    cairo_move_to(cr, left - 40, eave_y);
    cairo_curve_to(cr, cx - 150, peak_y + 60, cx - 30, peak_y, cx, peak_y);
    cairo_curve_to(cr, cx + 30, peak_y, cx + 150, peak_y + 60, right + 40, eave_y);
    cairo_curve_to(cr, right + 50, eave_y + 10, right + 40, eave_y + 22, right + 26, eave_y + 18);
    cairo_line_to(cr, cx, peak_y + 40);
    cairo_line_to(cr, left - 26, eave_y + 18);
    cairo_curve_to(cr, left - 40, eave_y + 22, left - 50, eave_y + 10, left - 40, eave_y);
    cairo_close_path(cr);
    cairo_path_t* roof = cairo_copy_path(cr);
    paint_soft(cr, palette::coral, 5);
    // Scalloped tiles, kept on the roof.
    cairo_save(cr);
    cairo_append_path(cr, roof);
    cairo_clip(cr);
    cairo_path_destroy(roof);
    for (int row = 0; row < 3; ++row)
        for (int i = -4 + row; i <= 4 - row; ++i) {
            const double tx = cx + i * 44 + (row % 2) * 22, ty = eave_y - 18 - row * 42 - (4 - std::abs(i)) * 6;
            cairo_arc(cr, tx, ty, 13, 0, M_PI);
            set_colour(cr, shade(palette::coral, -0.18), 0.8);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    // Round window in the gable, with a warm light behind it.
    circle(cr, cx, peak_y + 78, 24);
    paint_soft(cr, palette::wood, 4);
    circle(cr, cx, peak_y + 78, 16);
    paint_soft(cr, palette::butter, 2);
    cairo_move_to(cr, cx - 16, peak_y + 78);
    cairo_line_to(cr, cx + 16, peak_y + 78);
    cairo_move_to(cr, cx, peak_y + 62);
    cairo_line_to(cr, cx, peak_y + 94);
    set_colour(cr, palette::wood);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A rounded wooden frame around a room's opening, drawn before the hole is cut.
void frame(cairo_t* cr, const Rect& r, Rgb wood) {
    rounded_rect(cr, r.x - 9, r.y - 9, r.w + 18, r.h + 18, kCorner + 8);
    paint_soft(cr, wood, 4);
    // Little nails at the corners.
    for (double x : {r.x - 3, r.x + r.w + 3})
        for (double y : {r.y - 3, r.y + r.h + 3}) {
            circle(cr, x, y, 2.6);
            paint_flat(cr, shade(wood, -0.3), 0);
        }
}

void cut_hole(cairo_t* cr, const Rect& r) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    rounded_rect(cr, r.x, r.y, r.w, r.h, kCorner);
    cairo_fill(cr);
    cairo_restore(cr);
    // A soft shadow inside the top of the opening gives the room depth.
    cairo_save(cr);
    rounded_rect(cr, r.x, r.y, r.w, r.h, kCorner);
    cairo_clip(cr);
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, r.y, 0, r.y + 16);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0.23, 0.14, 0.09, 0.45);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0.23, 0.14, 0.09, 0);
    cairo_set_source(cr, shadow);
    cairo_paint(cr);
    cairo_pattern_destroy(shadow);
    cairo_restore(cr);
}

// Everything of the house but the sky: the hills, the garden, the soil with
// the burrow and the cottage, and the rooms' frames.
void landscape(cairo_t* cr) {
    // Far hills on the horizon.
    cairo_move_to(cr, 0, kGround);
    cairo_curve_to(cr, 150, 300, 330, 310, 470, kGround);
    cairo_curve_to(cr, 900, 330, 1100, 300, 1440, 360);
    cairo_line_to(cr, 1440, kGround);
    cairo_close_path(cr);
    paint_soft(cr, palette::mint, 0);

    tree(cr, 110, kGround + 6, 190);
    bush(cr, 420, kGround + 8, 70);
    bush(cr, 1090, kGround + 8, 80);
    tree(cr, 1330, kGround + 6, 160);
    // The fence by the garden.
    for (double x = 1150; x < 1270; x += 28) {
        rounded_rect(cr, x, kGround - 52, 18, 60, 8);
        paint_soft(cr, palette::cream, 2.5);
    }
    rounded_rect(cr, 1140, kGround - 38, 140, 10, 4);
    paint_soft(cr, palette::cream, 2.5);

    earth(cr);
    roots(cr);
    tunnel(cr);
    burrow(cr);
    cottage(cr);
    grass_band(cr, -20, 540, kGround - 4, 18);
    grass_band(cr, 940, kHouseWidth + 20, kGround - 4, 18);
    const Rgb petals[] = {palette::rose, palette::butter, palette::lilac, palette::coral, palette::white};
    const double flowers[] = {40, 200, 300, 365, 480, 985, 1040, 1125, 1290, 1405};
    for (int i = 0; i < 10; ++i) flower(cr, flowers[i], kGround, 30 + (i * 7) % 18, petals[i % 5]);

    for (const house::Opening& o : house::openings())
        frame(cr, hole(o), o.under_roof ? palette::wood_dark : palette::wood);
}

void cut_holes(cairo_t* cr) {
    for (const house::Opening& o : house::openings()) cut_hole(cr, hole(o));
}

Canvas draw_house() {
    Canvas canvas(kHouseWidth, kHouseHeight);
    cairo_t* cr = canvas.cr();
    sky(cr, kHouseWidth, kGround);
    sun(cr, 1235, 120, 48);
    cloud(cr, 330, 120, 110);
    cloud(cr, 1040, 95, 90);
    cloud(cr, 90, 270, 70);
    cloud(cr, 1390, 300, 60);
    landscape(cr);
    cut_holes(cr);
    return canvas;
}

void night_sky(cairo_t* cr) {
    fill_gradient(cr, 0, 0, kHouseWidth, kGround, kNightSky, kNightHorizon);
    // Stars, always the same: little ones everywhere and a few big twinkly ones.
    std::uint32_t seed = 2718;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 90; ++i) {
        const double x = next() * kHouseWidth, y = next() * (kGround - 60);
        circle(cr, x, y, 1.2 + next() * 1.8);
        set_colour(cr, palette::white, 0.55 + next() * 0.45);
        cairo_fill(cr);
    }
    const double big[][3] = {{180, 70, 11}, {420, 160, 9}, {600, 60, 8}, {930, 130, 10}, {1080, 230, 8}, {1390, 60, 9}};
    for (const auto& b : big) twinkle(cr, b[0], b[1], b[2]);
}

// The house at bedtime: stars and a sleepy moon (where the sun stands by day) in a deep blue sky, the
// garden and the soil in the dusk, and the windows lit: the gable window, the
// lantern in the burrow and a warm light around every room.
Canvas draw_evening_house() {
    Canvas canvas(kHouseWidth, kHouseHeight);
    cairo_t* cr = canvas.cr();
    night_sky(cr);
    moon(cr, 1235, 120, 50);
    cairo_push_group(cr);
    landscape(cr);
    // The dusk settles on everything drawn, and nowhere else.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    set_colour(cr, kNightSky, 0.5);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    for (const house::Opening& o : house::openings()) {
        const Rect r = hole(o);
        glow(cr, r.x + r.w / 2, r.y + r.h / 2, std::max(r.w, r.h) * 0.75, palette::butter, 0.35);
    }
    const Rect top = house::opening_rect(house::openings().front());
    const double gable_x = top.x + top.w / 2, gable_y = top.y - 150 + 78;
    glow(cr, gable_x, gable_y, 60, palette::butter, 0.7);
    circle(cr, gable_x, gable_y, 14);
    paint_flat(cr, hex(0xfff3b0));
    glow(cr, 743, 424, 40, palette::butter, 0.8);
    cut_holes(cr);
    return canvas;
}

// The coming-soon opening: an unfinished room of bare planks and a beam.
Canvas draw_room_bg() {
    const Rect r = house::opening_rect(house::openings().back());
    Canvas canvas(int(std::ceil(r.w)) + 4, int(std::ceil(r.h)) + 4);
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    rounded_rect(cr, 0, 0, w, h, 4);
    paint_soft(cr, shade(palette::wood, 0.25), 0);
    for (double x = 0; x < w; x += 26) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    set_colour(cr, shade(palette::wood, -0.05), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, h * 0.2);
    cairo_line_to(cr, w, h * 0.75);
    cairo_set_line_width(cr, 12);
    set_colour(cr, palette::wood_dark);
    cairo_stroke(cr);
    rounded_rect(cr, 0, h - 16, w, 16, 3);
    paint_soft(cr, palette::wood, 2);
    return canvas;
}

// A stand-in cover: the empty room in its own colours.
Canvas draw_cover(const house::RoomColours& c, bool sloped_ceiling) {
    const double w = house::kCoverWidth, h = house::kCoverHeight, floor_y = h * 0.76;
    Canvas canvas(house::kCoverWidth, house::kCoverHeight);
    cairo_t* cr = canvas.cr();
    paint_wallpaper(cr, c, w, floor_y);
    // A round window onto the garden, off centre: the house screen puts the
    // "new" badge on the middle of the cover's top edge.
    const double wx = w * 0.68, wy = floor_y * 0.42, wr = 80;
    circle(cr, wx, wy, wr + 14);
    paint_soft(cr, c.trim, 6);
    circle(cr, wx, wy, wr);
    paint_soft(cr, palette::sky, 0);
    cairo_save(cr);
    circle(cr, wx, wy, wr);
    cairo_clip(cr);
    cloud(cr, wx - 20, wy - 20, 60);
    ellipse(cr, wx, wy + wr, wr * 1.4, wr * 0.55);
    paint_soft(cr, palette::grass, 0);
    cairo_restore(cr);
    cairo_move_to(cr, wx - wr, wy);
    cairo_line_to(cr, wx + wr, wy);
    cairo_move_to(cr, wx, wy - wr);
    cairo_line_to(cr, wx, wy + wr);
    set_colour(cr, c.trim);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    if (sloped_ceiling) {
        for (int side : {-1, 1}) {
            const double x = side < 0 ? 0 : w;
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + side * -300, 0);
            cairo_line_to(cr, x, floor_y * 0.7);
            cairo_close_path(cr);
            paint_soft(cr, c.floor, 5);
        }
    }
    // Floor planks and a skirting board.
    cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
    paint_soft(cr, c.floor, 0);
    for (double x = 60; x < w; x += 128) {
        cairo_move_to(cr, x, floor_y + 8);
        cairo_line_to(cr, x - 30, h);
    }
    set_colour(cr, shade(c.floor, -0.15), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    rounded_rect(cr, -10, floor_y - 14, w + 20, 22, 6);
    paint_soft(cr, c.trim, 3);
    // A cosy rug.
    ellipse(cr, w / 2, h * 0.88, 260, 38);
    paint_soft(cr, c.pattern, 4);
    return canvas;
}

}  // namespace

void add_house_jobs(std::vector<Job>& jobs) {
    const std::string folder = house::kFolder;
    jobs.push_back(png_job(folder + "house.png", draw_house));
    jobs.push_back(png_job(folder + game::house::evening_house_file, draw_evening_house));
    jobs.push_back(png_job(folder + "room_bg.png", draw_room_bg));
    for (const house::Opening& o : house::openings()) {
        if (o.cover.empty()) continue;
        // The game renders both covers over these stand-ins; at night the stand-in is the same empty room.
        for (const std::string& cover : {std::string(o.cover), game::house::night_file(o.cover)})
            jobs.push_back(png_job(folder + cover, [&o] { return draw_cover(o.colours, o.under_roof); }));
    }
}

}  // namespace assetgen::art
