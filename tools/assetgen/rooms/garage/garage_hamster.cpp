// The garage's hamster: the hamster of every room in blue overalls, drawn at
// its natural size in the middle of the garage (its feet on the floor), with
// two idles and, for each of the sixteen items, an action that shows what the
// item does: the bat hits a ball, the boat sails, the broom sweeps, the
// calipers measure a nut, the vacuum sucks up the dust, the compressor blows
// up a ball, the remote drives a little car, the extinguisher puts out a
// fire, the rod catches a fish, the chair unfolds to sit on, the burner
// boils a pot, the toolbox's hammer knocks in a nail, the mower cuts grass,
// the tap's water makes flowers grow, the torch lights up, the cone sends a
// car round it. Props that only an action shows hang on bones of the root
// and are hidden at rest.
//
// Spine units here are twice the room's (the root is halved), y up; the root
// stands so that the hamster's feet are on the floor.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "tools/assetgen/art/hamster.h"
#include "tools/assetgen/rooms/garage/garage.h"
#include "tools/assetgen/rooms/garage/garage_items.h"

namespace assetgen::art {

namespace {

using spine::Ease;
using spine::Key;

// The mouth stands 100 units right of the root; the feet 240 below it.
constexpr double kMouthX = 100, kFeetY = -240;
// The root's place from the skeleton's origin (the room's centre), in room units.
constexpr double kRootX = -kMouthX / 2, kRootY = -(garage::kHamsterFeetY - kRoomCentreY) - kFeetY / 2;
constexpr Rgb kDenim = hex(0x4f7fc4);

std::string tool(int item) { return "tool_" + std::to_string(item); }
std::string action(int item) { return "action_" + std::to_string(item); }

using Paint = std::function<void(cairo_t*, double, double)>;

Canvas drawn(int w, int h, const Paint& paint) {
    Canvas c(w, h);
    paint(c.cr(), w, h);
    return c;
}

// The tools and the props are small beside the hamster: their pictures have
// a pixel a room unit, half the hamster's own, and are shown twice as big.
constexpr double kPropScale = 2;

spine::Region prop_region(const std::string& name, int w, int h, const Paint& paint, double x = 0, double y = 0,
                          double angle = 0) {
    Canvas c(int(w / kPropScale), int(h / kPropScale));
    cairo_scale(c.cr(), 1 / kPropScale, 1 / kPropScale);
    paint(c.cr(), w, h);
    return {name, std::move(c), x, y, angle, kPropScale};
}

// ---- the outfit ----

spine::Region overalls() {
    // Drawn in the body's own picture (330 x 300, its belly an ellipse), over the body.
    Canvas c = drawn(330, 300, [](cairo_t* cr, double w, double h) {
        cairo_save(cr);
        ellipse(cr, w / 2, h * 0.55, w / 2 - 4, h * 0.45 - 4);
        cairo_clip(cr);
        // The trousers, down to just above the feet, with a seam and turned-up cuffs.
        cairo_rectangle(cr, 0, h * 0.68, w, h * 0.24);
        paint_soft(cr, kDenim, 0);
        for (double x : {0.3, 0.7}) {
            rounded_rect(cr, w * x - 48, h * 0.86, 96, h * 0.07, 6);
            paint_soft(cr, shade(kDenim, 0.2), 2);
        }
        cairo_move_to(cr, w / 2, h * 0.7);
        cairo_line_to(cr, w / 2, h * 0.92);
        set_colour(cr, shade(kDenim, -0.3));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The bib with its pocket, and the straps up over the shoulders.
        for (double x : {0.33, 0.67}) {
            rounded_rect(cr, w * x - 10, h * 0.16, 20, h * 0.32, 8);
            paint_soft(cr, kDenim, 2.5);
        }
        rounded_rect(cr, w * 0.3, h * 0.44, w * 0.4, h * 0.3, 14);
        paint_soft(cr, kDenim, 3);
        for (double x : {0.36, 0.64}) {
            circle(cr, w * x, h * 0.47, 7);
            paint_soft(cr, palette::butter, 1.5);
        }
        rounded_rect(cr, w * 0.42, h * 0.52, w * 0.16, h * 0.1, 5);
        paint_soft(cr, shade(kDenim, 0.2), 2);
        rounded_rect(cr, w * 0.47, h * 0.47, 5, h * 0.08, 2);
        paint_flat(cr, palette::coral);  // a pencil in the pocket
    });
    // Where the body's picture is, on its bone (x runs up).
    return {"overalls", std::move(c), 140, 0, -90};
}

// What the hamster holds for each item: the item at twice its size, placed in its paws.
struct Held {
    double size, x, y, angle;  // world units from the paws, y up; angle in degrees
};
constexpr Held kHeld[garage::kItemCount] = {
    {230, 140, 60, 0},    // bat, over the shoulder
    {200, 90, -80, 0},    // boat
    {300, 70, -110, 0},   // broom, its head on the floor
    {190, 100, -50, 0},   // calipers
    {210, 110, -80, 0},   // cleaner
    {220, 160, -150, 0},  // compressor, on the floor beside it
    {170, 90, -70, 0},    // controller
    {220, 100, -70, 0},   // extinguisher
    {290, 120, 40, 0},    // rod
    {200, 100, -70, 0},   // folded chair
    {200, 180, -150, 0},  // burner, on the floor beside it
    {200, 110, -90, 0},   // toolbox
    {250, 120, -140, 0},  // mower, pushed along the floor
    {190, 100, -60, 0},   // the hose from the tap
    {200, 110, -60, 0},   // torch
    {190, 100, -80, 0},   // cone
};

// The garden hose's nozzle, for the tap's action.
void hose(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 4, h * 0.8);
    cairo_curve_to(cr, w * 0.3, h, w * 0.4, h * 0.4, w * 0.62, h * 0.5);
    set_colour(cr, palette::leaf);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    rounded_rect(cr, w * 0.6, h * 0.38, w * 0.36, h * 0.22, 8);
    paint_soft(cr, palette::butter, 3);
}

spine::Region held_picture(int item) {
    const Held& held = kHeld[item];
    const int size = int(held.size);
    const Paint paint = item == 13 ? Paint(hose) : Paint([item](cairo_t* cr, double w, double) {
        garage::paint_item(cr, item, w / 2, w / 2, w * 0.96);
    });
    // The held bone stands upright in the world: x right, y up.
    return prop_region(tool(item), size, size, paint, held.x, held.y, held.angle);
}

// ---- the props ----

struct Prop {
    const char* name;
    double x, y;  // the bone, from its parent
    int w, h;
    std::function<void(cairo_t*, double, double)> paint;
    // What it hangs on (the root, or a tool or a paw that carries it), the
    // bone's turn on it, and the picture's centre from the bone (a bone at
    // the end a thing is held by, or grows from).
    const char* parent = "root";
    double rotation = 0;
    double picture_x = 0, picture_y = 0, picture_turn = 0;
};

// The hose's nozzle in the tool's bone (upright): where the tap's water comes out.
constexpr double kNozzleX = 187, kNozzleY = -58;
// The end of the fishing rod's line in the tool's bone, where the fish is caught.
constexpr double kLineEndX = 218, kLineEndY = -18;

void ball(cairo_t* cr, double w, double h) {
    circle(cr, w / 2, h / 2, w / 2 - 3);
    paint_soft(cr, palette::white, 3);
    cairo_arc(cr, w * 0.15, h / 2, w * 0.4, -0.9, 0.9);
    cairo_arc_negative(cr, w * 0.85, h / 2, w * 0.4, M_PI + 0.9, M_PI - 0.9);
    set_colour(cr, palette::coral);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void puff(cairo_t* cr, double w, double h) {
    for (const auto& [x, y, r] : {std::tuple{0.35, 0.6, 0.3}, {0.62, 0.55, 0.28}, {0.5, 0.35, 0.25}}) {
        circle(cr, w * x, h * y, w * r);
        set_colour(cr, palette::stone, 0.75);
        cairo_fill(cr);
    }
}

void water(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 0, h * 0.45);
    for (int i = 0; i < 8; ++i)
        cairo_curve_to(cr, w * (i + 0.25) / 8, h * 0.1, w * (i + 0.75) / 8, h * 0.1, w * (i + 1) / 8, h * 0.45);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    paint_soft(cr, palette::sky, 3);
}

void star(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2 ? 0.22 : 0.5) * w;
        if (i == 0)
            cairo_move_to(cr, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
        else
            cairo_line_to(cr, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
    }
    cairo_close_path(cr);
    paint_soft(cr, palette::butter, 3);
}

void nut(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        if (i == 0)
            cairo_move_to(cr, w / 2 + w * 0.45 * std::cos(a), h / 2 + h * 0.45 * std::sin(a));
        else
            cairo_line_to(cr, w / 2 + w * 0.45 * std::cos(a), h / 2 + h * 0.45 * std::sin(a));
    }
    cairo_close_path(cr);
    paint_soft(cr, palette::stone, 3);
    circle(cr, w / 2, h / 2, w * 0.18);
    paint_flat(cr, palette::ink);
}

