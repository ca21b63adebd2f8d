#include "tools/assetgen/rooms/kitchen/kitchen_pieces.h"

#include <cmath>

#include "tools/assetgen/art/drawer_inside.h"
#include "tools/assetgen/art/furniture_motion.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"

namespace assetgen::art {

namespace {

using kitchen::Look;
using kitchen::Slot;

// A piece's rectangle in Spine's coordinates (y up), and its picture size,
// rounded down so that the picture never pokes out of the rectangle.
struct Box {
    double cx, cy, w, h;
    int pw, ph;
};

Box box_of(const Slot& s) {
    const double w = s.right - s.left, h = s.bottom - s.top;
    return {(s.left + s.right) / 2, -(s.top + s.bottom) / 2, w, h, int(w), int(h)};
}

// ---- the pictures, each filling a w x h picture ----

void knob(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    paint_soft(cr, palette::honey, 1.5);
}

Canvas door_picture(int w, int h, Look look, bool hinge_right) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const bool fridge = look == Look::fridge;
    const Rgb face = fridge ? palette::sky_pale : palette::cream;
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, std::min(w, h) * 0.12);
    paint_soft(cr, face, 3);
    const double handle_x = hinge_right ? w * 0.16 : w * 0.84;
    if (fridge) {
        rounded_rect(cr, handle_x - 3, h * 0.2, 6, h * 0.45, 3);
        paint_soft(cr, palette::stone, 1.5);
        // A child's drawing stuck to the fridge.
        rounded_rect(cr, w * 0.32, h * 0.22, w * 0.3, h * 0.3, 2);
        paint_flat(cr, palette::white, 1);
        circle(cr, w * 0.47, h * 0.33, std::min(w, h) * 0.06);
        paint_flat(cr, palette::butter);
        circle(cr, w * 0.47, h * 0.23, 3);
        paint_flat(cr, palette::coral);
    } else {
        rounded_rect(cr, w * 0.16, h * 0.1, w * 0.68, h * 0.8, std::min(w, h) * 0.1);
        set_colour(cr, shade(face, -0.12));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        knob(cr, handle_x, h * 0.5, std::max(2.5, std::min(w, h) * 0.06));
    }
    return c;
}

Canvas oven_door_picture(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, std::min(w, h) * 0.12);
    paint_soft(cr, palette::stone, 3);
    rounded_rect(cr, w * 0.14, h * 0.34, w * 0.72, h * 0.5, std::min(w, h) * 0.08);
    paint_soft(cr, shade(palette::ink, 0.2), 2);
    cairo_move_to(cr, w * 0.22, h * 0.46);
    cairo_line_to(cr, w * 0.32, h * 0.4);
    set_colour(cr, palette::white, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    rounded_rect(cr, w * 0.2, h * 0.1, w * 0.6, std::max(4.0, h * 0.1), 3);
    paint_soft(cr, shade(palette::stone, 0.3), 1.5);
    return c;
}

Canvas drawer_front_picture(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, std::min(w, h) * 0.2);
    paint_soft(cr, palette::wood, 2.5);
    rounded_rect(cr, w * 0.38, h * 0.4, w * 0.24, std::max(3.0, h * 0.18), 2);
    paint_soft(cr, palette::honey, 1.5);
    return c;
}

Canvas drawer_inside_picture(int w, int h) {
    Canvas c(w, h);
    paint_drawer_inside(c.cr(), 0, 0, w, h, mix(palette::wood, palette::cream, 0.45));
    return c;
}

// Pots, the pan, the kettle and the bin: a body and, but for the kettle, a
// lid. The top of the body (its rim) lies where the food that the vessel
// holds will show, so that the food is seen in it.
double rim_of(Look look) {
    switch (look) {
        case Look::pan: return 0.34;
        case Look::kettle: return 0.3;
        case Look::bin: return 0.16;
        default: return 0.2;  // a pot
    }
}

