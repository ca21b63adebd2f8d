// The hamster asleep in its bed, for the rooms of the evening house: the
// hamster of every room tucked in under a starry blanket, seen from the foot
// of the bed, in a nightcap, its head resting on the pillow; it breathes
// slowly while little z's float up, and "stir" is a wriggle in its sleep
// when a finger taps its room.
// Everything is drawn in hamster units (the hamster's own picture size); the
// root shrinks it to room units, and the bed's foot is the origin.
#include <cmath>
#include <string>

#include "game/house/evening_layout.h"
#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/hamster.h"
#include "tools/assetgen/art/house_layout.h"
#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

namespace {

using spine::Ease;

// A room unit is this many hamster units' worth: the hamster sleeps at the size it plays at.
constexpr double kScale = 0.55;
// The hamster sits tucked in, seen from the foot of the bed: its feet (the
// bone "body") this far up from the bed's foot; its skeleton puts the feet
// 100 right of and 240 below the root.
constexpr double kFeetY = 60;
constexpr double kRootX = -100, kRootY = kFeetY + 240;
// Its head rests a little over on the pillow.
constexpr double kHeadRest = 8;
constexpr double kSleepSeconds = 3.2, kStirSeconds = 1.4;

Canvas drawn(int w, int h, void (*draw)(cairo_t*, double, double)) {
    Canvas c(w, h);
    draw(c.cr(), w, h);
    return c;
}

// Behind the hamster: the round headboard and the pillow behind its head.
constexpr int kBedW = 620, kBedH = 460;
void draw_headboard(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 20, h - 10);
    cairo_line_to(cr, 20, 150);
    cairo_curve_to(cr, 20, 20, w - 20, 20, w - 20, 150);
    cairo_line_to(cr, w - 20, h - 10);
    cairo_close_path(cr);
    paint_soft(cr, palette::wood, 5);
    cairo_move_to(cr, 60, h - 10);
    cairo_line_to(cr, 60, 165);
    cairo_curve_to(cr, 60, 70, w - 60, 70, w - 60, 165);
    cairo_line_to(cr, w - 60, h - 10);
    stroke(cr, shade(palette::wood, 0.2), 6, 0.7);
    star(cr, w / 2, 82, 22, 10);
    paint_soft(cr, palette::butter, 2);
    ellipse(cr, w / 2, 240, 190, 72);
    paint_soft(cr, palette::sky_pale, 4);
}

// In front of it: the blanket tucked up to the chin, with stars, its sheet
// turned down along the top, on the mattress's edge and the bed's foot.
constexpr int kBlanketW = 660, kBlanketH = 300;
void draw_blanket(cairo_t* cr, double w, double h) {
    soft_shadow(cr, w / 2, h - 10, w * 0.48, 14, 0.3);
    for (double x : {40.0, w - 40}) rounded_rect(cr, x - 16, h - 70, 32, 66, 8), paint_soft(cr, palette::wood_dark, 3);
    cairo_move_to(cr, 14, h - 40);
    cairo_curve_to(cr, 6, 120, 40, 70, 150, 62);
    cairo_curve_to(cr, 250, 40, 410, 40, 510, 62);
    cairo_curve_to(cr, 620, 70, w - 6, 120, w - 14, h - 40);
    cairo_close_path(cr);
    paint_soft(cr, palette::lilac, 4);
    cairo_move_to(cr, 70, 74);
    cairo_curve_to(cr, 200, 44, 460, 44, w - 70, 74);
    stroke(cr, palette::white, 30);
    const double stars[][3] = {{150, 160, 22}, {290, 200, 18}, {420, 150, 20}, {540, 210, 17}, {230, 110, 12}};
    for (const auto& s : stars) {
        star(cr, s[0], s[1], s[2], s[2] * 0.45);
        paint_soft(cr, palette::butter, 2);
    }
    // The bed's foot in front.
    rounded_rect(cr, 10, h - 60, w - 20, 36, 14);
    paint_soft(cr, palette::wood, 4);
}

// A floppy nightcap with a pompom, drawn over the head.
constexpr int kCapW = 280, kCapH = 180;
void draw_nightcap(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 22, h - 34);
    cairo_curve_to(cr, 40, 50, 150, 14, w - 60, 42);
    cairo_curve_to(cr, w - 40, 74, 200, 84, 216, h - 34);
    cairo_close_path(cr);
    paint_soft(cr, palette::sky, 4);
    rounded_rect(cr, 10, h - 52, 220, 40, 20);
    paint_soft(cr, palette::white, 3);
    circle(cr, w - 40, 48, 28);
    paint_soft(cr, palette::white, 3);
}

// A "Z" of sleep: a soft white letter with a blue edge.
void draw_z(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.2, h * 0.22);
    cairo_line_to(cr, w * 0.8, h * 0.22);
    cairo_line_to(cr, w * 0.22, h * 0.78);
    cairo_line_to(cr, w * 0.8, h * 0.78);
    set_colour(cr, shade(palette::sky, -0.35));
    cairo_set_line_width(cr, w * 0.24);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, w * 0.13);
    cairo_stroke(cr);
}

