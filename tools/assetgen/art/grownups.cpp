// The grown-ups' screens: the age gate's panels, year wheel and buttons, the
// plates of "Other games" and "Rate us", the picture of an update offer, and
// the play time's plates.
// Plain, calm shapes: these screens are for the adults, and nothing on them
// should invite a child to play.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/lang/spr_text_entries.h"
#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/builtin_names.h"
#include "tools/assetgen/art/scenery.h"
#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

namespace {

// The year wheel's card. The game draws the years over it and then its edge
// (the card again, with the wheel's window cut out with soft borders), so the
// years fade out where they leave the window.
constexpr int kCardW = 300, kCardH = 480;
constexpr double kHeaderH = 100;  // the band that carries the white "Year"
// The window the years show through, relative to the card's centre, and the
// width of its soft border.
constexpr double kWheelLeft = -90, kWheelRight = 90, kWheelTop = -75, kWheelBottom = 105;
constexpr double kWheelFade = 20;

Canvas solid(Rgb colour, double alpha) {
    Canvas c(1, 1);
    set_colour(c.cr(), colour, alpha);
    cairo_paint(c.cr());
    return c;
}

// A touch area that shows nothing (its one faint pixel value keeps it touchable).
Canvas invisible(int width, int height) {
    Canvas c(width, height);
    cairo_set_source_rgba(c.cr(), 1, 1, 1, 1.0 / 255);
    cairo_paint(c.cr());
    return c;
}

Canvas wheel_card() {
    Canvas c(kCardW, kCardH);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 2, 2, kCardW - 4, kCardH - 4, 26);
    set_colour(cr, palette::white);
    cairo_fill_preserve(cr);
    set_colour(cr, palette::stone);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The header band, its lower corners square.
    cairo_new_path(cr);
    cairo_move_to(cr, 3.5, kHeaderH);
    cairo_line_to(cr, 3.5, 28);
    cairo_arc(cr, 28, 28, 24.5, M_PI, 1.5 * M_PI);
    cairo_arc(cr, kCardW - 28, 28, 24.5, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, kCardW - 3.5, kHeaderH);
    cairo_close_path(cr);
    set_colour(cr, shade(palette::sky, -0.25));
    cairo_fill(cr);
    // A hairline between the wheel and the two labels below it.
    cairo_move_to(cr, 24, 368);
    cairo_line_to(cr, kCardW - 24, 368);
    set_colour(cr, palette::stone, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return c;
}

// How far inside the wheel's window a pixel lies, from 0 at its border (or
// outside) to 1 at the fade's depth.
double inside_wheel(double x, double y) {
    const double d = std::min({x - kWheelLeft, kWheelRight - x, y - kWheelTop, kWheelBottom - y});
    return std::clamp(d / kWheelFade, 0.0, 1.0);
}

Canvas wheel_edge() {
    Canvas c = wheel_card();
    cairo_surface_flush(c.surface());
    unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    for (int y = 0; y < c.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < c.width(); ++x) {
            const double keep = 1 - inside_wheel(x + 0.5 - kCardW / 2.0, y + 0.5 - kCardH / 2.0);
            // Premultiplied: every channel scales with the coverage.
            const std::uint32_t p = row[x];
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8)
                out |= static_cast<std::uint32_t>(std::lround(((p >> shift) & 0xFF) * keep)) << shift;
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(c.surface());
    return c;
}

// The year field's highlight: a pale rounded field between the two lines.
Canvas year_field() {
    Canvas c(176, 92);
    rounded_rect(c.cr(), 3, 3, 170, 86, 18);
    set_colour(c.cr(), palette::sky_pale);
    cairo_fill_preserve(c.cr());
    set_colour(c.cr(), palette::sky);
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    return c;
}

// A pill filled with `fill`, its shadow below and a shine along its top.
Canvas pill(int w, int h, Rgb fill) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double r = (h - 10) / 2.0;
    rounded_rect(cr, 3, 6, w - 6, h - 9, r);
    set_colour(cr, shade(fill, -0.45), 0.45);
    cairo_fill(cr);
    rounded_rect(cr, 3, 3, w - 6, h - 10, r);
    paint_soft(cr, fill, 3);
    rounded_rect(cr, 22, 9, w - 44, 16, 8);
    set_colour(cr, palette::white, 0.45);
    cairo_fill(cr);
    return c;
}

// "Confirm": a wide sky-blue pill that carries a black label.
Canvas confirm_pill() { return pill(300, 72, palette::sky); }

// The rating plate's stars, and how far each stays clear of its label's box:
// the "Rate us" text sprite, entry 6.
constexpr int kRateLabelEntry = 6;
constexpr double kRateStarRadius = 17, kRateStarMargin = 13, kRateStarGap = 12;

int rate_plate_width() {
    const auto* label = game::spr_text_table::find_entry(kRateLabelEntry);
    return label->width + static_cast<int>(2 * (kRateStarGap + 2 * kRateStarRadius + kRateStarMargin));
}

