// Sprites built into the game rather than loaded by path: the placeholders
// for pictures and skeletons that failed to load, the "new" badge, the
// one-unit mask of the screen locker, and the start-up logo.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/builtin_names.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

namespace {

constexpr int kLogoFrames = 30;
constexpr int kLogoSize = 256;

void gear_shape(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    constexpr int kTeeth = 8;
    cairo_new_path(cr);
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double a = i * M_PI / (kTeeth * 2);
        const double radius = (i / 2) % 2 ? r * 0.78 : r;
        cairo_line_to(cr, cx + std::cos(a) * radius, cy + std::sin(a) * radius);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.3, 2 * M_PI, 0);
    paint_soft(cr, colour, std::max(1.5, r * 0.07));
}

Canvas gear() {
    Canvas c(64, 64);
    gear_shape(c.cr(), 32, 32, 28, palette::stone);
    return c;
}

Canvas badge() {
    // A bright star sticker with a shine: "something new to find in there".
    Canvas c(60, 60);
    cairo_t* cr = c.cr();
    star(cr, 30, 32, 27, 13);
    paint_soft(cr, palette::butter, 3.5);
    ellipse(cr, 24, 25, 5, 3);
    set_colour(cr, palette::white, 0.9);
    cairo_fill(cr);
    circle(cr, 26, 34, 1.8);
    circle(cr, 34, 34, 1.8);
    set_colour(cr, palette::ink);
    cairo_fill(cr);
    cairo_arc(cr, 30, 37, 3.5, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    return c;
}

Canvas mask() {
    Canvas c(1, 1);
    cairo_set_source_rgb(c.cr(), 1, 1, 1);
    cairo_paint(c.cr());
    return c;
}

spine::Skeleton fake_skeleton() {
    spine::Skeleton s;
    s.add_bone({"root", "", 0, 0, 0, 0});
    s.add_slot("gear", "root", {"gear", gear(), 0, 0, 0});
    s.animation("idle").bones["root"].rotate = {{0, 0, 0, spine::Ease::linear}, {2, -360}};
    return s;
}

// A hamster's face with round cheeks; `blink` from 0 (open) to 1 (shut).
void hamster_head(cairo_t* cr, double cx, double cy, double s, double blink, double ear_tilt) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.55, cy - s * 0.6);
        cairo_rotate(cr, side * ear_tilt);
        ellipse(cr, 0, 0, s * 0.24, s * 0.26);
        paint_soft(cr, palette::fur, s * 0.04);
        ellipse(cr, 0, s * 0.02, s * 0.13, s * 0.15);
        paint_flat(cr, palette::rose, 0);
        cairo_restore(cr);
    }
    ellipse(cr, cx, cy, s * 0.85, s * 0.72);
    paint_soft(cr, palette::fur, s * 0.045);
    ellipse(cr, cx, cy + s * 0.28, s * 0.55, s * 0.4);
    paint_flat(cr, palette::cream, 0);
    for (int side : {-1, 1}) {
        const double ex = cx + side * s * 0.32, ey = cy - s * 0.08;
        if (blink < 0.5) {
            ellipse(cr, ex, ey, s * 0.1, s * 0.12 * (1 - blink));
            paint_flat(cr, palette::ink, 0);
            circle(cr, ex - s * 0.03, ey - s * 0.04, s * 0.035);
            set_colour(cr, palette::white);
            cairo_fill(cr);
        } else {
            cairo_arc(cr, ex, ey - s * 0.02, s * 0.09, 0.15 * M_PI, 0.85 * M_PI);
            set_colour(cr, palette::ink);
            cairo_set_line_width(cr, s * 0.04);
            cairo_stroke(cr);
        }
        ellipse(cr, cx + side * s * 0.55, cy + s * 0.16, s * 0.13, s * 0.08);
        set_colour(cr, palette::coral, 0.45);
        cairo_fill(cr);
    }
    ellipse(cr, cx, cy + s * 0.1, s * 0.08, s * 0.06);
    paint_flat(cr, palette::berry, 0);
    cairo_move_to(cr, cx - s * 0.14, cy + s * 0.22);
    cairo_curve_to(cr, cx - s * 0.07, cy + s * 0.3, cx, cy + s * 0.26, cx, cy + s * 0.18);
    cairo_curve_to(cr, cx, cy + s * 0.26, cx + s * 0.07, cy + s * 0.3, cx + s * 0.14, cy + s * 0.22);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
}