Canvas vessel_body_picture(int w, int h, Look look) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double top = h * rim_of(look);
    switch (look) {
        case Look::pan:
            rounded_rect(cr, w * 0.62, top + h * 0.08, w * 0.38 - 2, h * 0.14, 3);
            paint_soft(cr, palette::wood_dark, 1.5);
            rounded_rect(cr, 2, top, w * 0.64, h * 0.34, h * 0.16);
            paint_soft(cr, shade(palette::ink, 0.25), 2);
            break;
        case Look::kettle:
            cairo_move_to(cr, w * 0.24, h * 0.6);
            cairo_line_to(cr, 2, h * 0.3);
            cairo_line_to(cr, w * 0.08, h * 0.28);
            cairo_line_to(cr, w * 0.3, h * 0.5);
            paint_soft(cr, palette::teal, 2);
            rounded_rect(cr, w * 0.22, top, w * 0.62, h * 0.7 - 2, h * 0.25);
            paint_soft(cr, palette::teal, 2.5);
            cairo_arc(cr, w * 0.84, h * 0.62, h * 0.2, -M_PI / 2, M_PI / 2);
            set_colour(cr, shade(palette::teal, -0.3));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // Its lid stays on: the kettle tips to pour.
            cairo_move_to(cr, w * 0.3, top + 2);
            cairo_curve_to(cr, w * 0.32, h * 0.08, w * 0.74, h * 0.08, w * 0.76, top + 2);
            cairo_close_path(cr);
            paint_soft(cr, palette::stone, 2);
            circle(cr, w * 0.53, h * 0.1, h * 0.08);
            paint_soft(cr, palette::wood_dark, 1.5);
            break;
        case Look::bin:
            cairo_move_to(cr, w * 0.08, top);
            cairo_line_to(cr, w * 0.92, top);
            cairo_line_to(cr, w * 0.84, h - 2);
            cairo_line_to(cr, w * 0.16, h - 2);
            cairo_close_path(cr);
            paint_soft(cr, palette::teal, 2.5);
            for (double x : {0.35, 0.5, 0.65}) {
                cairo_move_to(cr, w * x, top + 10);
                cairo_line_to(cr, w * x, h - 8);
            }
            set_colour(cr, shade(palette::teal, -0.2));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        default:  // a pot with two ears
            for (double x : {2.0, w - 12.0}) {
                rounded_rect(cr, x, top + h * 0.1, 10, h * 0.12, 3);
                paint_soft(cr, palette::stone, 1.5);
            }
            rounded_rect(cr, w * 0.14, top, w * 0.72, h - top - 2, h * 0.16);
            paint_soft(cr, palette::coral, 2.5);
            cairo_move_to(cr, w * 0.2, top + (h - top) * 0.4);
            cairo_line_to(cr, w * 0.8, top + (h - top) * 0.4);
            set_colour(cr, palette::white, 0.6);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
    }
    return c;
}

// Across the vessel's rim: how far from its left edge, and how wide, as shares of the piece's width.
std::pair<double, double> rim_span(Look look) {
    switch (look) {
        case Look::pan: return {0.0, 0.64};
        case Look::bin: return {0.08, 0.84};
        default: return {0.14, 0.72};
    }
}

// The dark opening of a vessel whose lid is off, an oval across its rim.
Canvas opening_picture(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 1.5);
    paint_soft(cr, shade(palette::ink, 0.15), 2);
    return c;
}

// A lid tipped back on its hinge behind the rim: its underside, upright.
Canvas lid_back_picture(int w, int h, Look look) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const Rgb face = look == Look::bin ? shade(palette::teal, 0.2) : palette::stone;
    ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2);
    paint_soft(cr, shade(face, -0.12), 2);
    ellipse(cr, w / 2.0, h / 2.0, w * 0.32, h * 0.3);
    paint_flat(cr, shade(face, 0.12));
    return c;
}

