// Dialog windows and the grown-ups' screens: the panels, the long label
// button, the dialogs' pictures, and the calm background of the parental room.
#include <cmath>

#include "game/grownups/parental_layout.h"
#include "game/grownups/play_time_layout.h"
#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/scenery.h"
#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

namespace {

// A soft cushion of a panel with a wide rim and a row of dots along the rim.
Canvas panel(int width, int height, Rgb rim) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 4, 8, width - 8, height - 10, 34);
    set_colour(cr, shade(rim, -0.4), 0.4);
    cairo_fill(cr);
    rounded_rect(cr, 4, 4, width - 8, height - 10, 34);
    paint_soft(cr, rim, 4);
    rounded_rect(cr, 20, 20, width - 40, height - 42, 22);
    paint_soft(cr, palette::cream, 3);
    for (double x = 40; x < width - 30; x += 28) {
        circle(cr, x, 12, 2.6);
        circle(cr, x, height - 14, 2.6);
    }
    set_colour(cr, shade(rim, 0.45));
    cairo_fill(cr);
    return c;
}

// No connection: a sad little cloud whose cable hangs unplugged beside its
// socket. Outlined, so that the white cloud stands out on the cream panel, and
// clear of the picture's edges.
Canvas no_connection() {
    Canvas c(160, 120);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 74, 80);
    cairo_curve_to(cr, 74, 98, 44, 88, 46, 98);
    set_colour(cr, palette::wood_dark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    rounded_rect(cr, 36, 96, 20, 12, 4);
    paint_soft(cr, palette::stone, 2);
    cairo_move_to(cr, 42, 108);
    cairo_line_to(cr, 42, 113);
    cairo_move_to(cr, 50, 108);
    cairo_line_to(cr, 50, 113);
    set_colour(cr, shade(palette::stone, -0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The socket: a plate with two holes.
    rounded_rect(cr, 100, 92, 26, 22, 6);
    paint_soft(cr, palette::white, 2.5);
    circle(cr, 108, 103, 2.4);
    circle(cr, 118, 103, 2.4);
    set_colour(cr, palette::ink);
    cairo_fill(cr);
    // The cloud: its outline first, the puffs filled over the inner half of it.
    constexpr double kX = 80, kY = 48, kSize = 76;
    const double puffs[][3] = {
        {-0.55, 0.1, 0.32}, {-0.2, -0.12, 0.42}, {0.25, -0.05, 0.38}, {0.58, 0.12, 0.28}, {0.0, 0.15, 0.34}};
    for (const auto& p : puffs) circle(cr, kX + p[0] * kSize, kY + p[1] * kSize, p[2] * kSize);
    set_colour(cr, shade(palette::sky, -0.35));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    paint_soft(cr, palette::white, 0);
    // A puzzled face.
    circle(cr, 69, 48, 4);
    circle(cr, 91, 48, 4);
    set_colour(cr, palette::ink);
    cairo_fill(cr);
    cairo_move_to(cr, 72, 62);
    cairo_curve_to(cr, 77, 57, 83, 57, 88, 62);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return c;
}

// Stars on strings that hang down into the screen from above.
Canvas hanging_stars() {
    Canvas c(300, 360);
    cairo_t* cr = c.cr();
    const double stars[][3] = {{70, 300, 30}, {150, 330, 24}, {230, 290, 34}};
    for (const auto& s : stars) {
        cairo_move_to(cr, s[0], 0);
        cairo_line_to(cr, s[0], s[1] - s[2]);
        set_colour(cr, palette::wood_dark);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        star(cr, s[0], s[1], s[2], s[2] * 0.45);
        paint_soft(cr, palette::butter, 3);
    }
    return c;
}

// The grown-ups' room: a quiet meadow under a pale sky, nothing to distract.
Canvas parental_background() {
    constexpr int kWidth = 1440, kHeight = 800;
    constexpr double kGround = 640;
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    sky(cr, kWidth, kGround);
    cloud(cr, 260, 150, 120);
    cloud(cr, 1180, 110, 100);
    cloud(cr, 760, 260, 70);
    cairo_rectangle(cr, 0, kGround, kWidth, kHeight - kGround);
    paint_soft(cr, palette::grass, 0);
    grass_band(cr, -20, kWidth + 20, kGround, 20);
    const Rgb petals[] = {palette::rose, palette::butter, palette::lilac, palette::white};
    for (int i = 0; i < 14; ++i)
        flower(cr, 60 + i * 100 + (i % 3) * 17, kGround + 60 + (i % 2) * 50, 34, petals[i % 4]);
    return c;
}

// The board of the grown-ups' room: a wide panel whose lower strip, under a
// dotted line `strip` from its top, carries the other games and the legal
// links; the play time's shows the week under it.
constexpr int kBoardWidth = 800, kBoardHeight = 420;  // room below the links for the other games' plate
Canvas parental_board(double strip) {
    Canvas c = panel(kBoardWidth, kBoardHeight, palette::wood);
    cairo_t* cr = c.cr();
    for (double x = 60; x < kBoardWidth - 50; x += 18) circle(cr, x, strip, 2.2);
    set_colour(cr, shade(palette::wood, 0.2));
    cairo_fill(cr);
    return c;
}

}  // namespace

void add_dialog_jobs(std::vector<Job>& jobs) {
    // Wide enough for the rating dialog's two plates side by side, and the language offer's three.
    jobs.push_back(png_job("UI/dlg/spr_base_dlg7_7.png", [] { return panel(430, 250, palette::honey); }));
    jobs.push_back(png_job("UI/dlg/btn_l_size.png", [] { return label_plate(250, 80); }));
    jobs.push_back(png_job("UI/dlg/spr_dlg5_6.png", no_connection));
    jobs.push_back(png_job("UI/dlg/spr_pic_dlg7_7.png", hanging_stars));
    // The gate's: wide enough for its four answers in a row.
    jobs.push_back(png_job("UI/spr_dlg_base.png", [] { return panel(390, 230, palette::teal); }));
    jobs.push_back(png_job("background/bg_parental.png", parental_background));
    jobs.push_back(png_job(game::parental_layout::board_file, [] { return parental_board(292); }));
    const double play_strip = game::play_time_layout::divider_y - (game::parental_layout::board.y - kBoardHeight / 2.0);
    jobs.push_back(png_job(game::play_time_layout::board_file, [play_strip] { return parental_board(play_strip); }));
}

}  // namespace assetgen::art