// The picture stands centred in its frame, as much room below the mound as above
// the hamster's ears at the top of its bounce, so that nothing touches the edges.
constexpr double kLogoMargin = 26;

void logo_frame(cairo_t* cr, double x0, int frame) {
    const double t = double(frame) / (kLogoFrames - 1);
    const double mound_rx = 112, mound_ry = 30, mound_outline = 4;
    const double mound_y = kLogoSize - kLogoMargin - mound_outline / 2 - mound_ry;
    const double cx = x0 + kLogoSize / 2.0, hole_y = mound_y - 30;
    // The mound with its burrow.
    ellipse(cr, cx, mound_y, mound_rx, mound_ry);
    paint_soft(cr, palette::grass, mound_outline);
    ellipse(cr, cx, hole_y, 70, 20);
    paint_flat(cr, shade(palette::earth_deep, -0.3), 3);
    // The hamster pops up with a little overshoot, then settles.
    const double rise = std::min(1.0, t / 0.35);
    const double bounce =
        rise < 1 ? std::sin(rise * M_PI / 2) * 1.12 : 1.0 + 0.12 * std::cos((t - 0.35) * 9) * std::exp(-(t - 0.35) * 6);
    const double head_y = hole_y + 40 - bounce * 115;
    cairo_save(cr);
    cairo_rectangle(cr, x0, 0, kLogoSize, hole_y);
    // Seen from the front the body shows only above the hole's near rim.
    cairo_save(cr);
    cairo_translate(cr, cx, hole_y);
    cairo_scale(cr, 1, 20.0 / 70);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 70, 0, M_PI);
    cairo_restore(cr);
    cairo_clip(cr);
    ellipse(cr, cx, head_y + 70, 58, 50);
    paint_soft(cr, palette::fur, 3);
    const double blink = (frame >= 18 && frame <= 20) ? 1.0 : 0.0;
    hamster_head(cr, cx, head_y, 62, blink, 0.25 * std::sin(t * 14) * std::max(0.0, 1 - t * 1.4));
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, hole_y);
    cairo_scale(cr, 1, 22.0 / 72);
    cairo_arc(cr, 0, 0, 72, 0.02 * M_PI, 0.98 * M_PI);
    cairo_restore(cr);
    cairo_set_line_width(cr, 6);
    set_colour(cr, shade(palette::grass, -0.2));
    cairo_stroke(cr);
    // Sparkles once the hamster is up: x from the centre, y above the hole, the time they appear.
    const double sparkles[][3] = {{-88, 125, 0.55}, {90, 140, 0.65}, {72, 62, 0.8}};
    for (const auto& s : sparkles) {
        const double life = std::clamp((t - s[2] + 0.2) / 0.2, 0.0, 1.0);
        if (life <= 0) continue;
        const double r = 12 * life;
        cairo_new_path(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4, rr = i % 2 ? r * 0.35 : r;
            cairo_line_to(cr, cx + s[0] + std::cos(a) * rr, hole_y - s[1] + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        paint_soft(cr, palette::butter, 1.5);
    }
}

Canvas logo_strip() {
    Canvas c(kLogoSize * kLogoFrames, kLogoSize);
    for (int frame = 0; frame < kLogoFrames; ++frame) logo_frame(c.cr(), double(frame) * kLogoSize, frame);
    return c;
}

}  // namespace

std::string builtin_path(const std::string& name, int frames, const char* extension) {
    std::string path = std::string(kBuiltinFolder) + name;
    if (frames > 1) path += "_strip" + std::to_string(frames);
    return path + extension;
}

void add_builtin_jobs(std::vector<Job>& jobs) {
    jobs.push_back(png_job(builtin_path("spr_gear"), gear));
    jobs.push_back(png_job(builtin_path("spr_new"), badge));
    jobs.push_back(png_job(builtin_path("spr_mask_scr"), mask));
    jobs.push_back(png_job(builtin_path("spr_logo", kLogoFrames), logo_strip));
    jobs.push_back({"skeleton_fake", [] { return fake_skeleton().write(builtin_path("skeleton_fake", 1, ".json")); }});
}

}  // namespace assetgen::art