void dust_bunny(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h * 0.6, w * 0.45, h * 0.35);
    set_colour(cr, shade(palette::stone, -0.1));
    cairo_fill(cr);
    for (double x : {0.38, 0.62}) {
        circle(cr, w * x, h * 0.5, 3);
        paint_flat(cr, palette::ink);
    }
}

void big_ball(cairo_t* cr, double w, double h) {
    circle(cr, w / 2, h / 2, w / 2 - 4);
    paint_soft(cr, palette::berry, 4);
    cairo_arc(cr, w / 2, h / 2, w * 0.32, -2.4, -1.2);
    set_colour(cr, palette::white, 0.7);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void toy_car(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 4, h * 0.35, w - 8, h * 0.4, 10);
    paint_soft(cr, palette::coral, 3);
    rounded_rect(cr, w * 0.25, h * 0.08, w * 0.45, h * 0.35, 10);
    paint_soft(cr, palette::sky_pale, 3);
    for (double x : {0.25, 0.75}) {
        circle(cr, w * x, h * 0.78, h * 0.2);
        paint_soft(cr, palette::ink, 2);
    }
}

void fire(cairo_t* cr, double w, double h) {
    for (const auto& [c, s] : {std::pair{palette::coral, 1.0}, {palette::honey, 0.7}, {palette::butter, 0.4}}) {
        cairo_move_to(cr, w * 0.5, h * (1 - s));
        cairo_curve_to(cr, w * (0.5 + 0.45 * s), h * (1 - s * 0.4), w * (0.5 + 0.4 * s), h, w * 0.5, h - 2);
        cairo_curve_to(cr, w * (0.5 - 0.4 * s), h, w * (0.5 - 0.45 * s), h * (1 - s * 0.4), w * 0.5, h * (1 - s));
        paint_soft(cr, c, 0);
    }
}

