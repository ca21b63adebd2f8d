// The kitchen's hamster: round, soft and friendly, drawn at twice the size it
// is shown at. Its mouth is 100 units right of the origin at the origin's
// height (where the game flies the food), its feet 240 units below.
// The pupils hang on the bones "hamster36" (left eye) and "hamster39" (right),
// children of sockets turned a quarter round: the game writes the pupil's
// height into its x (3.6 low to 28.6 high) and its sideways place into its y
// (4 right to 22 left), so the hamster watches the food as it moves.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/rooms/kitchen/foods.h"
#include "tools/assetgen/rooms/kitchen/kitchen.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"
#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

namespace {

using spine::Ease;

constexpr double kPupilRestX = 16.1, kPupilRestY = 13;  // the middles of the game's ranges
constexpr double kEatSeconds = 3.0;
constexpr std::uint32_t kWhite = 0xffffffff, kQueasy = 0xc8f0b4ff;
constexpr Rgb kFurLight = hex(0xfff0dc);
constexpr Rgb kBlush = hex(0xf7a1a8);

Canvas picture(int w, int h, void (*draw)(cairo_t*, double, double)) {
    Canvas c(w, h);
    draw(c.cr(), w, h);
    return c;
}

void draw_body(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h * 0.55, w / 2 - 4, h * 0.45 - 4);
    paint_soft(cr, palette::fur, 4);
    ellipse(cr, w / 2, h * 0.62, w * 0.32, h * 0.32);
    paint_soft(cr, kFurLight, 0);
    for (double x : {0.3, 0.7}) {
        ellipse(cr, w * x, h - 14, 34, 13);
        paint_soft(cr, kBlush, 3);
    }
}

void draw_head(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4);
    paint_soft(cr, palette::fur, 4);
    ellipse(cr, w / 2, h * 0.68, w * 0.3, h * 0.26);
    paint_soft(cr, kFurLight, 0);
    ellipse(cr, w / 2, h * 0.58, 12, 8);
    paint_soft(cr, palette::berry, 2);
}

void draw_ear(cairo_t* cr, double w, double h) {
    circle(cr, w / 2, h / 2, w / 2 - 3);
    paint_soft(cr, palette::fur, 3);
    circle(cr, w / 2, h / 2 + 4, w / 2 - 14);
    paint_soft(cr, kBlush, 0);
}

void draw_eye_white(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
    paint_soft(cr, palette::white, 3);
}

void draw_pupil(cairo_t* cr, double w, double h) {
    circle(cr, w / 2, h / 2, w / 2 - 1);
    paint_flat(cr, palette::ink);
    circle(cr, w * 0.36, h * 0.34, w * 0.16);
    paint_flat(cr, palette::white);
}

// An eyelid: a disc of fur over the eye, with the path the caller adds
// stroked in ink.
void fur_disc(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
    paint_flat(cr, palette::fur);
}

void ink_stroke(cairo_t* cr, double width) {
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void draw_lid(cairo_t* cr, double w, double h) {
    fur_disc(cr, w, h);
    cairo_move_to(cr, 6, h * 0.55);
    cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.7, h * 0.7, w - 6, h * 0.55);
    ink_stroke(cr, 4);
}

// Eyes shut in a smile: two happy arches over the fur.
void draw_happy(cairo_t* cr, double w, double h) {
    fur_disc(cr, w, h);
    cairo_move_to(cr, 8, h * 0.62);
    cairo_curve_to(cr, w * 0.3, h * 0.25, w * 0.7, h * 0.25, w - 8, h * 0.62);
    ink_stroke(cr, 5);
}

// Eyes screwed up: "yuck".
void draw_squint(cairo_t* cr, double w, double h) {
    fur_disc(cr, w, h);
    cairo_move_to(cr, 10, h * 0.3);
    cairo_line_to(cr, w - 10, h * 0.5);
    cairo_line_to(cr, 10, h * 0.7);
    ink_stroke(cr, 5);
}

void draw_cheek(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
    paint_soft(cr, palette::fur, 0);
    ellipse(cr, w / 2, h / 2, w * 0.3, h * 0.22);
    set_colour(cr, kBlush, 0.8);
    cairo_fill(cr);
}

void mouth_line(cairo_t* cr) {
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void draw_smile(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 8, h * 0.3);
    cairo_curve_to(cr, w * 0.25, h * 0.8, w * 0.45, h * 0.7, w / 2, h * 0.35);
    cairo_curve_to(cr, w * 0.55, h * 0.7, w * 0.75, h * 0.8, w - 8, h * 0.3);
    mouth_line(cr);
}

