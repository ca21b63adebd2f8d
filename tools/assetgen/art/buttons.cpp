// The buttons: round honey buttons with a white picture (back, close, sound,
// music, the grown-ups' lock), the two-frame switches (off, on), and the light
// plates on which the game writes its labels in blue.
#include <cmath>
#include <functional>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/builtin_names.h"
#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

namespace {

constexpr int kRound = 88;  // a round button's picture size
constexpr double kIconLine = 7;

using Icon = std::function<void(cairo_t*, double cx, double cy)>;

// Paints from back to front: shadow, face, shine, then the icon. x0 is the left edge of the
// button's frame, so the same code serves a single picture (x0 = 0) and the second frame of a
// strip (x0 = 88).
void round_button(cairo_t* cr, double x0, Rgb face, const Icon& icon) {
    const double c = x0 + kRound / 2.0;
    // The shadow is the face's circle moved down by 3: its lowest point is 44 + 3 + 39 = 86, still
    // inside the 88 pixel picture.
    circle(cr, c, kRound / 2.0 + 3, 39);
    set_colour(cr, shade(face, -0.4), 0.5);
    cairo_fill(cr);
    circle(cr, c, kRound / 2.0, 39);
    paint_soft(cr, face, 4);
    ellipse(cr, c - 12, kRound / 2.0 - 22, 14, 7);
    set_colour(cr, palette::white, 0.45);
    cairo_fill(cr);
    // Icons rely on this white and this line width being set before they are called; those that
    // need another width or colour set it themselves.
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, kIconLine);
    icon(cr, c, kRound / 2.0);
}

Canvas round(Rgb face, const Icon& icon) {
    Canvas c(kRound, kRound);
    round_button(c.cr(), 0, face, icon);
    return c;
}

// Frame 0 shows the switch off (the picture crossed out), frame 1 on.
Canvas switch_strip(Rgb face, const Icon& icon) {
    Canvas c(kRound * 2, kRound);
    // The stroke's colour and width are set again after the icon has run, because the icon may
    // have changed both. At 9 wide the bar is thicker than the icon's own lines.
    round_button(c.cr(), 0, shade(face, -0.1), [&](cairo_t* cr, double x, double y) {
        icon(cr, x, y);
        cairo_move_to(cr, x - 22, y - 22);
        cairo_line_to(cr, x + 22, y + 22);
        set_colour(cr, palette::coral);
        cairo_set_line_width(cr, kIconLine + 2);
        cairo_stroke(cr);
    });
    round_button(c.cr(), kRound, face, icon);
    return c;
}

void back_arrow(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x + 16, y);
    // The shaft stops 2 short of the tip at x - 16, so its end stays within the arrowhead's
    // strokes.
    cairo_line_to(cr, x - 14, y);
    cairo_move_to(cr, x - 2, y - 14);
    cairo_line_to(cr, x - 16, y);
    cairo_line_to(cr, x - 2, y + 14);
    cairo_stroke(cr);
}

void cross(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x - 13, y - 13);
    cairo_line_to(cr, x + 13, y + 13);
    cairo_move_to(cr, x + 13, y - 13);
    cairo_line_to(cr, x - 13, y + 13);
    cairo_stroke(cr);
}

void speaker(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x - 18, y - 7);
    cairo_line_to(cr, x - 10, y - 7);
    cairo_line_to(cr, x + 2, y - 17);
    cairo_line_to(cr, x + 2, y + 17);
    cairo_line_to(cr, x - 10, y + 7);
    cairo_line_to(cr, x - 18, y + 7);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Filling the body has emptied the path, so the first wave starts without a line joining it to
    // the body. The waves are stroked one by one for the same reason: cairo_arc would otherwise
    // connect them.
    cairo_set_line_width(cr, 4.5);
    cairo_arc(cr, x + 4, y, 10, -0.3 * M_PI, 0.3 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, x + 4, y, 18, -0.3 * M_PI, 0.3 * M_PI);
    cairo_stroke(cr);
}