void foam(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 5; ++i) {
        circle(cr, w * (0.1 + i * 0.2), h * (0.5 + (i % 2 ? 0.12 : -0.1)), h * (0.22 + i * 0.04));
        set_colour(cr, palette::white, 0.9);
        cairo_fill(cr);
    }
}

void pond(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
    paint_soft(cr, palette::sky, 3);
    ellipse(cr, w * 0.4, h * 0.4, w * 0.18, h * 0.1);
    set_colour(cr, palette::white, 0.6);
    cairo_fill(cr);
}

void fish(cairo_t* cr, double w, double h) {
    ellipse(cr, w * 0.45, h / 2, w * 0.36, h * 0.3);
    paint_soft(cr, palette::honey, 3);
    cairo_move_to(cr, w * 0.78, h / 2);
    cairo_line_to(cr, w - 3, h * 0.2);
    cairo_line_to(cr, w - 3, h * 0.8);
    cairo_close_path(cr);
    paint_soft(cr, palette::apricot, 2);
    circle(cr, w * 0.25, h * 0.42, 4);
    paint_flat(cr, palette::ink);
}

void bobber(cairo_t* cr, double w, double h) {
    circle(cr, w / 2, h / 2, w / 2 - 2);
    paint_soft(cr, palette::coral, 2);
    cairo_rectangle(cr, 2, h / 2, w - 4, h / 2 - 2);
    set_colour(cr, palette::white);
    cairo_fill(cr);
}

// A striped camping chair, bigger than the hamster so that its back and arms show round it.
void chair_open(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.12, h - 4);
    cairo_line_to(cr, w * 0.88, h * 0.55);
    cairo_move_to(cr, w * 0.88, h - 4);
    cairo_line_to(cr, w * 0.12, h * 0.55);
    set_colour(cr, shade(palette::stone, -0.1));
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    rounded_rect(cr, w * 0.08, 6, w * 0.84, h * 0.62, 30);
    paint_soft(cr, palette::coral, 5);
    cairo_save(cr);
    rounded_rect(cr, w * 0.08, 6, w * 0.84, h * 0.62, 30);
    cairo_clip(cr);
    for (double x = w * 0.16; x < w * 0.9; x += w * 0.16) {
        cairo_rectangle(cr, x, 0, w * 0.07, h);
        set_colour(cr, palette::white, 0.75);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    for (double x : {0.0, w * 0.84}) {
        rounded_rect(cr, x + 4, h * 0.5, w * 0.16 - 8, h * 0.08, 10);
        paint_soft(cr, palette::wood, 3);
    }
}

void flame(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.2 + i * 0.2);
        cairo_move_to(cr, x, 4);
        cairo_curve_to(cr, x + 14, h * 0.5, x + 10, h, x, h - 2);
        cairo_curve_to(cr, x - 10, h, x - 14, h * 0.5, x, 4);
        set_colour(cr, palette::sky, 0.9);
        cairo_fill(cr);
    }
}

void pot(cairo_t* cr, double w, double h) {
    rounded_rect(cr, w * 0.1, h * 0.3, w * 0.8, h * 0.65, 14);
    paint_soft(cr, palette::coral, 3);
    rounded_rect(cr, 2, h * 0.36, w - 4, h * 0.1, 4);
    paint_soft(cr, palette::stone, 2);
    ellipse(cr, w / 2, h * 0.3, w * 0.42, h * 0.1);
    paint_soft(cr, palette::stone, 2);
    rounded_rect(cr, w * 0.44, h * 0.12, w * 0.12, h * 0.12, 4);
    paint_flat(cr, palette::ink);
}

void steam(cairo_t* cr, double w, double h) {
    for (double x : {0.3, 0.55, 0.8}) {
        cairo_move_to(cr, w * x, h - 4);
        cairo_curve_to(cr, w * (x - 0.15), h * 0.6, w * (x + 0.15), h * 0.4, w * x, 4);
        set_colour(cr, palette::white, 0.8);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void hammer(cairo_t* cr, double w, double h) {
    rounded_rect(cr, w * 0.44, h * 0.2, w * 0.12, h * 0.78, 6);
    paint_soft(cr, palette::wood, 2.5);
    rounded_rect(cr, w * 0.12, 4, w * 0.76, h * 0.24, 8);
    paint_soft(cr, palette::stone, 3);
}

void plank(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 2, h * 0.45, w - 4, h * 0.5, 8);
    paint_soft(cr, palette::honey, 3);
    for (double x : {0.3, 0.7}) {
        cairo_move_to(cr, w * x, h * 0.52);
        cairo_line_to(cr, w * x + 20, h * 0.9);
    }
    set_colour(cr, palette::wood, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void nail(cairo_t* cr, double w, double h) {
    rounded_rect(cr, w * 0.42, h * 0.15, w * 0.16, h * 0.85, 3);
    paint_soft(cr, palette::stone, 2);
    rounded_rect(cr, w * 0.15, 2, w * 0.7, h * 0.15, 3);
    paint_soft(cr, palette::stone, 2);
}

void clippings(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 9; ++i) {
        const double x = w * (0.1 + (i * 37 % 80) / 100.0), y = h * (0.15 + (i * 53 % 70) / 100.0);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 10, y - 14);
        set_colour(cr, i % 2 ? palette::grass : palette::leaf);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void spray(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 4, h * 0.2);
    cairo_curve_to(cr, w * 0.5, -h * 0.2, w * 0.85, h * 0.2, w - 10, h - 6);
    set_colour(cr, palette::sky, 0.85);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        circle(cr, w * (0.7 + (i % 3) * 0.1), h * (0.55 + (i / 3) * 0.2), 6);
        set_colour(cr, palette::sky, 0.8);
        cairo_fill(cr);
    }
}

void flower(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, h - 2);
    cairo_line_to(cr, w / 2, h * 0.4);
    set_colour(cr, palette::leaf);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipse(cr, w * 0.35, h * 0.7, w * 0.14, h * 0.06);
    paint_flat(cr, palette::grass);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        circle(cr, w / 2 + w * 0.22 * std::cos(a), h * 0.28 + w * 0.22 * std::sin(a), w * 0.15);
        paint_soft(cr, palette::rose, 1.5);
    }
    circle(cr, w / 2, h * 0.28, w * 0.14);
    paint_flat(cr, palette::butter);
}

