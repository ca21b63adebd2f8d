#include "tools/assetgen/rooms/kitchen/kitchen_pieces.h"

#include <cmath>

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
    cairo_t* cr = c.cr();
    rounded_rect(cr, 1.5, 1.5, w - 3, h * 0.5, 3);
    paint_soft(cr, palette::wood_dark, 2);
    rounded_rect(cr, 5, 4, w - 10, h * 0.5 - 5, 2);
    paint_flat(cr, shade(palette::wood_dark, -0.35));
    return c;
}

// Pots, the pan, the kettle and the bin: a body below and a lid on top.
Canvas vessel_body_picture(int w, int h, Look look) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double top = h * 0.3;
    switch (look) {
        case Look::pan:
            rounded_rect(cr, w * 0.62, h * 0.6, w * 0.38 - 2, h * 0.14, 3);
            paint_soft(cr, palette::wood_dark, 1.5);
            rounded_rect(cr, 2, h * 0.5, w * 0.64, h * 0.48 - 2, h * 0.2);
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
            break;
        case Look::bin:
            cairo_move_to(cr, w * 0.08, top);
            cairo_line_to(cr, w * 0.92, top);
            cairo_line_to(cr, w * 0.84, h - 2);
            cairo_line_to(cr, w * 0.16, h - 2);
            cairo_close_path(cr);
            paint_soft(cr, palette::teal, 2.5);
            for (double x : {0.35, 0.5, 0.65}) {
                cairo_move_to(cr, w * x, top + 8);
                cairo_line_to(cr, w * x, h - 8);
            }
            set_colour(cr, shade(palette::teal, -0.2));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        default:  // a pot with two ears
            for (double x : {2.0, w - 12.0}) {
                rounded_rect(cr, x, top + h * 0.08, 10, h * 0.12, 3);
                paint_soft(cr, palette::stone, 1.5);
            }
            rounded_rect(cr, w * 0.14, top, w * 0.72, h * 0.7 - 2, h * 0.16);
            paint_soft(cr, palette::coral, 2.5);
            cairo_move_to(cr, w * 0.2, h * 0.55);
            cairo_line_to(cr, w * 0.8, h * 0.55);
            set_colour(cr, palette::white, 0.6);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
    }
    return c;
}

Canvas lid_picture(int w, int h, Look look) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double span = look == Look::pan ? w * 0.64 : look == Look::kettle ? w * 0.5 : w * 0.84;
    const double x0 = look == Look::pan ? 2 : look == Look::kettle ? w * 0.28 : (w - span) / 2;
    cairo_move_to(cr, x0, h - 2);
    cairo_curve_to(cr, x0, h * 0.3, x0 + span, h * 0.3, x0 + span, h - 2);
    cairo_close_path(cr);
    paint_soft(cr, look == Look::bin ? shade(palette::teal, 0.2) : palette::stone, 2);
    rounded_rect(cr, x0 + span / 2 - h * 0.14, h * 0.14, h * 0.28, h * 0.3, h * 0.1);
    paint_soft(cr, palette::wood_dark, 1.5);
    return c;
}

Canvas box_base_picture(int w, int h, bool rim_only) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const Rgb card = mix(palette::wood, palette::cream, 0.35);
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, 4);
    if (rim_only) {
        // Only the box's walls: the inside is seen through to what lies in it.
        rounded_rect(cr, w * 0.1, h * 0.22, w * 0.8, h * 0.62, 3);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    paint_soft(cr, card, 2.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (!rim_only) {
        rounded_rect(cr, w * 0.42, h * 0.1, w * 0.16, h * 0.8, 2);
        set_colour(cr, palette::honey, 0.6);
        cairo_fill(cr);
    }
    return c;
}

Canvas box_lid_picture(int w, int h, bool pizza) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const Rgb card = mix(palette::wood, palette::cream, pizza ? 0.5 : 0.2);
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, 4);
    paint_soft(cr, card, 2.5);
    if (pizza) {
        circle(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.3);
        paint_soft(cr, palette::coral, 2);
        circle(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.18);
        paint_flat(cr, palette::butter);
    }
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