// A lid as wide as the rim, seen from the front: a low dome with a knob.
Canvas lid_picture(int w, int h, Look look) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 2, h - 2);
    cairo_curve_to(cr, 2, h * 0.25, w - 2, h * 0.25, w - 2, h - 2);
    cairo_close_path(cr);
    paint_soft(cr, look == Look::bin ? shade(palette::teal, 0.2) : palette::stone, 2);
    rounded_rect(cr, w / 2.0 - h * 0.16, h * 0.08, h * 0.32, h * 0.32, h * 0.12);
    paint_soft(cr, palette::wood_dark, 1.5);
    return c;
}

constexpr double kFlapShare = 0.26;  // of a box's height: its closed flaps along the top

Rgb card_colour(double light) { return mix(palette::wood, palette::cream, light); }

// A cardboard box from the front, its tape down the middle; the pizza box
// has walls only, so that the pizza lying in it shows when its lid is up.
Canvas box_base_picture(int w, int h, bool pizza) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, 4);
    if (pizza) {
        rounded_rect(cr, w * 0.1, h * 0.22, w * 0.8, h * 0.62, 3);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    paint_soft(cr, card_colour(0.35), 2.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (!pizza) {
        rounded_rect(cr, w * 0.42, h * kFlapShare, w * 0.16, h * (0.9 - kFlapShare), 2);
        set_colour(cr, palette::honey, 0.6);
        cairo_fill(cr);
    }
    return c;
}

// A plain piece of card: a box's top flap, or, in shadow, the open box's far wall.
Canvas card_picture(int w, int h, Rgb colour) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, 3);
    paint_soft(cr, colour, 2);
    return c;
}

Canvas pizza_lid_picture(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, 4);
    paint_soft(cr, card_colour(0.5), 2.5);
    circle(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.3);
    paint_soft(cr, palette::coral, 2);
    circle(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.18);
    paint_flat(cr, palette::butter);
    return c;
}

Canvas shutter_picture(int w, int h, bool right) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, 6);
    paint_soft(cr, palette::mint, 3);
    for (double y = h * 0.12; y < h * 0.9; y += 12) {
        cairo_move_to(cr, w * 0.15, y);
        cairo_line_to(cr, w * 0.85, y + 4);
    }
    set_colour(cr, shade(palette::mint, -0.25));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    knob(cr, right ? w * 0.1 : w * 0.9, h * 0.5, 4);
    return c;
}

Canvas flowerpot_picture(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    for (int i = -2; i <= 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h * 0.55);
        cairo_rotate(cr, i * 0.45);
        ellipse(cr, 0, -h * 0.26, w * 0.09, h * 0.26);
        cairo_restore(cr);
        paint_soft(cr, i % 2 ? palette::leaf : palette::grass, 1.5);
    }
    cairo_move_to(cr, w * 0.22, h * 0.5);
    cairo_line_to(cr, w * 0.78, h * 0.5);
    cairo_line_to(cr, w * 0.7, h - 2);
    cairo_line_to(cr, w * 0.3, h - 2);
    cairo_close_path(cr);
    paint_soft(cr, palette::apricot, 2.5);
    rounded_rect(cr, w * 0.18, h * 0.46, w * 0.64, h * 0.12, 3);
    paint_soft(cr, shade(palette::apricot, -0.1), 2);
    return c;
}

// ---- the recipes: which pictures hang on which bones, and how they move ----

std::string name(int index, const char* part = "") { return "piece_" + std::to_string(index) + part; }

void hinged_door(spine::Skeleton& s, int index, const Slot& slot, const Box& b) {
    const double hinge = slot.hinge_right ? b.w / 2 : -b.w / 2;
    s.add_bone({name(index), "root", b.cx + hinge, b.cy, 0, 0});
    s.add_slot(name(index), name(index),
               {name(index), door_picture(b.pw, b.ph, slot.look, slot.hinge_right), -hinge, 0, 0});
    animate(s, {index}, {name(index), Channel::scale, 1, 1, 0.14, 1.02});
}