void beam(cairo_t* cr, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.6, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.96, 0.6, 0.1);
    cairo_move_to(cr, 0, h * 0.42);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h * 0.58);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void cone_prop(cairo_t* cr, double w, double) { garage::paint_item(cr, 15, w / 2, w / 2, w); }

// In front of the hamster, by name; the chair stands behind it.
const std::vector<Prop>& front_props() {
    static const std::vector<Prop> props = {
        {"ball", 560, 80, 60, 60, ball},
        {"puff_a", -160, -220, 90, 70, puff},
        {"puff_b", 300, -220, 90, 70, puff},
        {"water", 196, -306, 600, 90, water},  // on the floor in front, the boat on it
        {"star", 240, 160, 90, 90, star},
        {"nut", 240, 60, 70, 70, nut},
        {"bunny_a", 400, -225, 76, 54, dust_bunny},
        {"bunny_b", 520, -228, 76, 54, dust_bunny},
        {"bunny_c", 640, -226, 76, 54, dust_bunny},
        {"big_ball", 420, -150, 180, 180, big_ball},
        {"car", -300, -215, 150, 86, toy_car},
        {"fire", 520, -190, 150, 180, fire},
        {"foam", 380, -150, 240, 110, foam},
        {"pond", 546, -390, 260, 70, pond},  // on the floor in front, clear of the boxes
        {"bobber", 546, -380, 36, 36, bobber},
        // The fish hangs on the rod's line by its mouth.
        {"fish", kLineEndX, kLineEndY, 110, 64, fish, "tool", 0, 0, -45, -90},
        {"flame", 400, -215, 120, 56, flame},
        {"pot", 400, -165, 140, 110, pot},
        {"steam", 400, -80, 140, 120, steam},
        {"plank", 275, -222, 260, 90, plank},  // where the hammer comes down
        {"nail", 275, -187, 30, 56, nail},
        // Held by its grip in the right paw (turned upright on it).
        {"hammer", 0, 0, 100, 150, hammer, "paw_r", -90, 0, 52},
        {"clippings", -200, -180, 190, 110, clippings},
        // From the hose's nozzle, and growing from there.
        {"spray", kNozzleX, kNozzleY, 300, 200, spray, "tool", 0, 146, -60},
        {"flower_a", 470, -180, 100, 160, flower},
        {"flower_b", 580, -185, 90, 140, flower},
        {"beam", 420, 20, 420, 260, beam},
        {"cone", 246, -344, 140, 140, cone_prop},  // on the floor, left of the pails
    };
    return props;
}

HamsterOutfit garage_outfit() {
    HamsterOutfit outfit;
    outfit.body_wear.push_back(overalls());
    outfit.held = "tool";
    for (int item = 0; item < garage::kItemCount; ++item) outfit.held_items.push_back(held_picture(item));
    // The chair stands behind it, on the bone at its feet.
    outfit.behind.push_back(prop_region("chair", 540, 560, chair_open, 0, 190));
    return outfit;
}

void add_front_props(spine::Skeleton& s) {
    for (const Prop& p : front_props()) {
        s.add_bone({p.name, p.parent, p.x, p.y, p.rotation, 0});
        s.add_slot(p.name, p.name, prop_region(p.name, p.w, p.h, p.paint, p.picture_x, p.picture_y, p.picture_turn),
                   false);
    }
}

// ---- keying helpers ----

// A bone's translate keyed in the body's space (x up, y left), given as right and up.
Key on_body(double time, double right, double up, Ease ease = Ease::smooth) { return {time, up, -right, ease}; }

// Shows a slot's picture from `on` to `off`.
void show(spine::Animation& a, const std::string& slot, const std::string& picture, double on, double off) {
    a.slots[slot].attachment = {{0, std::nullopt}, {on, picture}, {off, std::nullopt}};
}

// The item in the paws for the whole action, and happy at the end.
spine::Animation& begin(spine::Skeleton& s, int item) {
    spine::Animation& a = s.animation(action(item));
    const double end = garage::kActionSeconds[std::size_t(item)];
    show(a, "tool", tool(item), 0, end);
    // Both paws go to the thing it holds, at its right.
    a.bones["paw_r"].translate = {on_body(0, 0, 0), on_body(0.2, 0, -40), on_body(end - 0.2, 0, -40),
                                  on_body(end, 0, 0)};
    a.bones["paw_l"].translate = {on_body(0, 0, 0), on_body(0.2, 80, -40), on_body(end - 0.2, 80, -40),
                                  on_body(end, 0, 0)};
    a.slots["mouth"].attachment = {{0, "smile"}};
    blink(a, 0.6);
    return a;
}