void draw_open_mouth(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w * 0.26, h * 0.4);
    paint_flat(cr, shade(palette::berry, -0.4), 3);
    ellipse(cr, w / 2, h * 0.7, w * 0.16, h * 0.14);
    paint_flat(cr, palette::coral);
}

void draw_chew(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.25, h * 0.45);
    cairo_curve_to(cr, w * 0.4, h * 0.65, w * 0.6, h * 0.65, w * 0.75, h * 0.45);
    mouth_line(cr);
}

void draw_yuck(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 8, h * 0.45);
    for (int i = 1; i <= 4; ++i) cairo_line_to(cr, 8 + i * (w - 16) / 4, h * (i % 2 ? 0.3 : 0.45));
    mouth_line(cr);
    ellipse(cr, w * 0.6, h * 0.66, w * 0.12, h * 0.22);
    paint_flat(cr, palette::coral, 2);
}

void draw_paw(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
    paint_soft(cr, kFurLight, 3);
    for (double x : {0.3, 0.5, 0.7}) {
        circle(cr, w * x, h * 0.28, 4);
        paint_flat(cr, kBlush);
    }
}

spine::Skeleton build() {
    spine::Skeleton s;
    s.add_bone({"root", "", 0, 0, 0, 0});
    s.add_bone({"body", "root", 100, -240, 90, 200});
    // On the body bone (turned upwards) x runs up and y runs left.
    s.add_bone({"head", "body", 280, 0, -90, 120});
    s.add_bone({"paw_l", "body", 190, 62, 0, 0});
    s.add_bone({"paw_r", "body", 190, -62, 0, 0});
    s.add_bone({"food", "body", 222, 0, -90, 0});
    s.add_bone({"ear_l", "head", -100, 92, 0, 0});
    s.add_bone({"ear_r", "head", 100, 92, 0, 0});
    s.add_bone({"cheek_l", "head", -92, -34, 0, 0});
    s.add_bone({"cheek_r", "head", 92, -34, 0, 0});
    s.add_bone({"mouth", "head", 0, -40, 0, 0});
    s.add_bone({"socket_l", "head", -52 + kPupilRestY, 22 - kPupilRestX, 90, 0});
    s.add_bone({"socket_r", "head", 52 + kPupilRestY, 22 - kPupilRestX, 90, 0});
    s.add_bone({"hamster36", "socket_l", kPupilRestX, kPupilRestY, 0, 0});
    s.add_bone({"hamster39", "socket_r", kPupilRestX, kPupilRestY, 0, 0});

    s.add_slot("ear_l", "ear_l", {"ear_l", picture(84, 84, draw_ear), 0, 0, 0});
    s.add_slot("ear_r", "ear_r", {"ear_r", picture(84, 84, draw_ear), 0, 0, 0});
    s.add_slot("body", "body", {"body", picture(330, 300, draw_body), 140, 0, -90});
    s.add_slot("head", "head", {"head", picture(290, 236, draw_head), 0, 0, 0});
    s.add_slot("cheek_l", "cheek_l", {"cheek_l", picture(80, 70, draw_cheek), 0, 0, 0});
    s.add_slot("cheek_r", "cheek_r", {"cheek_r", picture(80, 70, draw_cheek), 0, 0, 0});
    s.add_slot("mouth", "mouth", {"smile", picture(64, 34, draw_smile), 0, 0, 0});
    s.add_attachment("mouth", {"mouth_open", picture(64, 44, draw_open_mouth), 0, -4, 0});
    s.add_attachment("mouth", {"chew", picture(64, 34, draw_chew), 0, 0, 0});
    s.add_attachment("mouth", {"yuck", picture(64, 40, draw_yuck), 0, -4, 0});
    for (const char* side : {"_l", "_r"}) {
        const std::string socket = std::string("socket") + side;
        s.add_slot("eye" + std::string(side), socket,
                   {"eye" + std::string(side), picture(54, 62, draw_eye_white), kPupilRestX, kPupilRestY, -90});
    }
    s.add_slot("pupil_l", "hamster36", {"pupil_l", picture(28, 28, draw_pupil), 0, 0, -90});
    s.add_slot("pupil_r", "hamster39", {"pupil_r", picture(28, 28, draw_pupil), 0, 0, -90});
    for (const char* side : {"_l", "_r"}) {
        const std::string lid = std::string("lid") + side, socket = std::string("socket") + side;
        s.add_slot(lid, socket, {lid, picture(58, 66, draw_lid), kPupilRestX, kPupilRestY, -90}, false);
        s.add_attachment(lid,
                         {"happy" + std::string(side), picture(58, 66, draw_happy), kPupilRestX, kPupilRestY, -90});
        s.add_attachment(lid,
                         {"squint" + std::string(side), picture(58, 66, draw_squint), kPupilRestX, kPupilRestY, -90});
    }
    s.add_slot("food", "food", {"food_0", food_picture(0, 84), 0, 0, 0}, false);
    for (int food = 1; food < kitchen::kFoodCount; ++food)
        s.add_attachment("food", {"food_" + std::to_string(food), food_picture(food, 84), 0, 0, 0});
    s.add_slot("paw_l", "paw_l", {"paw_l", picture(56, 46, draw_paw), 0, 0, -90});
    s.add_slot("paw_r", "paw_r", {"paw_r", picture(56, 46, draw_paw), 0, 0, -90});
    return s;
}