// Oven doors fall open towards the viewer.
void oven_door(spine::Skeleton& s, int index, const Box& b) {
    s.add_bone({name(index), "root", b.cx, b.cy - b.h / 2, 0, 0});
    s.add_slot(name(index), name(index), {name(index), oven_door_picture(b.pw, b.ph), 0, b.h / 2});
    animate(s, {index}, {name(index), Channel::scale, 1, 1, 1.0, 0.12});
}

// A drawer slides out towards the viewer: its front comes down and a little
// nearer, and above it the drawer's inside shows.
void drawer(spine::Skeleton& s, int index, const Box& b) {
    s.add_bone({name(index), "root", b.cx, b.cy, 0, 0});
    s.add_slot(name(index, "_inside"), name(index), {name(index, "_inside"), drawer_inside_picture(b.pw, b.ph), 0, 0},
               false);
    show_when_open(s, {index}, name(index, "_inside"));
    s.add_bone({name(index, "_front"), name(index), 0, 0, 0, 0});
    s.add_slot(name(index, "_front"), name(index, "_front"),
               {name(index, "_front"), drawer_front_picture(b.pw, b.ph), 0, 0});
    animate(s, {index}, {name(index, "_front"), Channel::translate, 0, 0, 0, -b.h * 0.65});
    animate(s, {index}, {name(index, "_front"), Channel::scale, 1, 1, 1.05, 1.05});
}

// A vessel's lid tips back on a hinge behind the rim: the open vessel shows
// the lid's underside standing up behind it and its dark opening across the
// rim. The kettle keeps its lid and tips over to pour.
void lidded(spine::Skeleton& s, int index, const Slot& slot, const Box& b) {
    // The body stands on the bone at the bottom-left corner, so a kettle tips from there.
    s.add_bone({name(index), "root", b.cx - b.w / 2, b.cy - b.h / 2, 0, 0});
    if (slot.look == Look::kettle) {
        s.add_slot(name(index, "_body"), name(index),
                   {name(index, "_body"), vessel_body_picture(b.pw, b.ph, slot.look), b.w / 2, b.h / 2});
        animate(s, {index}, {name(index), Channel::rotate, 0, 0, 35, 0});
        return;
    }
    const double rim = b.h * (1 - rim_of(slot.look));  // above the bone
    const auto [from, width] = rim_span(slot.look);
    const double mid = b.w * (from + width / 2);
    const int lid_w = int(b.w * width);
    // Tipped back, the lid rises behind the rim; shut, it sits lower, out of sight.
    const int back_h = int(std::min(lid_w * 0.5, rim - 2));
    s.add_bone({name(index, "_lid_back"), name(index), mid, rim - back_h, 0, 0});
    s.add_slot(name(index, "_lid_back"), name(index, "_lid_back"),
               {name(index, "_lid_back"), lid_back_picture(int(lid_w * 0.92), back_h, slot.look), 0, back_h / 2.0},
               false);
    show_when_open(s, {index}, name(index, "_lid_back"));
    animate(s, {index}, {name(index, "_lid_back"), Channel::translate, 0, 0, 0, back_h - 3.0});
    s.add_slot(name(index, "_body"), name(index),
               {name(index, "_body"), vessel_body_picture(b.pw, b.ph, slot.look), b.w / 2, b.h / 2});
    const int opening_h = std::max(6, int(b.h * 0.16));
    s.add_slot(name(index, "_opening"), name(index),
               {name(index, "_opening"), opening_picture(lid_w, opening_h), mid, rim - opening_h / 2.0 + 1}, false);
    show_when_open(s, {index}, name(index, "_opening"));
    // Shut, the lid sits on the rim, as tall as the room above it so that it stays inside the piece.
    const int lid_h = int(b.h * rim_of(slot.look) + 2);
    s.add_slot(name(index, "_lid"), name(index),
               {name(index, "_lid"), lid_picture(lid_w, lid_h, slot.look), mid, rim - 3 + lid_h / 2.0});
    hide_when_open(s, {index}, name(index, "_lid"));
}