// A happy hop with smiling eyes, starting at `at`.
void cheer(spine::Animation& a, double at, double end) {
    eyes(a, at, "happy");
    eyes(a, end - 0.05, nullptr);
    a.slots["mouth"].attachment.push_back({at, "mouth_open"});
    a.slots["mouth"].attachment.push_back({end - 0.05, "smile"});
    auto& body = a.bones["body"].translate;
    if (body.empty()) body.push_back({0, 0, 0});
    for (double t = at; t + 0.5 <= end; t += 0.6) {
        body.push_back({t, 0, 0});
        body.push_back({t + 0.25, 0, 26});
        body.push_back({t + 0.5, 0, 0});
    }
    body.push_back({end, 0, 0});
}

// Speaking: the mouth opens and shuts a few times.
void talk(spine::Animation& a, double at, double seconds) {
    for (double t = at; t < at + seconds; t += 0.3) {
        a.slots["mouth"].attachment.push_back({t, "mouth_open"});
        a.slots["mouth"].attachment.push_back({t + 0.15, "smile"});
    }
}

double voice_at(int item) { return game::garage::items[std::size_t(item)].voice_frame / 30.0; }
double end_of(int item) { return garage::kActionSeconds[std::size_t(item)]; }

// The helpers above add keys to timelines that others have keyed already:
// each timeline's keys in the order of their times.
void in_time_order(spine::Animation& a) {
    const auto by_time = [](const auto& x, const auto& y) { return x.time < y.time; };
    for (auto& [bone, t] : a.bones)
        for (auto* keys : {&t.rotate, &t.translate, &t.scale}) std::stable_sort(keys->begin(), keys->end(), by_time);
    for (auto& [slot, t] : a.slots) {
        std::stable_sort(t.attachment.begin(), t.attachment.end(), by_time);
        std::stable_sort(t.rgba.begin(), t.rgba.end(), by_time);
    }
}

// ---- the sixteen actions ----

void bat(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 0);
    auto& swing = a.bones["tool"].rotate;
    auto& ball_at = a.bones["ball"].translate;
    swing = {{0, 0}};
    ball_at = {{0, 0, 0}};
    a.slots["ball"].attachment = {{0, std::nullopt}};
    for (const double t : {1.2, 3.6, 6.0}) {
        // The ball comes in from the right; the bat swings round and sends it flying.
        a.slots["ball"].attachment.push_back({t, std::string("ball")});
        ball_at.push_back({t, 0, 0, Ease::linear});
        ball_at.push_back({t + 0.7, -300, -40, Ease::linear});
        ball_at.push_back({t + 1.3, -800, 500});
        a.slots["ball"].attachment.push_back({t + 1.3, std::nullopt});
        swing.push_back({t + 0.4, 30});
        swing.push_back({t + 0.7, -95});
        swing.push_back({t + 1.3, 0});
    }
    show(a, "star", "star", 8.0, 9.6);
    a.bones["star"].scale = {{0, 0.2, 0.2}, {8.0, 0.2, 0.2}, {8.4, 1.3, 1.3}, {9.6, 1, 1}};
    talk(a, voice_at(0), 3.0);
    cheer(a, 8.6, end_of(0));
}

void boat(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 1);
    show(a, "water", "water", 0.4, 6.2);
    a.slots["water"].rgba = {
        {0, 0xffffff00}, {0.4, 0xffffff00}, {0.9, 0xffffffff}, {5.7, 0xffffffff}, {6.2, 0xffffff00}};
    auto& waves = a.bones["water"].translate;
    waves = {{0, 0, 0}};
    for (double t = 0.5; t < 7.0; t += 1.0) {
        waves.push_back({t, -30, 0});
        waves.push_back({t + 0.5, 30, 0});
    }
    // The boat goes down onto the water and sails on it, rocking.
    a.bones["tool"].translate = {on_body(0, 0, 0),        on_body(0.9, 40, -150),  on_body(2.5, 180, -150),
                                 on_body(4.0, -40, -150), on_body(5.6, 120, -150), on_body(6.6, 20, -150),
                                 on_body(7.5, 0, 0)};
    a.bones["tool"].rotate = {{0, 0}};
    for (double t = 0.9; t < 6.6; t += 0.5) a.bones["tool"].rotate.push_back({t, (int(t * 2) % 2) ? 8.0 : -8.0});
    a.bones["tool"].rotate.push_back({7.5, 0});
    talk(a, voice_at(1), 3.0);
    cheer(a, 5.8, end_of(1));
}

void broom(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 2);
    // Sweeping the whole floor: first to the left, then right across the garage, then back.
    a.bones["body"].translate = {{0, 0, 0}, {1.4, -420, 0}, {2.6, -420, 0}, {5.6, 600, 0}, {7.0, 600, 0}, {8.6, 0, 0}};
    auto& sweep = a.bones["tool"].rotate;
    sweep = {{0, 0}};
    for (double t = 0.2; t < 8.4; t += 0.4) sweep.push_back({t, (int(t / 0.4) % 2) ? 22.0 : -22.0});
    sweep.push_back({8.6, 0});
    show(a, "puff_a", "puff_a", 1.4, 2.8);
    show(a, "puff_b", "puff_b", 5.4, 7.2);
    a.bones["puff_a"].scale = {{0, 0.3, 0.3}, {1.4, 0.3, 0.3}, {2.8, 1.4, 1.4}};
    a.bones["puff_b"].scale = {{0, 0.3, 0.3}, {5.4, 0.3, 0.3}, {7.2, 1.4, 1.4}};
    a.bones["puff_b"].translate = {{0, 0, 0}, {5.4, 0, 0}, {7.2, 300, 20}};
    talk(a, voice_at(2), 3.0);
    cheer(a, 8.7, end_of(2));
}

