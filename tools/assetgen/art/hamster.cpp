#include "tools/assetgen/art/hamster.h"

#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

namespace {

// The sockets are shifted back by these values and the eye pictures forward by them, so the two
// cancel: with the quarter turn, the left eye lands at (-52, 22) on the head whatever the numbers
// are.
constexpr double kPupilRestX = 16.1, kPupilRestY = 13;  // the middles of the game's ranges
// With the body bone at (100, -240) under the root, the head comes to (100, 40), and the mouth, 40
// below it, to (100, 0).
constexpr double kHeadOnBody = 280;                     // the head's place along the body bone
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
    // Canvas y runs down, so control points at 0.7 make the closed lid sag, while those at 0.25 in
    // draw_happy make it arch.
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

// Eyes screwed up for "yuck", both pointing at the nose: "> <".
void squint(cairo_t* cr, double w, double h, double outer, double inner) {
    fur_disc(cr, w, h);
    cairo_move_to(cr, outer, h * 0.3);
    cairo_line_to(cr, inner, h * 0.5);
    cairo_line_to(cr, outer, h * 0.7);
    ink_stroke(cr, 5);
}
void draw_squint_l(cairo_t* cr, double w, double h) { squint(cr, w, h, 10, w - 10); }
void draw_squint_r(cairo_t* cr, double w, double h) { squint(cr, w, h, w - 10, 10); }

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
    // Odd steps go up and even ones come back down: at 64 x 40 the line runs through x 8, 20, 32,
    // 44 and 56 at heights 18, 12, 18, 12 and 18.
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

}  // namespace

spine::Skeleton hamster_skeleton(HamsterOutfit outfit, const HamsterStance& stance) {
    spine::Skeleton s;
    s.add_bone({"root", "", stance.x, stance.y, 0, 0, stance.scale});
    s.add_bone({"body", "root", 100, -240, 90, 200});
    // On the body bone (turned upwards) x runs up and y runs left.
    s.add_bone({"head", "body", kHeadOnBody, 0, -90, 120});
    s.add_bone({"paw_l", "body", 190, 62, 0, 0});
    s.add_bone({"paw_r", "body", 190, -62, 0, 0});
    s.add_bone({outfit.held, "body", 222, 0, -90, 0});
    s.add_bone({"ear_l", "head", -100, 92, 0, 0});
    s.add_bone({"ear_r", "head", 100, 92, 0, 0});
    s.add_bone({"cheek_l", "head", -92, -34, 0, 0});
    s.add_bone({"cheek_r", "head", 92, -34, 0, 0});
    s.add_bone({"mouth", "head", 0, -40, 0, 0});
    s.add_bone({"socket_l", "head", -52 + kPupilRestY, 22 - kPupilRestX, 90, 0});
    s.add_bone({"socket_r", "head", 52 + kPupilRestY, 22 - kPupilRestX, 90, 0});
    s.add_bone({"hamster36", "socket_l", kPupilRestX, kPupilRestY, 0, 0});
    s.add_bone({"hamster39", "socket_r", kPupilRestX, kPupilRestY, 0, 0});

    if (!outfit.behind.empty()) s.add_bone({"backdrop", "root", 100, -240, 0, 0});
    for (spine::Region& thing : outfit.behind) {
        const std::string name = thing.name;
        s.add_slot(name, "backdrop", std::move(thing), false);
    }
    s.add_slot("ear_l", "ear_l", {"ear_l", picture(84, 84, draw_ear), 0, 0, 0});
    s.add_slot("ear_r", "ear_r", {"ear_r", picture(84, 84, draw_ear), 0, 0, 0});
    s.add_slot("body", "body", {"body", picture(330, 300, draw_body), 140, 0, -90});
    for (spine::Region& wear : outfit.body_wear) {
        const std::string name = wear.name;
        s.add_slot(name, "body", std::move(wear));
    }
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
        const auto draw_squint = side == std::string("_l") ? draw_squint_l : draw_squint_r;
        s.add_slot(lid, socket, {lid, picture(58, 66, draw_lid), kPupilRestX, kPupilRestY, -90}, false);
        s.add_attachment(lid,
                         {"happy" + std::string(side), picture(58, 66, draw_happy), kPupilRestX, kPupilRestY, -90});
        s.add_attachment(lid,
                         {"squint" + std::string(side), picture(58, 66, draw_squint), kPupilRestX, kPupilRestY, -90});
    }
    for (spine::Region& wear : outfit.head_wear) {
        const std::string name = wear.name;
        s.add_slot(name, "head", std::move(wear));
    }
    for (std::size_t i = 0; i < outfit.held_items.size(); ++i) {
        if (i == 0)
            s.add_slot(outfit.held, outfit.held, std::move(outfit.held_items[i]), false);
        else
            s.add_attachment(outfit.held, std::move(outfit.held_items[i]));
    }
    s.add_slot("paw_l", "paw_l", {"paw_l", picture(56, 46, draw_paw), 0, 0, -90});
    s.add_slot("paw_r", "paw_r", {"paw_r", picture(56, 46, draw_paw), 0, 0, -90});
    return s;
}