// Both eyelids shut for a moment: a blink at `at`.
void blink(spine::Animation& a, double at) {
    for (const char* lid : {"lid_l", "lid_r"}) {
        auto& keys = a.slots[lid].attachment;
        if (keys.empty()) keys.push_back({0, std::nullopt});
        keys.push_back({at, std::string(lid)});
        keys.push_back({at + 0.13, std::nullopt});
    }
}

void eyes(spine::Animation& a, double at, const char* look) {
    for (const char* side : {"_l", "_r"}) {
        auto& keys = a.slots[std::string("lid") + side].attachment;
        if (keys.empty()) keys.push_back({0, std::nullopt});
        keys.push_back({at, look ? std::optional<std::string>(std::string(look) + side) : std::nullopt});
    }
}

// Breathing: the body (and the head on it) swells a little.
void breathe(spine::Animation& a, double length, double depth) {
    a.bones["body"].scale = {{0, 1, 1}, {length / 2, 1 + depth * 0.4, 1 + depth}, {length, 1, 1}};
}

void paws_up(spine::Animation& a, double at, double until) {
    for (const char* paw : {"paw_l", "paw_r"}) a.bones[paw].translate = {{0, 0, 0}, {at, 24, 0}, {until, 24, 0}};
}

void idle_animations(spine::Skeleton& s) {
    spine::Animation& idle = s.animation("ham_idle_0");
    breathe(idle, 3.0, 0.035);
    blink(idle, 2.1);
    idle.bones["ear_l"].rotate = {{0, 0}, {1.5, 6}, {3.0, 0}};
    idle.bones["ear_r"].rotate = {{0, 0}, {1.5, -6}, {3.0, 0}};

    spine::Animation& react = s.animation("ham_idle_1");
    react.bones["body"].translate = {{0, 0, 0}, {0.25, 0, 36}, {0.5, 0, 0}, {0.7, 0, 14}, {0.9, 0, 0}, {1.2, 0, 0}};
    react.bones["body"].scale = {{0, 1, 1},         {0.1, 0.92, 1.06}, {0.25, 1.05, 0.96},
                                 {0.5, 0.94, 1.05}, {0.7, 1, 1},       {1.2, 1, 1}};
    eyes(react, 0.15, "happy");
    eyes(react, 1.0, nullptr);
    react.slots["mouth"].attachment = {{0, "smile"}, {0.15, "mouth_open"}, {1.0, "smile"}};

    spine::Animation& notice = s.animation("ham_idle_2");
    notice.bones["head"].rotate = {{0, 0}, {0.3, 8}, {0.8, 4}};
    notice.bones["ear_l"].scale = {{0, 1, 1}, {0.2, 1.2, 1.2}, {0.8, 1.1, 1.1}};
    notice.bones["ear_r"].scale = {{0, 1, 1}, {0.2, 1.2, 1.2}, {0.8, 1.1, 1.1}};
    notice.slots["mouth"].attachment = {{0, "smile"}, {0.25, "mouth_open"}};
    paws_up(notice, 0.4, 0.8);
    blink(notice, 0.05);

    spine::Animation& wait = s.animation("ham_idle_3");
    breathe(wait, 2.0, 0.025);
    wait.bones["head"].rotate = {{0, 4}, {1.0, -3}, {2.0, 4}};
    wait.bones["ear_l"].scale = {{0, 1.1, 1.1}, {2.0, 1.1, 1.1}};
    wait.bones["ear_r"].scale = {{0, 1.1, 1.1}, {2.0, 1.1, 1.1}};
    wait.slots["mouth"].attachment = {{0, "mouth_open"}};
    for (const char* paw : {"paw_l", "paw_r"}) wait.bones[paw].translate = {{0, 24, 0}, {1.0, 30, 0}, {2.0, 24, 0}};
}