void calipers(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 3);
    show(a, "nut", "nut", 0.2, 4.0);
    a.bones["tool"].translate = {on_body(0, 0, 0), on_body(0.8, 90, 60), on_body(3.0, 90, 60), on_body(3.6, 0, 0)};
    a.bones["head"].rotate = {{0, 0}, {0.8, -10}, {3.0, -10}, {3.6, 0}};
    show(a, "star", "star", 1.4, 3.2);
    a.bones["star"].scale = {{0, 0.2, 0.2}, {1.4, 0.2, 0.2}, {1.8, 1, 1}, {3.2, 0.6, 0.6}};
    talk(a, voice_at(3), 3.0);
    cheer(a, 3.7, end_of(3));
}

void cleaner(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 4);
    // The nozzle goes from one dust bunny to the next and each is sucked in.
    a.bones["tool"].translate = {on_body(0, 0, 0),        on_body(1.0, 200, -160), on_body(2.6, 320, -160),
                                 on_body(4.2, 440, -160), on_body(5.8, 440, -160), on_body(6.6, 0, 0)};
    for (const auto& [name, t] : {std::pair{"bunny_a", 1.6}, {"bunny_b", 3.2}, {"bunny_c", 4.8}}) {
        show(a, name, name, 0, t + 0.5);
        a.bones[name].scale = {{0, 1, 1}, {t, 1, 1}, {t + 0.5, 0.05, 0.05}};
        a.bones[name].translate = {{0, 0, 0}, {t, 0, 0}, {t + 0.5, -60, 30}};
    }
    a.bones["body"].translate = {{0, 0, 0}, {1.0, 60, 0}, {5.8, 160, 0}, {6.6, 0, 0}};
    talk(a, voice_at(4), 3.0);
    cheer(a, 7.0, end_of(4));
}

void compressor(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 5);
    // The ball on the hose blows up, then bounces away.
    show(a, "big_ball", "big_ball", 0.2, 4.2);
    a.bones["big_ball"].scale = {{0, 0.15, 0.15}, {0.3, 0.15, 0.15}, {1.2, 1, 1}};
    a.bones["big_ball"].translate = {{0, 0, 0},      {1.4, 0, 0},   {1.9, 120, 120}, {2.4, 240, 0},
                                     {2.9, 320, 80}, {3.4, 400, 0}, {4.2, 600, 60}};
    a.bones["body"].translate = {{0, 0, 0}, {0.3, 0, -12}, {0.6, 0, 0}, {0.9, 0, -12}, {1.2, 0, 0}};
    talk(a, voice_at(5), 3.0);
    cheer(a, 3.4, end_of(5));
}

void controller(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 6);
    show(a, "car", "car", 0.2, 5.0);
    a.bones["car"].translate = {{0, 0, 0},       {0.2, 0, 0},    {1.2, 900, 0},  {1.5, 900, 0},
                                {2.6, 100, -30}, {3.6, 800, 10}, {4.6, -100, 0}, {5.0, -300, 0}};
    a.bones["car"].scale = {{0, 1, 1},    {1.25, 1, 1}, {1.35, -1, 1}, {2.65, -1, 1},
                            {2.75, 1, 1}, {3.65, 1, 1}, {3.75, -1, 1}};
    a.bones["head"].rotate = {{0, 0}, {1.2, -10}, {2.6, 10}, {3.6, -10}, {4.6, 10}, {5.2, 0}};
    a.bones["tool"].rotate = {{0, 0}, {1.2, -8}, {2.6, 8}, {3.6, -8}, {4.6, 8}, {5.2, 0}};
    talk(a, voice_at(6), 3.0);
    cheer(a, 4.4, end_of(6));
}

void extinguisher(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 7);
    show(a, "fire", "fire", 0, 3.6);
    a.bones["fire"].scale = {{0, 1, 1},   {0.3, 1.1, 0.9}, {0.6, 0.9, 1.1}, {0.9, 1.1, 0.95},
                             {1.2, 1, 1}, {2.2, 0.7, 0.7}, {3.2, 0.2, 0.2}, {3.6, 0.01, 0.01}};
    show(a, "foam", "foam", 1.0, 4.0);
    a.bones["foam"].scale = {{0, 0.2, 0.2}, {1.0, 0.2, 0.2}, {1.6, 1, 1}, {3.4, 1.2, 1.1}, {4.0, 0.1, 0.1}};
    a.bones["tool"].translate = {on_body(0, 0, 0), on_body(0.8, 80, 0), on_body(3.6, 80, 0), on_body(4.2, 0, 0)};
    a.bones["tool"].rotate = {{0, 0}, {0.8, -20}, {3.6, -20}, {4.2, 0}};
    eyes(a, 0.9, "squint");
    eyes(a, 3.6, nullptr);
    talk(a, voice_at(7), 3.0);
    cheer(a, 5.8, end_of(7));
}