void soft_star(cairo_t* cr, double cx, double cy, double r, Rgb colour = palette::butter) {
    star(cr, cx, cy, r, r * 0.45);
    paint_soft(cr, colour, 2);
}

// "Rate us": a plate with a golden star at either end of its label, each
// kRateStarGap clear of the label's box (the text sprite it carries).
Canvas rate_plate() {
    const int width = rate_plate_width();
    Canvas c = label_plate(width, 84);
    const double inset = kRateStarMargin + kRateStarRadius;
    soft_star(c.cr(), inset, 40, kRateStarRadius);
    soft_star(c.cr(), width - inset, 40, kRateStarRadius);
    return c;
}

// "Other games": a plate with three little game tiles above its label.
Canvas other_games_plate() {
    Canvas c = label_plate(150, 84);
    cairo_t* cr = c.cr();
    const Rgb tiles[] = {palette::coral, palette::teal, palette::lilac};
    for (int i = 0; i < 3; ++i) {
        const double x = 41 + i * 34;
        rounded_rect(cr, x - 12, 11, 24, 24, 6);
        paint_soft(cr, tiles[i], 2);
    }
    soft_star(cr, 41, 23, 7, palette::white);
    circle(cr, 75, 23, 6);
    set_colour(cr, palette::white);
    cairo_fill(cr);
    cairo_move_to(cr, 109, 17);
    cairo_line_to(cr, 116, 28);
    cairo_line_to(cr, 102, 28);
    cairo_close_path(cr);
    cairo_fill(cr);
    return c;
}

// A parcel with a ribbon and a green arrow into it: "something new to fetch".
Canvas update_parcel() {
    Canvas c(170, 120);
    cairo_t* cr = c.cr();
    soft_shadow(cr, 85, 108, 60, 8, 0.25);
    rounded_rect(cr, 38, 48, 94, 60, 8);
    paint_soft(cr, palette::wood, 3);
    cairo_rectangle(cr, 79, 48, 12, 60);
    set_colour(cr, palette::coral);
    cairo_fill(cr);
    cairo_move_to(cr, 85, 8);
    cairo_line_to(cr, 85, 40);
    cairo_move_to(cr, 68, 24);
    cairo_line_to(cr, 85, 41);
    cairo_line_to(cr, 102, 24);
    set_colour(cr, palette::leaf);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    soft_star(cr, 140, 30, 10);
    soft_star(cr, 28, 42, 7);
    return c;
}

// A daily play time to choose: a light plate, or a blue pill for the one set.
Canvas play_choice(bool chosen) { return chosen ? pill(118, 60, shade(palette::sky, -0.2)) : label_plate(118, 60); }

// The way to the play time: a plate with a crescent moon over a little clock on its left.
Canvas play_time_plate() {
    Canvas c = label_plate(280, 84);
    cairo_t* cr = c.cr();
    circle(cr, 46, 46, 22);
    paint_soft(cr, palette::white, 3);
    cairo_move_to(cr, 46, 46);
    cairo_line_to(cr, 46, 32);
    cairo_move_to(cr, 46, 46);
    cairo_line_to(cr, 56, 50);
    stroke(cr, shade(palette::sky, -0.4), 3.5);
    crescent(cr, 30, 24, 13, palette::butter);
    return c;
}

}  // namespace

void add_grownup_jobs(std::vector<Job>& jobs) {
    jobs.push_back(png_job(builtin_path("spr_age_white_mask"), [] { return solid(palette::white, 1); }));
    jobs.push_back(png_job(builtin_path("spr_age_grey_mask"), [] { return solid(palette::ink, 0.35); }));
    jobs.push_back(png_job(builtin_path("spr_age_ok_mask"), [] { return invisible(130, 56); }));
    jobs.push_back(png_job(builtin_path("spr_age_window"), wheel_card));
    jobs.push_back(png_job(builtin_path("spr_age_window_edge"), wheel_edge));
    jobs.push_back(png_job(builtin_path("spr_age_select"), year_field));
    jobs.push_back(png_job(builtin_path("spr_age_button"), confirm_pill));
    jobs.push_back(png_job(builtin_path("spr_rate_it"), rate_plate));
    jobs.push_back(png_job(builtin_path("spr_btnOther"), other_games_plate));
    jobs.push_back(png_job(builtin_path("spr_update_offer"), update_parcel));
    jobs.push_back(png_job(builtin_path("spr_play_choice"), [] { return play_choice(false); }));
    jobs.push_back(png_job(builtin_path("spr_play_choice_on"), [] { return play_choice(true); }));
    jobs.push_back(png_job(builtin_path("spr_play_give"), [] { return label_plate(206, 60); }));
    jobs.push_back(png_job(builtin_path("spr_play_time"), play_time_plate));
}

}  // namespace assetgen::art