constexpr int kZCount = 3;
std::string z_name(int i) { return "z_" + std::to_string(i + 1); }

// What every animation keeps: the bed shown, the eyes shut, a smile.
void asleep(spine::Animation& a) {
    a.slots["bed"].attachment = {{0, "bed"}};  // what stands behind a hamster shows only when asked for
    for (const char* lid : {"lid_l", "lid_r"}) a.slots[lid].attachment = {{0, std::string(lid)}};
}

void sleep_animation(spine::Skeleton& s) {
    spine::Animation& a = s.animation(game::house::sleep_animation);
    asleep(a);
    a.slots["mouth"].attachment = {{0, "smile"}};
    const double half = kSleepSeconds / 2;
    a.bones["head"].rotate = {{0, kHeadRest}, {half, kHeadRest + 2}, {kSleepSeconds, kHeadRest}};
    a.bones["head"].translate = {{0, 0, 0}, {half, 0, -6}, {kSleepSeconds, 0, 0}};
    a.bones["blanket"].scale = {{0, 1, 1}, {half, 1.01, 1.06}, {kSleepSeconds, 1, 1}};
    a.bones["ear_l"].rotate = {{0, 0}, {half, 4}, {kSleepSeconds, 0}};
    // The z's float up and fade one after another, and a little rest follows.
    for (int i = 0; i < kZCount; ++i) {
        const std::string z = z_name(i);
        const double t0 = kSleepSeconds * 0.2 * i, t1 = t0 + kSleepSeconds * 0.6;
        a.slots[z].attachment = {{0, "z"}};
        a.slots[z].rgba = {
            {0, 0xffffff00, Ease::stepped}, {t0, 0xffffff00, Ease::linear}, {t0 + 0.4, 0xffffffff}, {t1, 0xffffff00}};
        a.bones[z].translate = {{0, 0, 0, Ease::stepped}, {t0, 0, 0, Ease::linear}, {t1, 60, 130}};
        a.bones[z].scale = {{0, 0.6, 0.6, Ease::stepped}, {t0, 0.6, 0.6, Ease::linear}, {t1, 1.2, 1.2}};
    }
}

void stir_animation(spine::Skeleton& s) {
    spine::Animation& a = s.animation(game::house::stir_animation);
    asleep(a);
    a.slots["mouth"].attachment = {{0, "smile"}, {0.3, "chew"}, {0.9, "smile"}};
    a.bones["head"].rotate = {
        {0, kHeadRest}, {0.3, kHeadRest - 10}, {0.7, kHeadRest + 10}, {1.0, kHeadRest - 4}, {kStirSeconds, kHeadRest}};
    a.bones["blanket"].translate = {{0, 0, 0}, {0.3, -10, 4}, {0.7, 10, -2}, {1.0, -4, 2}, {kStirSeconds, 0, 0}};
    a.bones["ear_l"].rotate = {{0, 0}, {0.2, 14}, {0.5, -6}, {0.8, 10}, {kStirSeconds, 0}};
    a.bones["ear_r"].rotate = {{0, 0}, {0.25, -14}, {0.55, 6}, {0.85, -10}, {kStirSeconds, 0}};
    for (int i = 0; i < kZCount; ++i) a.slots[z_name(i)].attachment = {{0, std::nullopt}};
}

spine::Skeleton sleeping_hamster() {
    HamsterOutfit outfit;
    outfit.held = "held";
    outfit.head_wear.push_back({"nightcap", drawn(kCapW, kCapH, draw_nightcap), 40, 110, -12});
    // Behind everything, on the bone at the feet: the headboard and the pillow.
    outfit.behind.push_back({"bed", drawn(kBedW, kBedH, draw_headboard), 0, kBedH / 2.0 + 40 - kFeetY, 0});
    spine::Skeleton s = hamster_skeleton(std::move(outfit), {kRootX * kScale, kRootY * kScale, kScale});
    // Over the hamster, on the root: the blanket from the bed's foot up to the chin, and the z's.
    s.add_bone({"blanket", "root", -kRootX, -kRootY, 0, 0});
    s.add_slot("blanket", "blanket", {"blanket", drawn(kBlanketW, kBlanketH, draw_blanket), 0, kBlanketH / 2.0, 0});
    for (int i = 0; i < kZCount; ++i) {
        const std::string z = z_name(i);
        s.add_bone({z, "root", 170 - kRootX, 480 - kRootY, 0, 0});
        s.add_slot(z, z, {"z", drawn(72, 72, draw_z), 0, 0, 0}, false);
    }
    sleep_animation(s);
    stir_animation(s);
    s.settle(s.animation_names());
    return s;
}

}  // namespace

void add_sleeping_hamster_jobs(std::vector<Job>& jobs) {
    const std::string path = std::string(house::kFolder) + game::house::sleeper_skeleton_file;
    jobs.push_back({path, [path] { return sleeping_hamster().write(path); }});
}

}  // namespace assetgen::art