void rod(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 8);
    show(a, "pond", "pond", 0, 4.6);
    a.slots["pond"].rgba = {{0, 0xffffff00}, {0.3, 0xffffffff}, {4.2, 0xffffffff}, {4.6, 0xffffff00}};
    // Back, and the cast; the bobber lands, bobs, and up comes a fish.
    a.bones["tool"].rotate = {{0, 0}, {0.25, 40}, {0.5, -30}, {2.4, -30}, {2.7, 30}, {4.2, 0}};
    show(a, "bobber", "bobber", 0.5, 2.6);
    a.bones["bobber"].translate = {{0, -300, 260}, {0.5, -300, 260}, {0.9, 0, 0}, {1.3, 0, -8},
                                   {1.7, 0, 6},    {2.1, 0, -10},    {2.6, 0, 0}};
    show(a, "fish", "fish", 2.6, 4.2);
    a.bones["fish"].rotate = {{0, 0}, {2.6, 0}, {3.0, 30}, {3.3, -20}, {3.6, 20}, {3.9, -10}, {4.2, 0}};
    talk(a, voice_at(8), 3.0);
    cheer(a, 3.2, end_of(8));
}

void chair(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 9);
    // The folded chair opens out and the hamster sits down on it and rests.
    a.slots["tool"].attachment = {{0, tool(9)}, {0.7, std::nullopt}};
    const double end = end_of(9);
    show(a, "chair", "chair", 0.7, end - 0.2);
    a.bones["backdrop"].scale = {{0, 0.3, 1}, {0.7, 0.3, 1}, {1.0, 1.05, 1}, {1.2, 1, 1}};
    a.bones["body"].translate = {{0, 0, 0},    {1.2, 0, 0},        {1.5, 0, 40},
                                 {1.8, 0, 20}, {end - 0.6, 0, 20}, {end - 0.2, 0, 0}};
    a.bones["head"].rotate = {{0, 0}, {1.8, 8}, {end - 0.6, 8}, {end - 0.2, 0}};
    eyes(a, 1.9, "happy");
    eyes(a, end - 0.4, nullptr);
    breathe(a, end, 0.03);
    talk(a, voice_at(9), 3.0);
}

void burner(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 10);
    show(a, "flame", "flame", 0.8, 5.0);
    a.bones["flame"].scale = {{0, 0.2, 0.2}, {0.8, 0.2, 0.2},  {1.2, 1, 1}, {1.5, 1.1, 0.9},
                              {1.8, 1, 1.1}, {2.1, 1.1, 0.95}, {4.6, 1, 1}, {5.0, 0.2, 0.2}};
    show(a, "pot", "pot", 0.4, 5.2);
    show(a, "steam", "steam", 2.2, 5.2);
    a.bones["steam"].translate = {{0, 0, 0}, {2.2, 0, -30}, {5.2, 0, 40}};
    a.bones["steam"].scale = {{0, 0.5, 0.5}, {2.2, 0.5, 0.5}, {3.2, 1, 1.2}};
    // Warming its paws.
    a.bones["paw_r"].translate = {{0, 0, 0}, {1.0, 10, -60}, {4.6, 10, -60}, {5.4, 0, 0}};
    talk(a, voice_at(10), 3.0);
    cheer(a, 4.4, end_of(10));
}

void toolset(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 11);
    // It takes the hammer out of the box and knocks the nail in, four blows.
    a.slots["tool"].attachment = {{0, tool(11)}, {0.8, std::nullopt}};
    show(a, "hammer", "hammer", 0.8, 6.4);
    show(a, "plank", "plank", 0.2, 6.8);
    show(a, "nail", "nail", 0.2, 6.8);
    // The right paw holds it low, over the nail, and swings it down onto it.
    const double end = end_of(11);
    a.bones["paw_r"].translate = {on_body(0, 0, 0), on_body(0.8, 0, -100), on_body(end - 0.4, 0, -100),
                                  on_body(end, 0, 0)};
    auto& blow = a.bones["hammer"].rotate;
    auto& nail_at = a.bones["nail"].translate;
    blow = {{0, 0}};
    nail_at = {{0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const double t = 1.2 + i * 0.7;
        blow.push_back({t, 35});
        blow.push_back({t + 0.25, -75, 0, Ease::linear});
        blow.push_back({t + 0.5, 0});
        nail_at.push_back({t + 0.25, 0, -6.0 * i});
        nail_at.push_back({t + 0.3, 0, -6.0 * (i + 1)});
    }
    show(a, "star", "star", 4.0, 5.6);
    a.bones["star"].translate = {{0, 60, -160}};
    a.bones["star"].scale = {{0, 0.2, 0.2}, {4.0, 0.2, 0.2}, {4.3, 1, 1}, {5.6, 0.8, 0.8}};
    talk(a, voice_at(11), 3.0);
    cheer(a, 6.4, end_of(11));
}

void mower(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 12);
    a.bones["body"].translate = {{0, 0, 0}, {1.2, 260, 0}, {2.6, -200, 0}, {4.0, 200, 0}, {5.4, -150, 0}, {6.6, 0, 0}};
    a.bones["tool"].rotate = {{0, 0}};
    for (double t = 0.1; t < 6.6; t += 0.2) a.bones["tool"].rotate.push_back({t, (int(t * 5) % 2) ? 2.0 : -2.0});
    a.bones["tool"].rotate.push_back({6.6, 0});
    show(a, "clippings", "clippings", 0.3, 6.4);
    a.bones["clippings"].translate = {{0, 0, 0},      {0.3, 0, 0},     {1.2, 300, 40}, {2.6, -100, 30},
                                      {4.0, 300, 40}, {5.4, -100, 30}, {6.4, 200, 0}};
    a.bones["clippings"].rotate = {{0, 0}, {1.0, 20}, {2.0, -20}, {3.0, 20}, {4.0, -20}, {5.0, 20}, {6.4, 0}};
    talk(a, voice_at(12), 3.0);
    cheer(a, 6.7, end_of(12));
}