// One meal: the food in the paws goes to the mouth bite by bite, the cheeks
// fill up, and then the verdict shows on the face. The number of bites and
// their pace differ from food to food.
void eating_animation(spine::Skeleton& s, int food) {
    spine::Animation& a = s.animation("ham_" + std::to_string(food));
    const kitchen::Taste taste = kitchen::kFoods.at(std::size_t(food)).taste;
    const int bites = 3 + food % 3;
    const double chew_end = 1.7, bite = chew_end / bites;
    a.slots["food"].attachment = {{0, "food_" + std::to_string(food)}, {chew_end, std::nullopt}};
    a.bones["food"].scale = {{0, 1, 1}};
    a.slots["mouth"].attachment = {{0, "mouth_open"}};
    a.bones["head"].rotate = {{0, 0}};
    a.bones["head"].translate = {{0, 0, 0}};
    for (int i = 0; i < bites; ++i) {
        const double t = i * bite;
        const double before = 1.0 - double(i) / bites, left = std::max(1.0 - double(i + 1) / bites, 0.05);
        a.slots["mouth"].attachment.push_back({t + bite * 0.35, "chew"});
        a.slots["mouth"].attachment.push_back({t + bite * 0.85, "mouth_open"});
        // On the body's bone x runs up: the head nods down at every bite.
        a.bones["food"].scale.push_back({t + bite * 0.3, before, before, Ease::linear});
        a.bones["food"].scale.push_back({t + bite * 0.35, left, left});
        a.bones["head"].translate.push_back({t + bite * 0.5, -8, 0});
        a.bones["head"].translate.push_back({t + bite, 0, 0});
        a.bones["head"].rotate.push_back({t + bite * 0.5, (i % 2 ? 3.0 : -3.0)});
    }
    a.bones["head"].rotate.push_back({chew_end, 0});
    paws_up(a, 0.1, chew_end);
    a.bones["paw_l"].translate.push_back({chew_end + 0.3, 0, 0});
    a.bones["paw_r"].translate.push_back({chew_end + 0.3, 0, 0});
    for (const char* cheek : {"cheek_l", "cheek_r"})
        a.bones[cheek].scale = {{0, 1, 1},
                                {chew_end * 0.8, 1.4, 1.3},
                                {chew_end + 0.3, 1.45, 1.35},
                                {kEatSeconds - 0.3, 1, 1},
                                {kEatSeconds, 1, 1}};

    // The verdict, shown as the hamster says it.
    const double v = chew_end + 0.15;
    if (taste == kitchen::Taste::tasty) {
        eyes(a, v, "happy");
        a.slots["mouth"].attachment.push_back({v, "smile"});
        a.bones["body"].translate = {{0, 0, 0},       {v, 0, 0},         {v + 0.25, 0, 30},
                                     {v + 0.5, 0, 0}, {v + 0.75, 0, 14}, {kEatSeconds, 0, 0}};
        a.bones["head"].rotate.push_back({v + 0.4, 6});
        a.bones["head"].rotate.push_back({kEatSeconds, 0});
    } else {
        eyes(a, v, "squint");
        a.slots["mouth"].attachment.push_back({v, "yuck"});
        // A shiver from head to toe.
        for (int i = 0; i < 6; ++i)
            a.bones["head"].rotate.push_back({v + 0.1 + i * 0.12, i % 2 ? 5.0 : -5.0, 0, Ease::linear});
        a.bones["head"].rotate.push_back({kEatSeconds, 0});
        if (taste == kitchen::Taste::spoiled)
            a.slots["head"].rgba = {
                {0, kWhite}, {v, kWhite}, {v + 0.3, kQueasy}, {kEatSeconds - 0.2, kQueasy}, {kEatSeconds, kWhite}};
    }
    eyes(a, kEatSeconds - 0.05, nullptr);
    a.slots["mouth"].attachment.push_back({kEatSeconds - 0.05, "smile"});
    a.bones["head"].translate.push_back({kEatSeconds, 0, 0});
}

}  // namespace

spine::Skeleton eating_hamster() {
    spine::Skeleton s = build();
    idle_animations(s);
    for (int food = 0; food < kitchen::kFoodCount; ++food) eating_animation(s, food);
    s.settle(s.animation_names());
    return s;
}

}  // namespace assetgen::art