void note(cairo_t* cr, double x, double y) {
    ellipse(cr, x - 10, y + 12, 8, 6.5);
    ellipse(cr, x + 12, y + 8, 8, 6.5);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4.5);
    // The stems start just inside the right edges of the heads: the left head reaches x - 10 + 8 =
    // x - 2 and its stem stands at x - 3.
    cairo_move_to(cr, x - 3, y + 12);
    cairo_line_to(cr, x - 3, y - 16);
    cairo_line_to(cr, x + 19, y - 20);
    cairo_line_to(cr, x + 19, y + 8);
    cairo_stroke(cr);
}

void padlock(cairo_t* cr, double x, double y) {
    cairo_set_line_width(cr, 5.5);
    // With y pointing down, the angles from pi to 2 pi run over the top, giving the shackle's bow.
    // Its legs end at y, and the body, which starts at y - 2 and is filled later, hides their
    // ends.
    cairo_arc(cr, x, y - 6, 10, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 10, y);
    cairo_move_to(cr, x - 10, y);
    cairo_line_to(cr, x - 10, y - 6);
    cairo_stroke(cr);
    rounded_rect(cr, x - 17, y - 2, 34, 24, 6);
    cairo_fill(cr);
    circle(cr, x, y + 8, 3.5);
    set_colour(cr, palette::honey);
    cairo_fill(cr);
}

// An arrow down into a tray: "fetch the new version".
void download(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y - 20);
    cairo_line_to(cr, x, y + 6);
    cairo_move_to(cr, x - 12, y - 6);
    cairo_line_to(cr, x, y + 6);
    cairo_line_to(cr, x + 12, y - 6);
    cairo_move_to(cr, x - 19, y + 8);
    cairo_line_to(cr, x - 19, y + 18);
    cairo_line_to(cr, x + 19, y + 18);
    cairo_line_to(cr, x + 19, y + 8);
    cairo_stroke(cr);
}

}  // namespace

// A light rounded plate that carries a blue label: the dialog and gate buttons.
Canvas label_plate(int width, int height) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    // A corner radius of half the height gives fully round ends. For a 222 by 84 plate the shadow
    // spans y = 6 to 82 and the face drawn over it y = 3 to 78, which leaves a thin dark edge
    // below.
    rounded_rect(cr, 3, 6, width - 6, height - 8, (height - 8) / 2.0);
    set_colour(cr, shade(palette::honey, -0.35), 0.5);
    cairo_fill(cr);
    rounded_rect(cr, 3, 3, width - 6, height - 9, (height - 9) / 2.0);
    paint_soft(cr, palette::cream, 4);
    rounded_rect(cr, 12, 8, width - 24, (height - 9) * 0.3, (height - 9) * 0.15);
    set_colour(cr, palette::white, 0.6);
    cairo_fill(cr);
    return c;
}

void add_button_jobs(std::vector<Job>& jobs) {
    jobs.push_back(png_job(builtin_path("spr_btnBack"), [] { return round(palette::honey, back_arrow); }));
    jobs.push_back(png_job(builtin_path("spr_btn_close"), [] { return round(palette::coral, cross); }));
    // The 2 must match the number of frames switch_strip draws, as it goes into the file name:
    // builtin/spr_btnSound_strip2.png.
    jobs.push_back(png_job(builtin_path("spr_btnSound", 2), [] { return switch_strip(palette::teal, speaker); }));
    jobs.push_back(png_job(builtin_path("spr_btnMusic", 2), [] { return switch_strip(palette::lilac, note); }));
    jobs.push_back(png_job(builtin_path("spr_btnParental"), [] { return round(palette::apricot, padlock); }));
    jobs.push_back(png_job(builtin_path("spr_btnUpdate"), [] { return round(palette::grass, download); }));
    jobs.push_back(png_job(builtin_path("spr_btn_dlg"), [] { return label_plate(222, 84); }));
    jobs.push_back(png_job("menu/spr_btn_small.png", [] { return label_plate(72, 68); }));
}

}  // namespace assetgen::art