void tap(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 13);
    // It waters the floor with the hose, and flowers grow where the water falls.
    show(a, "spray", "spray", 0.8, 6.2);
    a.bones["spray"].scale = {{0, 0.1, 0.1}, {0.8, 0.1, 0.1}, {1.2, 1, 1}, {3.2, 1.1, 0.95}, {6.2, 1, 1}};
    for (const auto& [name, t] : {std::pair{"flower_a", 2.0}, {"flower_b", 3.6}}) {
        show(a, name, name, t, end_of(13) - 0.3);
        a.bones[name].scale = {{0, 0.05, 0.05}, {t, 0.05, 0.05}, {t + 0.8, 1.1, 1.1}, {t + 1.1, 1, 1}};
    }
    a.bones["tool"].rotate = {{0, 0}, {1.0, 10}, {2.0, -6}, {3.0, 10}, {4.0, -6}, {5.0, 10}, {6.2, 0}};
    talk(a, voice_at(13), 3.0);
    cheer(a, 6.4, end_of(13));
}

void flashlight(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 14);
    show(a, "beam", "beam", 0.5, 4.4);
    auto& sweep = a.bones["beam"].rotate;
    sweep = {{0, 0}, {0.5, 0}, {1.3, 20}, {2.1, -15}, {2.9, 25}, {3.7, -5}, {4.4, 0}};
    a.bones["tool"].rotate = sweep;
    show(a, "star", "star", 1.2, 3.8);
    a.bones["star"].translate = {{0, 420, 140}};
    a.bones["star"].scale = {{0, 0.3, 0.3}, {1.2, 0.3, 0.3}, {1.5, 1, 1}, {2.5, 0.7, 0.7}, {3.8, 1, 1}};
    talk(a, voice_at(14), 3.0);
    cheer(a, 4.4, end_of(14));
}

void cone(spine::Skeleton& s) {
    spine::Animation& a = begin(s, 15);
    // The cone goes down on the floor and a little car drives round it.
    a.slots["tool"].attachment = {{0, tool(15)}, {0.5, std::nullopt}};
    show(a, "cone", "cone", 0.5, end_of(15) - 0.3);
    show(a, "car", "car", 0.8, 4.0);
    a.bones["car"].translate = {{0, 0, 0},        {0.8, 0, 0},      {1.8, 430, -50},
                                {2.4, 700, -129}, {3.0, 450, -210}, {4.0, -100, -210}};
    a.bones["car"].scale = {{0, 1, 1}, {2.45, 1, 1}, {2.55, -1, 1}, {4.0, -1, 1}};
    // Waving the cars round like a crossing guard.
    a.bones["paw_r"].translate = {{0, 0, 0},     {0.8, 60, -30}, {1.4, 60, 30}, {2.0, 60, -30},
                                  {2.6, 60, 30}, {3.2, 60, -30}, {4.4, 0, 0}};
    talk(a, voice_at(15), 3.0);
    cheer(a, 4.0, end_of(15));
}

void idles(spine::Skeleton& s) {
    spine::Animation& idle = s.animation("idle_0");
    breathe(idle, 3.0, 0.035);
    blink(idle, 1.9);
    idle.bones["ear_l"].rotate = {{0, 0}, {1.5, 6}, {3.0, 0}};
    idle.bones["ear_r"].rotate = {{0, 0}, {1.5, -6}, {3.0, 0}};
    idle.bones["head"].rotate = {{0, 0}, {1.0, 4}, {2.2, -3}, {3.0, 0}};

    // A little bounce on its toes and a happy look round the garage.
    spine::Animation& perky = s.animation("idle_11");
    breathe(perky, 3.0, 0.02);
    perky.bones["body"].translate = {{0, 0, 0}, {0.3, 0, 14}, {0.6, 0, 0}, {0.9, 0, 14}, {1.2, 0, 0}, {3.0, 0, 0}};
    perky.bones["head"].rotate = {{0, 0}, {1.4, -8}, {2.2, 6}, {3.0, 0}};
    eyes(perky, 1.3, "happy");
    eyes(perky, 2.4, nullptr);
    blink(perky, 2.7);
}

}  // namespace

spine::Skeleton garage_hamster() {
    spine::Skeleton s = hamster_skeleton(garage_outfit(), {kRootX, kRootY, 0.5});
    add_front_props(s);
    idles(s);
    bat(s);
    boat(s);
    broom(s);
    calipers(s);
    cleaner(s);
    compressor(s);
    controller(s);
    extinguisher(s);
    rod(s);
    chair(s);
    burner(s);
    toolset(s);
    mower(s);
    tap(s);
    flashlight(s);
    cone(s);
    // Every action lasts its time: a last key of the mouth at its end.
    for (int item = 0; item < garage::kItemCount; ++item) {
        spine::Animation& a = s.animation(action(item));
        a.slots["mouth"].attachment.push_back({garage::kActionSeconds[std::size_t(item)], std::string("smile")});
        in_time_order(a);
    }
    s.settle(s.animation_names());
    add_yawn(s);
    return s;
}

}  // namespace assetgen::art
