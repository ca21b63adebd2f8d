// The gym's hamster: the hamster of every room in a sports shirt, shorts and a
// sweatband, with three idles and an exercise for each of the sixteen pieces
// of equipment, and a "no" for a box brought to it. What it holds, and the
// hoop round its middle, hang on its paws' bone; what it stands, sits or jumps
// on, and the box it jumps onto, stand behind it at its feet. Every exercise
// lasts longer than the second the camera takes to close in on it.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/art/hamster.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/rooms/gym/gym_art.h"
#include "tools/assetgen/rooms/gym/gym_items.h"
#include "tools/assetgen/rooms/gym/gym_pictures.h"

namespace assetgen::art {

namespace {

using spine::Animation;
using spine::Ease;
using spine::Key;

// The game draws this hamster at its natural size: as big as the kitchen's. While
// it exercises the camera closes in, so it never rises more than about 110
// units above its place (what it throws may fly higher).
constexpr double kScale = 0.5;
// The hamster's middle in the root bone's units: its body stands 100 to the right of the root.
constexpr double kMid = 100;

// Pictures of the art's own size (twice the shown size) around their centre.
Canvas drawn(double w, double h, const std::function<void(cairo_t*)>& paint) {
    Canvas c(int(std::ceil(w)), int(std::ceil(h)));
    paint(c.cr());
    return c;
}

// The bones that carry the equipment ("gear" at its paws, "backdrop" at its
// feet) double what they carry in every exercise, so their pictures are drawn
// at the size the game shows them, pixel for pixel, and their places in them
// are halved.
constexpr double kShown = 2;

// A piece of equipment as in the room, `size` times its look in the art's units.
Canvas item_at(int item, double size) { return gym_item_picture(item, size / kShown); }

// A picture of the art's size, drawn at the size the game shows it.
Canvas shown(double w, double h, const std::function<void(cairo_t*)>& paint) {
    return drawn(w / kShown, h / kShown, [&paint](cairo_t* cr) {
        cairo_scale(cr, 1 / kShown, 1 / kShown);
        paint(cr);
    });
}

// A region of the equipment, its place given in the art's units.
spine::Region carried(const char* name, Canvas picture, double x, double y) {
    return {name, std::move(picture), x / kShown, y / kShown, 0};
}

// ---- the outfit ----

constexpr double kBodyW = 330, kBodyH = 300;  // the hamster's body picture

void clip_to_body(cairo_t* cr) {
    ellipse(cr, kBodyW / 2, kBodyH * 0.55, kBodyW / 2 - 4, kBodyH * 0.45 - 4);
    cairo_clip(cr);
}

// The shirt's and the shorts' part of the body picture, from its top.
constexpr double kShirtTop = kBodyH * 0.21, kShirtH = kBodyH * 0.69;

void shirt(cairo_t* cr) {
    clip_to_body(cr);
    cairo_rectangle(cr, 0, kBodyH * 0.22, kBodyW, kBodyH * 0.5);
    paint_soft(cr, palette::teal, 0);
    cairo_rectangle(cr, 0, kBodyH * 0.72, kBodyW, kBodyH * 0.17);
    paint_soft(cr, palette::coral, 0);
    cairo_reset_clip(cr);
    // A white star on the chest and stripes down the shorts' sides.
    star(cr, kBodyW / 2, kBodyH * 0.52, 34, 15);
    paint_soft(cr, palette::white, 2);
    for (double x : {kBodyW * 0.16, kBodyW * 0.84}) {
        rounded_rect(cr, x - 5, kBodyH * 0.73, 10, kBodyH * 0.12, 4);
        paint_flat(cr, palette::white);
    }
}

constexpr double kHeadW = 290, kHeadH = 236;

// The band's strip of the head picture, from its top.
constexpr double kBandTop = kHeadH / 2 - 98, kBandH = 42;

void sweatband(cairo_t* cr) {
    ellipse(cr, kHeadW / 2, kHeadH / 2, kHeadW / 2 - 4, kHeadH / 2 - 4);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, kHeadH / 2 - 96, kHeadW, 38);
    paint_soft(cr, palette::coral, 0);
    cairo_rectangle(cr, 0, kHeadH / 2 - 80, kHeadW, 7);
    set_colour(cr, palette::white, 0.9);
    cairo_fill(cr);
}

// ---- the things it exercises with, in the art's units ----

void two_dumbbells(cairo_t* cr) {
    for (double x : {kMid - 62 - 48.0, kMid + 62 - 48.0}) {
        cairo_save(cr);
        cairo_translate(cr, x - (kMid - 110), 6);
        paint_dumbbell(cr, 96, 46);
        cairo_restore(cr);
    }
}

// The ab roller as it rolls under the paws, seen from its side: a wheel with
// spokes that turn as it goes, the grip's end at its hub.
constexpr double kWheelSide = 90;

void ab_wheel_side(cairo_t* cr) {
    constexpr double c = kWheelSide / 2, r = kWheelSide / 2 - 3;
    circle(cr, c, c, r);
    paint_soft(cr, hex(0x4b4f5a), 2.5);
    circle(cr, c, c, r * 0.68);
    paint_soft(cr, palette::coral, 2);
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        cairo_move_to(cr, c + r * 0.66 * std::cos(a), c + r * 0.66 * std::sin(a));
        cairo_line_to(cr, c - r * 0.66 * std::cos(a), c - r * 0.66 * std::sin(a));
    }
    set_colour(cr, palette::white, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    circle(cr, c, c, 10);
    paint_soft(cr, hex(0x4b4f5a), 1.5);
}

// The skipping rope swung over the head: from paw to paw, out round the head,
// its handles in the paws. The bottom of the picture is at the paws.
constexpr double kRopeW = 440, kRopeH = 330;

void rope_arc(cairo_t* cr) {
    constexpr double w = kRopeW, h = kRopeH, left = w / 2 - 62, right = w / 2 + 62;
    cairo_move_to(cr, left, h - 14);
    cairo_curve_to(cr, 10, h - 40, 0, 40, w / 2, 8);
    cairo_curve_to(cr, w, 40, w - 10, h - 40, right, h - 14);
    stroke_cord(cr, palette::coral, 7);
    for (double x : {left, right}) {
        rounded_rect(cr, x - 10, h - 40, 20, 38, 9);
        paint_soft(cr, palette::teal, 2);
    }
}

HamsterOutfit sport_outfit() {
    HamsterOutfit o;
    // Each cut to what it covers: the shirt the body's lower part, the band a strip of the forehead.
    o.body_wear.push_back({"shirt",
                           drawn(kBodyW, kShirtH,
                                 [](cairo_t* cr) {
                                     cairo_translate(cr, 0, -kShirtTop);
                                     shirt(cr);
                                 }),
                           140 - (kShirtTop + kShirtH / 2 - kBodyH / 2), 0, -90});
    o.head_wear.push_back({"sweatband",
                           drawn(kHeadW, kBandH,
                                 [](cairo_t* cr) {
                                     cairo_translate(cr, 0, -kBandTop);
                                     sweatband(cr);
                                 }),
                           0, kHeadH / 2 - kBandTop - kBandH / 2, 0});
    o.held = "gear";
    // In the paws: the bone is at the paws' middle, a little above them.
    o.held_items.push_back(carried("gear_0", shown(220, 58, two_dumbbells), 0, -30));
    o.held_items.push_back(carried("gear_5", item_at(5, 2.4), 0, -32));
    o.held_items.push_back(carried("gear_8", shown(kRopeW, kRopeH, rope_arc), 0, kRopeH / 2 - 40));
    o.held_items.push_back(carried("gear_9", item_at(9, 3.4), 0, -32));
    o.held_items.push_back(carried("gear_10", shown(kWheelSide, kWheelSide, ab_wheel_side), 0, 0));
    o.held_items.push_back(carried("gear_13", item_at(13, 2), 0, -70));
    o.held_items.push_back(carried("gear_14", item_at(14, 2.6), 40, 30));
    o.held_items.push_back(carried("gear_15", item_at(15, 2.2), 0, 10));
    // Round its middle, hung on the same bone.
    o.held_items.push_back(
        carried("gear_7", shown(360, 80, [](cairo_t* cr) { paint_hoop_ring(cr, 360, 80); }), 0, -100));
    // What it stands, sits or jumps on, and the box beside it: each a slot on the bone at its feet.
    o.behind.push_back(carried("fitball", item_at(1, 2.6), 0, -30));
    o.behind.push_back(carried("scooter", item_at(2, 2.5), 110, 80));
    o.behind.push_back(carried("skate", item_at(3, 2.6), 0, -10));
    o.behind.push_back(carried("mat", shown(440, 44, [](cairo_t* cr) { paint_mat_rolled_out(cr, 440, 44); }), 0, -8));
    o.behind.push_back(carried("foam", item_at(11, 3.8), 0, -20));
    o.behind.push_back(carried("jumpers", item_at(12, 2.8), 0, -20));
    o.behind.push_back(carried("plyo", item_at(4, 1.1), 190, 50));
    return o;
}

// ---- the motions ----

// Shows a piece of equipment, at the size its bone doubles it to.
void show(Animation& a, const char* slot, const char* attachment) {
    a.slots[slot].attachment = {{0, attachment}};
    a.bones[std::string(slot) == "gear" ? "gear" : "backdrop"].scale = {{0, kShown, kShown}};
}

// Scale keys of an equipment's bone, as the art means them.
std::vector<Key> doubled(std::vector<Key> keys) {
    for (Key& k : keys) k.x *= kShown, k.y *= kShown;
    return keys;
}

// The paws and what they hold move together (body space: x up, y to the hamster's left).
void paws_and_gear(Animation& a, std::vector<Key> keys) {
    a.bones["paw_l"].translate = keys;
    a.bones["paw_r"].translate = keys;
    a.bones["gear"].translate = std::move(keys);
}

// Repeats a beat of keys `times` from `start`, `period` apart; each key's time is within the beat.
std::vector<Key> repeat(std::vector<Key> beat, double start, double period, int times, Key rest) {
    std::vector<Key> out{{0, rest.x, rest.y}};
    for (int i = 0; i < times; ++i)
        for (Key k : beat) {
            k.time += start + i * period;
            out.push_back(k);
        }
    return out;
}

std::vector<Key> end_at(std::vector<Key> keys, double at, Key rest) {
    rest.time = at;
    keys.push_back(rest);
    return keys;
}

void face(Animation& a, double at, const char* look, const char* mouth) {
    eyes(a, at, look);
    auto& keys = a.slots["mouth"].attachment;
    if (keys.empty()) keys.push_back({0, std::string("smile")});
    keys.push_back({at, std::string(mouth)});
}

void idles(spine::Skeleton& s) {
    Animation& rest = s.animation("idle_0");
    breathe(rest, 3.0, 0.035);
    blink(rest, 1.9);
    rest.bones["ear_l"].rotate = {{0, 0}, {1.5, 6}, {3.0, 0}};
    rest.bones["ear_r"].rotate = {{0, 0}, {1.5, -6}, {3.0, 0}};

    // A big stretch with a yawn.
    Animation& stretch = s.animation("idle_1");
    stretch.bones["paw_l"].translate = {{0, 0, 0}, {0.6, 110, 20}, {1.7, 110, 20}, {2.4, 0, 0}};
    stretch.bones["paw_r"].translate = {{0, 0, 0}, {0.6, 110, -20}, {1.7, 110, -20}, {2.4, 0, 0}};
    stretch.bones["body"].scale = {{0, 1, 1}, {0.6, 1.06, 0.97}, {1.7, 1.06, 0.97}, {2.4, 1, 1}};
    stretch.slots["mouth"].attachment = {{0, "smile"}, {0.6, "mouth_open"}, {1.6, "smile"}};
    eyes(stretch, 0.6, "happy");
    eyes(stretch, 1.6, nullptr);

    // Jogging on the spot.
    Animation& jog = s.animation("idle_2");
    jog.bones["body"].translate = repeat({{0.15, 0, 16}, {0.3, 0, 0}}, 0, 0.3, 8, {0, 0, 0});
    jog.bones["body"].rotate = repeat({{0.15, 3}, {0.45, -3}, {0.6, 0}}, 0, 0.6, 4, {0, 0, 0});
    jog.bones["paw_l"].translate = repeat({{0.15, 24, 0}, {0.45, -6, 0}, {0.6, 0, 0}}, 0, 0.6, 4, {0, 0, 0});
    jog.bones["paw_r"].translate = repeat({{0.15, -6, 0}, {0.45, 24, 0}, {0.6, 0, 0}}, 0, 0.6, 4, {0, 0, 0});
    blink(jog, 1.2);
}

void dumbbells(Animation& a) {
    show(a, "gear", "gear_0");
    // Curls from the belly up to the chest, four times.
    paws_and_gear(a, end_at(repeat({{0.3, -70, 0}, {0.65, 10, 0}}, 0.1, 0.75, 4, {0, 0, 0}), 3.6, {0, 0, 0}));
    a.bones["body"].scale = repeat({{0.35, 1.03, 0.97}, {0.7, 1, 1}}, 0.1, 0.75, 4, {0, 1, 1});
    face(a, 0.2, "happy", "mouth_open");
    face(a, 3.3, nullptr, "smile");
}

void fitball(Animation& a) {
    show(a, "fitball", "fitball");
    a.bones["body"].translate = end_at(repeat({{0.3, 0, 80}, {0.6, 0, 120}}, 0.1, 0.6, 5, {0, 0, 0}), 3.7, {0, 0, 0});
    a.bones["backdrop"].scale = doubled(repeat({{0.3, 1, 1}, {0.6, 1.06, 0.92}}, 0.1, 0.6, 5, {0, 1, 1}));
    face(a, 0.3, "happy", "mouth_open");
    face(a, 3.4, nullptr, "smile");
}

void scooter(Animation& a) {
    show(a, "scooter", "scooter");
    const std::vector<Key> ride{{0, 0, 0}, {0.3, 0, 26}, {1.2, -90, 26}, {2.6, 90, 26}, {3.5, 0, 26}, {3.8, 0, 0}};
    a.bones["body"].translate = ride;
    a.bones["backdrop"].translate = {{0, 0, 0}, {0.3, 0, 0}, {1.2, -90, 0}, {2.6, 90, 0}, {3.5, 0, 0}, {3.8, 0, 0}};
    // The right paw on the handlebar.
    a.bones["paw_r"].translate = {{0, 0, 0}, {0.3, -26, -128}, {3.5, -26, -128}, {3.8, 0, 0}};
    a.bones["body"].rotate = {{0, 0}, {1.2, 6}, {2.6, -6}, {3.5, 0}};
    face(a, 0.3, "happy", "mouth_open");
    face(a, 3.5, nullptr, "smile");
}

void skateboard(Animation& a) {
    show(a, "skate", "skate");
    a.bones["body"].translate = {{0, 0, 0},     {0.3, 0, 12},  {1.1, -70, 12}, {1.5, -20, 12}, {1.8, 20, 100},
                                 {2.1, 50, 12}, {2.9, 70, 12}, {3.4, 0, 12},   {3.7, 0, 0}};
    a.bones["backdrop"].translate = {{0, 0, 0},    {0.3, 0, 0},  {1.1, -70, 0}, {1.5, -20, 0}, {1.8, 20, 88},
                                     {2.1, 50, 0}, {2.9, 70, 0}, {3.4, 0, 0},   {3.7, 0, 0}};
    a.bones["backdrop"].rotate = {{0, 0}, {1.5, 0}, {1.8, 14}, {2.1, 0}};
    face(a, 1.5, "happy", "mouth_open");
    face(a, 3.4, nullptr, "smile");
}

void crossfit_box(Animation& a) {
    show(a, "plyo", "plyo");
    // Onto a box low enough that the ears stay in the picture while it stands on it.
    a.bones["body"].translate = {{0, 0, 0},      {0.4, 0, -16},  {0.8, 100, 116}, {1.1, 190, 82}, {1.3, 190, 70},
                                 {2.3, 190, 82}, {2.6, 95, 106}, {3.0, 0, 0},     {3.3, 0, -12},  {3.7, 0, 0}};
    a.bones["body"].scale = {{0, 1, 1}, {0.4, 1.05, 0.9}, {0.8, 1, 1}, {1.3, 1.05, 0.92}, {1.6, 1, 1}, {3.7, 1, 1}};
    a.bones["paw_l"].translate = {{0, 0, 0}, {1.5, 0, 0}, {1.7, 110, 20}, {2.1, 110, 20}, {2.3, 0, 0}};
    a.bones["paw_r"].translate = {{0, 0, 0}, {1.5, 0, 0}, {1.7, 110, -20}, {2.1, 110, -20}, {2.3, 0, 0}};
    face(a, 1.3, "happy", "mouth_open");
    face(a, 3.3, nullptr, "smile");
}

void barbell(Animation& a) {
    show(a, "gear", "gear_5");
    paws_and_gear(a, {{0, 0, 0}, {0.5, -30, 0}, {1.2, 230, 0}, {2.3, 230, 0}, {2.9, 0, 0}, {3.6, 0, 0}});
    a.bones["body"].scale = {{0, 1, 1}, {0.5, 1.05, 0.88}, {1.2, 1, 1.04}, {2.3, 1, 1.04}, {2.9, 1, 1}};
    face(a, 0.5, "squint", "chew");
    face(a, 1.3, "happy", "mouth_open");
    face(a, 3.1, nullptr, "smile");
}

void mat(Animation& a) {
    show(a, "mat", "mat");
    a.bones["body"].rotate = {{0, 0}, {0.7, 16}, {1.3, 0}, {2.0, -16}, {2.6, 0}, {3.2, 10}, {3.8, 0}};
    a.bones["paw_l"].translate = {{0, 0, 0}, {0.4, 110, 10}, {3.3, 110, 10}, {3.8, 0, 0}};
    a.bones["paw_r"].translate = {{0, 0, 0}, {0.4, 110, -10}, {3.3, 110, -10}, {3.8, 0, 0}};
    face(a, 0.5, "happy", "smile");
    eyes(a, 3.5, nullptr);
}

void hoop(Animation& a) {
    show(a, "gear", "gear_7");
    // Round and round: from side to side and up and down (on the body's bone x runs up, y to the left).
    a.bones["gear"].translate =
        end_at(repeat({{0.1, 6, -26}, {0.2, -6, 0}, {0.3, 6, 26}, {0.4, -6, 0}}, 0, 0.4, 9, {0, 0, 0}), 3.7, {0, 0, 0});
    a.bones["gear"].rotate = repeat({{0.1, 6}, {0.3, -6}, {0.4, 0}}, 0, 0.4, 9, {0, 0, 0});
    a.bones["body"].translate = repeat({{0.1, -10, 0}, {0.3, 10, 0}, {0.4, 0, 0}}, 0, 0.4, 9, {0, 0, 0});
    a.bones["paw_l"].translate = {{0, 0, 0}, {0.3, 100, 30}, {3.4, 100, 30}, {3.7, 0, 0}};
    a.bones["paw_r"].translate = {{0, 0, 0}, {0.3, 100, -30}, {3.4, 100, -30}, {3.7, 0, 0}};
    face(a, 0.3, "happy", "mouth_open");
    face(a, 3.4, nullptr, "smile");
}

void skipping_rope(Animation& a) {
    show(a, "gear", "gear_8");
    // The rope goes over the head and under the feet, and the hamster jumps it.
    a.bones["gear"].scale = doubled(end_at(
        repeat({{0.3, 1, -1.25, Ease::linear}, {0.6, 1, 1, Ease::linear}}, 0.2, 0.6, 5, {0, 1, 1}), 3.6, {0, 1, 1}));
    a.bones["body"].translate = repeat({{0.2, 0, 0}, {0.3, 0, 60}, {0.42, 0, 0}}, 0.2, 0.6, 5, {0, 0, 0});
    face(a, 0.2, "happy", "mouth_open");
    face(a, 3.3, nullptr, "smile");
}

void expander(Animation& a) {
    show(a, "gear", "gear_9");
    a.bones["gear"].scale =
        doubled(end_at(repeat({{0.4, 1.7, 1}, {0.8, 1, 1}}, 0.1, 0.85, 4, {0, 1, 1}), 3.6, {0, 1, 1}));
    a.bones["paw_l"].translate = repeat({{0.4, 0, 50}, {0.8, 0, 0}}, 0.1, 0.85, 4, {0, 0, 0});
    a.bones["paw_r"].translate = repeat({{0.4, 0, -50}, {0.8, 0, 0}}, 0.1, 0.85, 4, {0, 0, 0});
    a.bones["gear"].translate = {{0, 0, 0}};
    face(a, 0.3, "squint", "chew");
    face(a, 3.3, nullptr, "smile");
}

void ab_roller(Animation& a) {
    show(a, "gear", "gear_10");
    // Out to the side and back on the floor, the wheel turning as far as it rolls.
    constexpr double reach = 110, turn = reach / (kWheelSide / 2) * 180 / M_PI;
    paws_and_gear(a, {{0, 0, 0},
                      {0.6, -150, 0},
                      {1.1, -150, reach},
                      {1.6, -150, -reach},
                      {2.1, -150, reach},
                      {2.6, -150, -reach},
                      {3.1, -150, 0},
                      {3.6, 0, 0},
                      {3.8, 0, 0}});
    a.bones["gear"].rotate = {{0, 0},      {0.6, 0},     {1.1, turn}, {1.6, -turn},
                              {2.1, turn}, {2.6, -turn}, {3.1, 0},    {3.8, 0}};
    a.bones["body"].scale = {{0, 1, 1}, {0.6, 1.06, 0.86}, {3.1, 1.06, 0.86}, {3.6, 1, 1}};
    face(a, 0.6, "squint", "chew");
    face(a, 3.3, nullptr, "smile");
}

void foam_roller(Animation& a) {
    show(a, "foam", "foam");
    // Sitting on the roller, rolling over it to and fro.
    a.bones["body"].translate = {{0, 0, 0},      {0.4, 0, 45}, {1.1, -80, 38}, {1.9, 80, 38},
                                 {2.7, -80, 38}, {3.4, 0, 45}, {3.8, 0, 0}};
    a.bones["body"].rotate = {{0, 0}, {1.1, -8}, {1.9, 8}, {2.7, -8}, {3.4, 0}};
    face(a, 0.4, "happy", "smile");
    eyes(a, 3.4, nullptr);
}

void jumping_shoes(Animation& a) {
    show(a, "jumpers", "jumpers");
    // On the springs, then bounce after bounce; the shoes go up with the feet.
    const std::vector<Key> bounce =
        end_at(repeat({{0.45, 0, 115}, {0.9, 0, 50}}, 0.3, 0.9, 3, {0, 0, 0}), 3.6, {0, 0, 0});
    a.bones["body"].translate = bounce;
    std::vector<Key> shoes = bounce;
    for (Key& k : shoes) k.y = std::max(0.0, k.y - 50);
    a.bones["backdrop"].translate = shoes;
    a.bones["backdrop"].scale = doubled(repeat({{0.05, 1.08, 0.8}, {0.2, 1, 1}}, 1.15, 0.9, 3, {0, 1, 1}));
    face(a, 0.3, "happy", "mouth_open");
    face(a, 3.3, nullptr, "smile");
}

void kettlebell(Animation& a) {
    show(a, "gear", "gear_13");
    paws_and_gear(a, end_at(repeat({{0.45, -110, 0}, {0.9, 60, 0}}, 0, 0.9, 4, {0, 0, 0}), 3.7, {0, 0, 0}));
    a.bones["gear"].rotate = repeat({{0.45, 18}, {0.9, -12}}, 0, 0.9, 4, {0, 0, 0});
    a.bones["body"].scale = repeat({{0.45, 1.05, 0.9}, {0.9, 1, 1.02}}, 0, 0.9, 4, {0, 1, 1});
    face(a, 0.2, "squint", "chew");
    face(a, 3.4, nullptr, "smile");
}

void ribbon(Animation& a) {
    show(a, "gear", "gear_14");
    a.bones["paw_l"].translate = {{0, 0, 0}, {0.4, 120, 0}, {3.4, 120, 0}, {3.8, 0, 0}};
    a.bones["paw_r"].translate = {{0, 0, 0}, {0.4, 40, -20}, {3.4, 40, -20}, {3.8, 0, 0}};
    a.bones["gear"].translate = {{0, 0, 0}, {0.4, 120, 0}, {3.4, 120, 0}, {3.8, 0, 0}};
    std::vector<Key> twirl{{0, 0}};
    for (int i = 1; i <= 12; ++i) twirl.push_back({0.4 + i * 0.25, double(i % 2 ? 120 : -120), 0, Ease::smooth});
    twirl.push_back({3.8, 0});
    a.bones["gear"].rotate = twirl;
    a.bones["body"].rotate = repeat({{0.5, 8}, {1.0, -8}}, 0.4, 1.0, 3, {0, 0, 0});
    face(a, 0.4, "happy", "mouth_open");
    face(a, 3.5, nullptr, "smile");
}

void ball(Animation& a) {
    show(a, "gear", "gear_15");
    a.bones["paw_l"].translate = {{0, 0, 0},    {0.4, 60, 0},  {0.6, 120, 0}, {1.5, 120, 0},
                                  {1.8, 60, 0}, {2.2, 120, 0}, {3.0, 120, 0}, {3.3, 0, 0}};
    a.bones["paw_r"].translate = a.bones["paw_l"].translate;
    // Thrown up at the hoop, caught, and thrown again.
    a.bones["gear"].translate = {{0, 0, 0},     {0.4, 60, 0},  {1.0, 360, 0}, {1.5, 120, 0}, {1.8, 60, 0},
                                 {2.5, 380, 0}, {3.0, 120, 0}, {3.3, 0, 0},   {3.6, 0, 0}};
    a.bones["head"].rotate = {{0, 0}, {0.8, 6}, {1.5, 0}, {2.4, -6}, {3.0, 0}};
    face(a, 0.6, "happy", "mouth_open");
    face(a, 3.3, nullptr, "smile");
}

void wrong(Animation& a) {
    a.bones["head"].rotate = {{0, 0}, {0.2, 12}, {0.45, -12}, {0.7, 12}, {0.95, -12}, {1.2, 0}, {1.6, 0}};
    a.bones["paw_l"].translate = {{0, 0, 0}, {0.2, 50, 10}, {1.3, 50, 10}, {1.6, 0, 0}};
    a.bones["paw_r"].translate = {{0, 0, 0}, {0.2, 50, -10}, {1.3, 50, -10}, {1.6, 0, 0}};
    face(a, 0.1, "squint", "yuck");
    face(a, 1.4, nullptr, "smile");
}

}  // namespace

spine::Skeleton sport_hamster() {
    spine::Skeleton s = hamster_skeleton(sport_outfit(), {-kMid * kScale, 0, kScale});
    idles(s);
    void (*exercises[])(Animation&) = {dumbbells,     fitball,    scooter,       skateboard, crossfit_box, barbell,
                                       mat,           hoop,       skipping_rope, expander,   ab_roller,    foam_roller,
                                       jumping_shoes, kettlebell, ribbon,        ball};
    for (int item = 0; item < gym::kItemCount; ++item) {
        Animation& a = s.animation("action_" + std::to_string(item));
        exercises[item](a);
        spine::stretch_to(a, gym::kActionSeconds[std::size_t(item)]);
    }
    wrong(s.animation("wrong"));
    s.settle(s.animation_names());
    add_yawn(s);
    return s;
}

}  // namespace assetgen::art
