// The garage's 29 piece skeletons, each painted where it stands in the room:
// the room itself, then furniture that opens with the item inside showing,
// the sack that only puffs, and the loose things that go to the hamster and
// come back. Every piece but the room takes touches where it is drawn: round
// each of its pictures, as they move and show while it opens.
#include <cmath>

#include "tools/assetgen/art/drawer_inside.h"
#include "tools/assetgen/art/furniture_motion.h"
#include "tools/assetgen/rooms/garage/garage.h"
#include "tools/assetgen/rooms/garage/garage_items.h"

namespace assetgen::art {

namespace {

using garage::Look;
using garage::PieceLook;

PieceAnimations plain(int piece) { return {piece, false}; }

// A negative result means the piece holds nothing. The index is not checked here; garage_piece has
// already taken the piece number through at() on the looks table.
int item_of(int piece) { return game::garage::pieces[std::size_t(piece)].item; }

// ---- pictures, painted in room units ----

void card(cairo_t* cr, double left, double top, double right, double bottom, Rgb colour) {
    rounded_rect(cr, left, top, right - left, bottom - top, 4);
    paint_soft(cr, mix(colour, palette::cream, 0.3), 2.5);
}

void tape(cairo_t* cr, const RoomRect& r) {
    rounded_rect(cr, r.cx() - r.width() * 0.09, r.top + 2, r.width() * 0.18, r.height() * 0.45, 2);
    set_colour(cr, palette::honey, 0.7);
    cairo_fill(cr);
}

void cavity(cairo_t* cr, const RoomRect& r, Rgb colour) {
    rounded_rect(cr, r.left, r.top, r.width(), r.height(), 5);
    paint_soft(cr, shade(colour, -0.55), 2);
    rounded_rect(cr, r.left + 4, r.top + 4, r.width() - 8, r.height() * 0.25, 3);
    set_colour(cr, palette::ink, 0.25);
    cairo_fill(cr);
}

void knob(cairo_t* cr, double x, double y, double radius) {
    circle(cr, x, y, radius);
    paint_soft(cr, palette::honey, 1.5);
}

// ---- the recipes ----

RoomPiece new_piece(int piece) {
    return RoomPiece(kRoomCentreX, garage::origin_y(piece), piece != game::garage::background_piece);
}

// The item, on its own bone, hidden until the piece opens; it rises by `rise`
// as it opens. `angle` turns it (a broom stands on its handle in its box).
void item_inside(RoomPiece& p, int piece, double x, double y, double size, double rise, double angle = 0) {
    const int item = item_of(piece);
    if (item < 0) return;
    p.bone("item", "root", x, y);
    const RoomRect area{x - size / 2, y - size / 2, x + size / 2, y + size / 2};
    p.picture(
        "item", "item", area, [=](cairo_t* cr) { garage::paint_item(cr, item, x, y, size, angle); }, false);
    p.show_when_open(plain(piece), "item");
    animate(p.skeleton(), plain(piece), {"item", Channel::translate, 0, 0, 0, rise});
}

void closet(RoomPiece& p, int piece, const PieceLook& look) {
    const RoomRect& r = look.rect;
    // Its inside shows only while the door is open (no need to draw it behind a shut door).
    p.picture(
        "inside", "root", r,
        [r, look](cairo_t* cr) {
            cavity(cr, r, look.colour);
            for (double y : {r.top + r.height() * 0.52, r.top + r.height() * 0.82}) {
                rounded_rect(cr, r.left + 3, y, r.width() - 6, 6, 2);
                paint_soft(cr, palette::wood, 1);
            }
        },
        false);
    p.show_when_open(plain(piece), "inside");
    if (item_of(piece) >= 0)
        item_inside(p, piece, r.cx(), garage::hint_point(item_of(piece)).second, std::min(r.width() * 0.7, 90.0), 0);
    p.bone("door", "root", r.left, r.cy());
    p.picture("door", "door", r, [r, look](cairo_t* cr) {
        rounded_rect(cr, r.left, r.top, r.width(), r.height(), 6);
        paint_soft(cr, look.colour, 3);
        for (const double y : {r.top + 12, r.cy() + 6}) {
            rounded_rect(cr, r.left + 10, y, r.width() - 20, r.height() / 2 - 20, 5);
            set_colour(cr, shade(look.colour, -0.2));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        knob(cr, r.right - 12, r.cy(), 5);
    });
    animate(p.skeleton(), plain(piece), {"door", Channel::scale, 1, 1, 0.14, 1.02});
}

// Cardboard boxes: two flaps on top fold up and out; the item pops up out of the box.
void box(RoomPiece& p, int piece, const PieceLook& look, bool tall) {
    const RoomRect& r = look.rect;
    const double flap_h = std::min(r.height() * 0.5, 36.0);
    if (item_of(piece) >= 0) {
        // A tall box holds its item upside down, its head showing over the rim when open.
        const double size = tall ? r.height() * 0.7 : r.height() * 0.9;
        // In an ordinary box 100 high the size is 90, the centre starts 37.8 below the rim and
        // rises 40.5, ending 2.7 above it. About half the item then shows, and the front added
        // next hides the rest.
        item_inside(p, piece, r.cx(), r.top + size * 0.42, size, size * 0.45, tall ? M_PI : 0);
    }
    p.picture("front", "root", r, [r, look](cairo_t* cr) {
        card(cr, r.left, r.top, r.right, r.bottom, look.colour);
        tape(cr, r);
        cairo_move_to(cr, r.left + 8, r.bottom - 14);
        cairo_line_to(cr, r.left + 26, r.bottom - 14);
        set_colour(cr, palette::wood_dark, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    // Each flap is hinged at its own upper corner and reaches to the middle, so the two are mirror
    // images and need opposite turns.
    for (const bool right : {false, true}) {
        const std::string bone = right ? "flap_r" : "flap_l";
        const double hinge_x = right ? r.right : r.left;
        p.bone(bone, "root", hinge_x, r.top);
        const RoomRect flap{right ? r.cx() : r.left, r.top - flap_h, right ? r.right : r.cx(), r.top};
        p.picture(bone, bone, flap, [flap, look](cairo_t* cr) {
            card(cr, flap.left + 1, flap.top, flap.right - 1, flap.bottom + 2, shade(look.colour, 0.12));
        });
        animate(p.skeleton(), plain(piece), {bone, Channel::scale, 1, 0.12, 1, 1});
        // Anticlockwise on the left and clockwise on the right, which lifts the inner ends up and
        // away from each other.
        animate(p.skeleton(), plain(piece), {bone, Channel::rotate, 0, 0, right ? -28.0 : 28.0, 0});
    }
}

// Wooden crates on the floor: the lid lifts at one end; the item pops up.
void crate(RoomPiece& p, int piece, const PieceLook& look) {
    const RoomRect& r = look.rect;
    // In a crate 60 high the item is 57 in size, starts with its centre 14 below the top and rises
    // 18, to 4 above it.
    if (item_of(piece) >= 0) item_inside(p, piece, r.cx(), r.top + 14, r.height() * 0.95, r.height() * 0.3);
    p.picture("front", "root", r, [r, look](cairo_t* cr) {
        rounded_rect(cr, r.left, r.top + 6, r.width(), r.height() - 6, 4);
        paint_soft(cr, look.colour, 3);
        // Cuts the front into three boards. On 60 units of front the lines fall 20 and 40 down;
        // stopping 4 short of the bottom keeps a third line off the edge, even after rounding.
        for (double y = r.top + 6 + (r.height() - 6) / 3; y < r.bottom - 4; y += (r.height() - 6) / 3) {
            cairo_move_to(cr, r.left + 3, y);
            cairo_line_to(cr, r.right - 3, y);
        }
        cairo_move_to(cr, r.left + 8, r.bottom - 6);
        cairo_line_to(cr, r.right - 8, r.top + 12);
        set_colour(cr, palette::wood_dark);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
    p.bone("lid", "root", r.left, r.top + 4);
    const RoomRect lid{r.left - 4, r.top - 6, r.right + 4, r.top + 10};
    p.picture("lid", "lid", lid, [lid, look](cairo_t* cr) {
        rounded_rect(cr, lid.left, lid.top, lid.width(), lid.height(), 4);
        paint_soft(cr, shade(look.colour, 0.1), 2.5);
    });
    animate(p.skeleton(), plain(piece), {"lid", Channel::rotate, 0, 0, 38, 0});
    animate(p.skeleton(), plain(piece), {"lid", Channel::translate, 0, 0, -6, 10});
}

// Drawers slide out towards the child: the front comes down and a little
// nearer, and above it the drawer's inside shows, with its item sitting in it.
void drawer(RoomPiece& p, int piece, const PieceLook& look) {
    const RoomRect& r = look.rect;
    p.picture(
        "tray", "root", r,
        [r, look](cairo_t* cr) {
            paint_drawer_inside(cr, r.left, r.top, r.width(), r.height(), mix(look.colour, palette::wood, 0.5));
        },
        false);
    p.show_when_open(plain(piece), "tray");
    item_inside(p, piece, r.cx(), r.top + r.height() * 0.42, std::min(r.height() * 1.05, r.width() * 0.62),
                r.height() * 0.3);
    p.bone("front", "root", r.cx(), r.bottom);
    p.picture("front", "front", r, [r, look](cairo_t* cr) {
        rounded_rect(cr, r.left, r.top, r.width(), r.height(), 5);
        paint_soft(cr, look.colour, 2.5);
        rounded_rect(cr, r.cx() - 16, r.cy() - 4, 32, 8, 4);
        paint_soft(cr, palette::wood_dark, 1.5);
    });
    animate(p.skeleton(), plain(piece), {"front", Channel::translate, 0, 0, 0, -r.height() * 0.55});
    animate(p.skeleton(), plain(piece), {"front", Channel::scale, 1, 1, 1.05, 1.05});
}

// Makes no item picture, so opening a pail moves just its lid.
void pail(RoomPiece& p, int piece, const PieceLook& look) {
    const RoomRect& r = look.rect;
    const bool springs = piece == game::garage::spring_pail;
    p.picture("body", "root", r, [r, look](cairo_t* cr) {
        cairo_arc(cr, r.cx(), r.top + 12, r.width() * 0.42, M_PI, 2 * M_PI);
        set_colour(cr, palette::stone);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, r.left + 3, r.top + 12);
        cairo_line_to(cr, r.right - 3, r.top + 12);
        cairo_line_to(cr, r.right - 10, r.bottom);
        cairo_line_to(cr, r.left + 10, r.bottom);
        cairo_close_path(cr);
        paint_soft(cr, look.colour, 3);
        for (double y : {r.top + 22, r.bottom - 12}) {
            cairo_move_to(cr, r.left + 6, y);
            cairo_line_to(cr, r.right - 6, y);
        }
        set_colour(cr, shade(look.colour, -0.2));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    // The hinge is at the right end, the reverse of the crate's, so the lid needs a negative turn
    // to raise its free left end.
    p.bone("lid", "root", r.right - 4, r.top + 12);
    const RoomRect lid{r.left, r.top + 4, r.right, r.top + 18};
    p.picture("lid", "lid", lid, [lid, look](cairo_t* cr) {
        ellipse(cr, lid.cx(), lid.cy() + 2, lid.width() / 2, 6);
        paint_soft(cr, shade(look.colour, 0.15), 2.5);
        rounded_rect(cr, lid.cx() - 7, lid.top, 14, 7, 3);
        paint_soft(cr, palette::stone, 1.5);
    });
    animate(p.skeleton(), plain(piece), {"lid", Channel::rotate, 0, 0, -34, 0, springs});
    animate(p.skeleton(), plain(piece), {"lid", Channel::translate, 0, 0, 0, 16, springs});
}

// The hatch high in the wall: its door falls open towards the viewer on its lower edge.
void hatch(RoomPiece& p, int piece, const PieceLook& look) {
    const RoomRect& r = look.rect;
    p.picture(
        "inside", "root", r,
        [r](cairo_t* cr) {
            cavity(cr, r, palette::wood);
            rounded_rect(cr, r.left + 4, r.bottom - 16, r.width() - 8, 8, 2);
            paint_soft(cr, palette::wood, 1);
        },
        false);
    p.show_when_open(plain(piece), "inside");
    const auto [x, y] = garage::hint_point(item_of(piece));
    item_inside(p, piece, x, y, r.height() * 0.85, 0);
    p.bone("door", "root", r.cx(), r.bottom);
    p.picture("door", "door", r, [r, look](cairo_t* cr) {
        rounded_rect(cr, r.left, r.top, r.width(), r.height(), 5);
        paint_soft(cr, look.colour, 3);
        for (double x = r.left + r.width() / 4; x < r.right - 4; x += r.width() / 4) {
            cairo_move_to(cr, x, r.top + 4);
            cairo_line_to(cr, x, r.bottom - 4);
        }
        set_colour(cr, shade(look.colour, -0.25));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        knob(cr, r.cx(), r.top + 12, 5);
    });
    animate(p.skeleton(), plain(piece), {"door", Channel::scale, 1, 1, 1, -0.7});
    // A tap that does not open it yet rattles it.
    p.skeleton().animation("rattle").bones["door"].rotate = {{0, 0}, {0.06, 3}, {0.13, -3}, {0.2, 2}, {0.28, 0}};
}

// The satchel on its hook: its flap lifts and the item inside shows.
void satchel(RoomPiece& p, int piece, const PieceLook& look) {
    const RoomRect& r = look.rect;
    const double mouth = r.top + 26;
    p.picture("bag", "root", r, [r, look, mouth](cairo_t* cr) {
        cairo_move_to(cr, r.left + 14, mouth);
        cairo_line_to(cr, r.cx(), r.top);
        cairo_line_to(cr, r.right - 14, mouth);
        set_colour(cr, shade(look.colour, -0.3));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        rounded_rect(cr, r.left, mouth, r.width(), r.bottom - mouth, 18);
        paint_soft(cr, look.colour, 3);
        rounded_rect(cr, r.left + 8, mouth + 2, r.width() - 16, 14, 6);
        paint_flat(cr, shade(look.colour, -0.5));
    });
    item_inside(p, piece, garage::hint_point(item_of(piece)).first, mouth + 38, 78, 8);
    p.bone("flap", "root", r.cx(), mouth);
    const RoomRect flap{r.left + 2, mouth, r.right - 2, mouth + 62};
    p.picture("flap", "flap", flap, [flap, look](cairo_t* cr) {
        cairo_move_to(cr, flap.left, flap.top);
        cairo_line_to(cr, flap.right, flap.top);
        cairo_line_to(cr, flap.right, flap.bottom - 20);
        cairo_curve_to(cr, flap.right, flap.bottom, flap.left, flap.bottom, flap.left, flap.bottom - 20);
        cairo_close_path(cr);
        paint_soft(cr, shade(look.colour, 0.12), 3);
        knob(cr, flap.cx(), flap.bottom - 12, 6);
    });
    animate(p.skeleton(), plain(piece), {"flap", Channel::scale, 1, 1, 1, -0.5});
}

// The sack on its hook sways; a tap makes it puff open and fall back.
void sack(RoomPiece& p, const PieceLook& look) {
    const RoomRect& r = look.rect;
    p.bone("sack", "root", r.cx(), r.top);
    p.picture("sack", "sack", r, [r, look](cairo_t* cr) {
        // In a sack 100 high the body runs from 26 to 98, the neck drawn next ends at 28 and the
        // tie covers 24 to 31, hiding the join.
        ellipse(cr, r.cx(), r.top + r.height() * 0.62, r.width() / 2 - 2, r.height() * 0.38 - 2);
        paint_soft(cr, look.colour, 3);
        cairo_move_to(cr, r.cx() - 10, r.top + r.height() * 0.28);
        cairo_line_to(cr, r.cx(), r.top + 4);
        cairo_line_to(cr, r.cx() + 10, r.top + r.height() * 0.28);
        cairo_close_path(cr);
        paint_soft(cr, look.colour, 2.5);
        rounded_rect(cr, r.cx() - 13, r.top + r.height() * 0.24, 26, 7, 3);
        paint_flat(cr, palette::wood_dark);
    });
    spine::Animation& idle = p.skeleton().animation("idle");
    idle.bones["sack"].rotate = {{0, 0}, {1.0, 3}, {2.0, 0}, {3.0, -3}, {4.0, 0}};
    // Holds the size at 1 throughout. Both animations key turn and scale, so neither depends on
    // the pose the other leaves behind.
    idle.bones["sack"].scale = {{0, 1, 1}, {4.0, 1, 1}};
    spine::Animation& open = p.skeleton().animation("open");
    open.bones["sack"].rotate = {{0, 0}, {0.7, 0}};
    open.bones["sack"].scale = {{0, 1, 1}, {0.15, 1.14, 0.88}, {0.32, 0.92, 1.08}, {0.5, 1.04, 0.97}, {0.7, 1, 1}};
}

// A loose thing on the floor or the shelf: it breathes a little to be noticed,
// shrinks away when the hamster takes it and pops back when it is done.
void loose(RoomPiece& p, int piece, const PieceLook& look) {
    const RoomRect& r = look.rect;
    const int item = item_of(piece);
    p.picture("shadow", "root", RoomRect{r.left, r.bottom - 14, r.right, r.bottom + 6},
              [r](cairo_t* cr) { soft_shadow(cr, r.cx(), r.bottom - 4, r.width() * 0.45, 8, 0.35); });
    p.bone("item", "root", r.cx(), r.cy());
    const double size = std::max(r.width(), r.height());
    const RoomRect area{r.cx() - size / 2, r.cy() - size / 2, r.cx() + size / 2, r.cy() + size / 2};
    p.picture("item", "item", area,
              [area, item](cairo_t* cr) { garage::paint_item(cr, item, area.cx(), area.cy(), area.width()); });
    spine::Skeleton& s = p.skeleton();
    s.animation("idle").bones["item"].scale = {{0, 1, 1}, {1.0, 1.05, 1.05}, {2.0, 1, 1}};
    s.animation("hide").bones["item"].scale = {{0, 1, 1}, {0.12, 1.12, 1.12}, {0.36, 0.01, 0.01}};
    s.animation("show").bones["item"].scale = {{0, 0.01, 0.01}, {0.3, 1.12, 1.12}, {0.45, 1, 1}};
    for (const char* name : {"idle", "hide", "show"}) s.animation(name).slots["shadow"].rgba = {{0, 0xffffffff}};
    s.animation("hide").slots["shadow"].rgba.push_back({0.36, 0xffffff00});
    s.animation("show").slots["shadow"].rgba = {{0, 0xffffff00}, {0.3, 0xffffffff}};
}

// The walls are plain: a coarse picture serves them and keeps the skeleton
// quick to load; what has detail is painted in pictures of its own on top.
void room(RoomPiece& p, const PieceLook& look) {
    p.picture("walls", "root", look.rect, paint_garage_walls, true, 2);
    p.picture("door", "root", {420, 78, 608, 446}, paint_garage_door);
    p.picture("tap", "root", {-70, 185, 95, 340}, paint_garage_tap);
    p.picture("hatch_frame", "root", {95, 3, 225, 93}, paint_garage_hatch_frame);
    p.picture("furniture", "root", {566, 156, 998, 448}, paint_garage_furniture);
    // Two equal keys change nothing on screen and give the room an animation one second long.
    p.skeleton().animation("close_idle").slots["walls"].rgba = {{0, 0xffffffff}, {1.0, 0xffffffff}};
}

}  // namespace

spine::Skeleton garage_piece(int piece) {
    const PieceLook& look = garage::kLooks.at(std::size_t(piece));
    RoomPiece p = new_piece(piece);
    switch (look.look) {
        case Look::room: room(p, look); break;
        case Look::closet: closet(p, piece, look); break;
        case Look::tall_box: box(p, piece, look, true); break;
        case Look::box: box(p, piece, look, false); break;
        case Look::crate: crate(p, piece, look); break;
        case Look::drawer: drawer(p, piece, look); break;
        case Look::pail: pail(p, piece, look); break;
        case Look::hatch: hatch(p, piece, look); break;
        case Look::satchel: satchel(p, piece, look); break;
        case Look::sack: sack(p, look); break;
        case Look::loose: loose(p, piece, look); break;
    }
    return std::move(p.skeleton());
}

}  // namespace assetgen::art