double stretch_to_origin(const HamsterStance& stance) { return 1 - stance.y / (kHeadOnBody * stance.scale); }

// Both eyelids shut for a moment: a blink at `at`.
void blink(spine::Animation& a, double at) {
    for (const char* lid : {"lid_l", "lid_r"}) {
        auto& keys = a.slots[lid].attachment;
        // An unused timeline starts with an empty key, so the eyes are open until the first blink.
        // Keys are appended unsorted, so `at` must not lie before the last key already there: a
        // blink at 1.0 leaves none at 0, the lid at 1.0 and none again at 1.13.
        if (keys.empty()) keys.push_back({0, std::nullopt});
        keys.push_back({at, std::string(lid)});
        keys.push_back({at + 0.13, std::nullopt});
    }
}

void eyes(spine::Animation& a, double at, const char* look) {
    for (const char* side : {"_l", "_r"}) {
        auto& keys = a.slots[std::string("lid") + side].attachment;
        if (keys.empty()) keys.push_back({0, std::nullopt});
        // The look plus the side must name a picture in the lid's slot: "happy" gives "happy_l"
        // and "happy_r". It stays until a later key, so a call with null is needed to open the
        // eyes again.
        keys.push_back({at, look ? std::optional<std::string>(std::string(look) + side) : std::nullopt});
    }
}

// Breathing: the body (and the head on it) swells a little.
void breathe(spine::Animation& a, double length, double depth) {
    // The bone's x runs up the body, so a depth of 0.05 makes it 1.02 times as tall and 1.05 times
    // as wide halfway through. It starts and ends at 1, so it can loop.
    a.bones["body"].scale = {{0, 1, 1}, {length / 2, 1 + depth * 0.4, 1 + depth}, {length, 1, 1}};
}

void paws_up(spine::Animation& a, double at, double until) {
    // Moves the paws 24 up along the body and holds them there; no key brings them down, so a
    // caller that wants that must append one after `until`.
    for (const char* paw : {"paw_l", "paw_r"}) a.bones[paw].translate = {{0, 0, 0}, {at, 24, 0}, {until, 24, 0}};
}

void add_yawn(spine::Skeleton& s) {
    constexpr double kYawn = 2.4;
    spine::Animation& a = s.animation("yawn");
    a.slots["mouth"].attachment = {{0, "smile"}, {0.3, "mouth_open"}, {1.8, "smile"}};
    a.slots["lid_l"].attachment = {{0, std::nullopt}, {0.35, "lid_l"}, {1.9, std::nullopt}};
    a.slots["lid_r"].attachment = {{0, std::nullopt}, {0.35, "lid_r"}, {1.9, std::nullopt}};
    a.bones["head"].rotate = {{0, 0}, {0.5, 9}, {1.5, 7}, {2.1, 0}, {kYawn, 0}};
    a.bones["body"].scale = {{0, 1, 1}, {0.6, 1.06, 0.97}, {1.5, 1.06, 0.97}, {2.1, 1, 1}, {kYawn, 1, 1}};
    for (const char* paw : {"paw_l", "paw_r"})
        a.bones[paw].translate = {{0, 0, 0}, {0.5, 36, 0}, {1.5, 36, 0}, {2.1, 0, 0}, {kYawn, 0, 0}};
}

// Draws one part of the face into the box at (x, y) of size w x h.
void part(cairo_t* cr, double x, double y, double w, double h, void (*draw)(cairo_t*, double, double)) {
    // Restoring undoes the translation and also the pen settings a drawing leaves behind, such as
    // the round line cap of mouth_line.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    draw(cr, w, h);
    cairo_restore(cr);
}

Canvas hamster_icon(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    // Drawn on a grid of 512 whatever the size, so every size is the same picture.
    cairo_scale(cr, size / 512.0, size / 512.0);
    rounded_rect(cr, 16, 16, 480, 480, 110);
    paint_soft(cr, palette::sky_pale, 8);
    // The ears go first, so the head covers their lower part; the face then builds up over the
    // head.
    part(cr, 88, 96, 150, 150, draw_ear);
    part(cr, 274, 96, 150, 150, draw_ear);
    part(cr, 56, 150, 400, 326, draw_head);
    part(cr, 98, 318, 112, 96, draw_cheek);
    part(cr, 302, 318, 112, 96, draw_cheek);
    for (double x : {172.0, 290.0}) {
        part(cr, x, 226, 62, 72, draw_eye_white);
        part(cr, x + 14, 244, 36, 36, draw_pupil);
    }
    part(cr, 210, 352, 92, 46, draw_smile);
    return c;
}

}  // namespace assetgen::art