// Oven doors fall open towards the viewer; drawers come out and show their inside.
void bottom_hinged(spine::Skeleton& s, int index, const Slot& slot, const Box& b) {
    s.add_bone({name(index), "root", b.cx, b.cy - b.h / 2, 0, 0});
    const bool drawer = slot.look == Look::drawer;
    if (drawer) {
        s.add_slot(name(index, "_inside"), name(index),
                   {name(index, "_inside"), drawer_inside_picture(b.pw, b.ph), 0, b.h / 2}, false);
        show_when_open(s, {index}, name(index, "_inside"));
    }
    Canvas front = drawer ? drawer_front_picture(b.pw, b.ph) : oven_door_picture(b.pw, b.ph);
    s.add_slot(name(index), name(index), {name(index), std::move(front), 0, b.h / 2});
    animate(s, {index}, {name(index), Channel::scale, 1, 1, drawer ? 1.03 : 1.0, drawer ? 0.62 : 0.12});
}

void lidded(spine::Skeleton& s, int index, const Slot& slot, const Box& b) {
    // The body stands on the bone at the bottom-left corner, so a kettle tips from there.
    s.add_bone({name(index), "root", b.cx - b.w / 2, b.cy - b.h / 2, 0, 0});
    s.add_bone({name(index, "_lid"), name(index), b.w / 2, b.h * 0.78, 0, 0});
    s.add_slot(name(index, "_body"), name(index),
               {name(index, "_body"), vessel_body_picture(b.pw, b.ph, slot.look), b.w / 2, b.h / 2});
    const int lid_h = int(b.h * 0.44);
    s.add_slot(name(index, "_lid"), name(index, "_lid"),
               {name(index, "_lid"), lid_picture(b.pw, lid_h, slot.look), 0, b.h * 0.22 - lid_h / 2.0});
    const bool kettle = slot.look == Look::kettle, bin = slot.look == Look::bin;
    animate(
        s, {index},
        {name(index, "_lid"), Channel::translate, 0, 0, bin ? -b.w * 0.1 : b.w * 0.12, b.h * (kettle ? 0.25 : 0.4)});
    animate(s, {index}, {name(index, "_lid"), Channel::rotate, 0, 0, bin ? 35.0 : -18.0, 0});
    if (kettle) animate(s, {index}, {name(index), Channel::rotate, 0, 0, 22, 0});
}

// Boxes and the pizza box: a base, and a lid hinged at the top edge that folds up and over.
void box(spine::Skeleton& s, int index, const Slot& slot, const Box& b) {
    const bool pizza = slot.look == Look::pizza_box;
    s.add_bone({name(index), "root", b.cx, b.cy, 0, 0});
    s.add_bone({name(index, "_lid"), name(index), 0, b.h / 2, 0, 0});
    s.add_slot(name(index, "_base"), name(index), {name(index, "_base"), box_base_picture(b.pw, b.ph, pizza), 0, 0});
    const int lid_h = pizza ? b.ph : int(b.h * 0.34);
    s.add_slot(name(index, "_lid"), name(index, "_lid"),
               {name(index, "_lid"), box_lid_picture(b.pw, lid_h, pizza), 0, -lid_h / 2.0});
    animate(s, {index}, {name(index, "_lid"), Channel::scale, 1, 1, 1, pizza ? -0.3 : -0.8});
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
        case Look::oven:
        case Look::drawer: bottom_hinged(skeleton, index, slot, b); break;
        case Look::pot:
        case Look::pan:
        case Look::kettle:
        case Look::bin: lidded(skeleton, index, slot, b); break;
        case Look::box:
        case Look::pizza_box: box(skeleton, index, slot, b); break;
        case Look::window: shutters(skeleton, index, b); break;
        case Look::flowerpot: flowerpot(skeleton, index, b); break;
    }
}

}  // namespace assetgen::art
