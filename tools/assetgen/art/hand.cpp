// The hint hand: a friendly gloved hand whose fingertip is the skeleton's
// origin, so that the creator places it right on the thing to touch. "action_0"
// taps once; "action_2_0", "action_2_1" and "action_2_2" press, hold while the
// hint slides along, and let go.
#include <cmath>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

namespace {

constexpr double kTilt = 25;       // degrees: the finger points up and to the left
constexpr double kPressed = 0.86;  // the hand's scale while pressing
constexpr std::uint32_t kShown = 0xffffffff, kHidden = 0xffffff00;

Canvas glove() {
    Canvas c(92, 124);
    cairo_t* cr = c.cr();
    // Thumb, tucked along the left of the palm.
    cairo_save(cr);
    cairo_translate(cr, 22, 74);
    cairo_rotate(cr, -0.5);
    rounded_rect(cr, -9, -22, 18, 40, 9);
    cairo_restore(cr);
    paint_soft(cr, palette::white, 3);
    // Palm and the three folded fingers.
    rounded_rect(cr, 20, 50, 62, 58, 22);
    paint_soft(cr, palette::white, 3);
    for (int i = 0; i < 3; ++i) {
        rounded_rect(cr, 52, 56 + i * 15, 30, 17, 8.5);
        paint_soft(cr, palette::white, 2.5);
    }
    // The pointing finger.
    rounded_rect(cr, 26, 4, 22, 66, 11);
    paint_soft(cr, palette::white, 3);
    // Stitching on the back of the glove.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 34 + i * 8, 84);
        cairo_line_to(cr, 34 + i * 8, 98);
    }
    set_colour(cr, shade(palette::white, -0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The cuff.
    rounded_rect(cr, 22, 102, 60, 20, 8);
    paint_soft(cr, palette::sky, 3);
    return c;
}

Canvas ring() {
    Canvas c(84, 84);
    cairo_t* cr = c.cr();
    circle(cr, 42, 42, 34);
    set_colour(cr, palette::white, 0.9);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    set_colour(cr, palette::sky);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return c;
}

// Fades the hand in while it glides onto its target.
void arrive(spine::Animation& a, double until) {
    a.slots["hand"].rgba = {{0, kHidden}, {until * 0.6, kShown}};
    a.bones["hand"].translate = {{0, 40, -40}, {until, 0, 0}};
}

void press(spine::Animation& a, double at, double length) {
    a.bones["hand"].scale = {{0, 1, 1}, {at, 1, 1}, {at + length, kPressed, kPressed}};
}

void ripple(spine::Animation& a, double at) {
    a.slots["ring"].attachment = {{at, "ring"}};
    a.slots["ring"].rgba = {{at, kShown}, {at + 0.45, kHidden}};
    a.bones["ring"].scale = {{at, 0.3, 0.3}, {at + 0.45, 1.5, 1.5}};
}

spine::Skeleton hand() {
    spine::Skeleton s;
    s.add_bone({"root", "", 0, 0, 0, 0});
    s.add_bone({"ring", "root", 0, 0, 0, 0});
    s.add_bone({"hand", "root", 0, 0, kTilt, 60});
    s.add_slot("ring", "ring", {"ring", ring(), 0, 0, 0}, false);
    // The fingertip (37, 4 in the picture) sits on the bone's origin.
    s.add_slot("hand", "hand", {"hand", glove(), 46 - 37, -(62 - 4), 0});

    spine::Animation& tap = s.animation("action_0");
    arrive(tap, 0.4);
    press(tap, 0.55, 0.15);
    tap.bones["hand"].scale.push_back({0.85, 1, 1});
    ripple(tap, 0.68);
    tap.slots["hand"].rgba.push_back({1.15, kShown});
    tap.slots["hand"].rgba.push_back({1.5, kHidden});
    tap.bones["hand"].translate.push_back({1.15, 0, 0});
    tap.bones["hand"].translate.push_back({1.5, 30, -30});

    spine::Animation& down = s.animation("action_2_0");
    arrive(down, 0.4);
    press(down, 0.45, 0.2);
    ripple(down, 0.6);

    spine::Animation& hold = s.animation("action_2_1");
    hold.bones["hand"].scale = {{0, kPressed, kPressed}, {1.0, kPressed, kPressed}};
    hold.bones["hand"].rotate = {{0, 0}, {0.5, -4}, {1.0, 0}};

    spine::Animation& up = s.animation("action_2_2");
    up.bones["hand"].scale = {{0, kPressed, kPressed}, {0.2, 1, 1}};
    up.bones["hand"].translate = {{0, 0, 0}, {0.2, 0, 0}, {0.7, 30, -30}};
    up.slots["hand"].rgba = {{0, kShown}, {0.25, kShown}, {0.7, kHidden}};
    return s;
}

}  // namespace

void add_hand_jobs(std::vector<Job>& jobs) {
    jobs.push_back({"anim_help_hand", [] { return hand().write("burrow_land/prompt/anim_help_hand.json"); }});
}

}  // namespace assetgen::art