// A cardboard box opens its two top flaps: each folds up about its half of
// the top edge and leans outwards, and the dark inside shows between them.
void box(spine::Skeleton& s, int index, const Box& b) {
    s.add_bone({name(index), "root", b.cx, b.cy, 0, 0});
    s.add_slot(name(index, "_base"), name(index), {name(index, "_base"), box_base_picture(b.pw, b.ph, false), 0, 0});
    const int flap_h = std::max(6, int(b.h * kFlapShare));
    s.add_slot(
        name(index, "_inside"), name(index),
        {name(index, "_inside"), card_picture(b.pw, flap_h, shade(card_colour(0.2), -0.45)), 0, b.h / 2 - flap_h / 2.0},
        false);
    show_when_open(s, {index}, name(index, "_inside"));
    for (const bool right : {false, true}) {
        const std::string flap = name(index, right ? "_flap_r" : "_flap_l");
        const double side = right ? 1 : -1;
        s.add_bone({flap, name(index), side * b.w / 2, b.h / 2, 0, 0});
        s.add_slot(flap, flap,
                   {flap, card_picture(b.pw / 2, flap_h, card_colour(0.2)), -side * b.pw / 4.0, -flap_h / 2.0});
        // Folded up about the top edge (a flip of its height), leaning outwards.
        animate(s, {index}, {flap, Channel::scale, 1, 1, 1, -1.6});
        animate(s, {index}, {flap, Channel::rotate, 0, 0, side * 18, 0});
    }
}

// The pizza box's lid is hinged at its back edge and folds up and over.
void pizza_box(spine::Skeleton& s, int index, const Box& b) {
    s.add_bone({name(index), "root", b.cx, b.cy, 0, 0});
    s.add_bone({name(index, "_lid"), name(index), 0, b.h / 2 - 1.5, 0, 0});
    s.add_slot(name(index, "_base"), name(index), {name(index, "_base"), box_base_picture(b.pw, b.ph, true), 0, 0});
    const int lid_h = b.ph - 3;
    s.add_slot(name(index, "_lid"), name(index, "_lid"),
               {name(index, "_lid"), pizza_lid_picture(b.pw, lid_h), 0, -lid_h / 2.0});
    animate(s, {index}, {name(index, "_lid"), Channel::scale, 1, 1, 1, -0.3});
}

void shutters(spine::Skeleton& s, int index, const Box& b) {
    for (bool right : {false, true}) {
        const std::string part = name(index, right ? "_right" : "_left");
        const double edge = right ? b.w / 2 : -b.w / 2;
        s.add_bone({part, "root", b.cx + edge, b.cy, 0, 0});
        s.add_slot(part, part, {part, shutter_picture(b.pw / 2, b.ph, right), -edge / 2, 0});
        animate(s, {index}, {part, Channel::scale, 1, 1, 0.12, 1.0});
    }
}

void flowerpot(spine::Skeleton& s, int index, const Box& b) {
    s.add_bone({name(index), "root", b.cx, b.cy - b.h / 2, 0, 0});
    s.add_slot(name(index), name(index), {name(index), flowerpot_picture(b.pw, b.ph), 0, b.h / 2});
    animate(s, {index}, {name(index), Channel::rotate, 0, 0, 10, 0, true});
}

}  // namespace

void add_kitchen_piece(spine::Skeleton& skeleton, int index) {
    const Slot& slot = kitchen::kSlots.at(std::size_t(index));
    const Box b = box_of(slot);
    switch (slot.look) {
        case Look::fridge:
        case Look::cupboard: hinged_door(skeleton, index, slot, b); break;
        case Look::oven: oven_door(skeleton, index, b); break;
        case Look::drawer: drawer(skeleton, index, b); break;
        case Look::pot:
        case Look::pan:
        case Look::kettle:
        case Look::bin: lidded(skeleton, index, slot, b); break;
        case Look::box: box(skeleton, index, b); break;
        case Look::pizza_box: pizza_box(skeleton, index, b); break;
        case Look::window: shutters(skeleton, index, b); break;
        case Look::flowerpot: flowerpot(skeleton, index, b); break;
    }
}

}  // namespace assetgen::art
