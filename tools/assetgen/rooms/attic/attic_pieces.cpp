// The attic's pieces. Boxes fold their flaps open and their item rises out of
// them; drawers slide out towards the child showing the tray inside; the
// cabinet, the cupboard and the safe swing their doors open on their hinges;
// the nest's straw flies apart; the poster rolls up from the wall's hole
// behind it; the round window opens its shutters; the cuckoo clock's pendulum
// swings, and it flies into the hamster's paws and back. Where a piece holds
// an item, the item's picture is cut into the table's slots, so that the game
// can hide it while the finger carries it.
#include "tools/assetgen/rooms/attic/attic_pieces.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/assetgen/art/furniture_motion.h"
#include "tools/assetgen/art/room_pieces.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/rooms/attic/attic_background.h"
#include "tools/assetgen/rooms/attic/attic_things.h"

namespace assetgen::attic {

namespace {

using art::Channel;
using art::Motion;
using art::RoomPiece;

constexpr Rgb kCardboard = hex(0xdcab6b);
constexpr Rgb kSafe = hex(0x6f8aa3);
constexpr Rgb kParchment = hex(0xf6e2b3);
// Shared by the art::animate and show_when_open calls below, so the boxes, drawers, doors, nest
// and poster all open with the same settings. The clock keys its own animations and does not use
// it.
const art::PieceAnimations kPlain{0, false};

// Moves all four edges outwards by `by`; a negative value moves them inwards. Grown by -2, a
// rectangle 40 wide becomes 36 wide around the same centre.
RoomRect grown(const RoomRect& r, double by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// The item inside piece `n`, drawn a little inside its box, as it lies there and as the finger carries it.
void paint_item(cairo_t* cr, int n) { paint_thing(cr, game::attic::piece(n).item, grown(piece_art(n).item, -2)); }

// The item of piece `n` cut into its slots, top to bottom, on `bone`.
void add_item(RoomPiece& piece, int n, const std::string& bone) {
    // The slots come from the game's own table, which is how the names here and in the game stay
    // the same. With no slots in the table the loop adds nothing.
    const auto slots = game::attic::get_item_slot_attic(n);
    const RoomRect r = piece_art(n).item;
    // Whole numbers at the top and bottom, with the cuts rounded as well, keep the band edges off
    // fractions of a pixel, where a seam could show across the item.
    const double top = std::floor(r.top), bottom = std::ceil(r.bottom);
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A band's bottom is worked out by the same formula as the next band's top, so the bands
        // neither overlap nor leave a gap. From 100 to 151 with two slots, the cut at 125.5 rounds
        // to 126: the bands are 100 to 126 and 126 to 151. Each band is given the painter of the
        // whole item; only its rectangle differs.
        const double band_top = std::round(top + (bottom - top) * double(i) / double(count));
        const double band_bottom = std::round(top + (bottom - top) * double(i + 1) / double(count));
        piece.picture(slots[i], bone, {r.left, band_top, r.right, band_bottom},
                      [n](cairo_t* cr) { paint_item(cr, n); });
    }
}

void wood_grain(cairo_t* cr, const RoomRect& r, Rgb wood) {
    // Lines stand 9 apart, from 8 below the top to short of 4 above the bottom. A front 30 high
    // gets two, at 8 and 17; the next, at 26, is already on the limit. They gather in one path
    // that is stroked once after the loop.
    for (double y = r.top + 8; y < r.bottom - 4; y += 9) {
        cairo_move_to(cr, r.left + 5, y);
        cairo_curve_to(cr, r.cx() - 6, y + 2, r.cx() + 6, y - 2, r.right - 5, y);
    }
    set_colour(cr, shade(wood, -0.22), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void knob(cairo_t* cr, double x, double y, double r = 4) {
    circle(cr, x, y, r);
    paint_soft(cr, palette::honey, 1.5);
}

// ---- Boxes ----

void box_front(cairo_t* cr, int n) {
    // Sizes and places are shares of the body, so the drawing fits a box of any proportions. On a
    // body 50 high the tape ends at 21, the label runs from 29 to 41 and the arrow inside it from
    // 31 to 35. Odd and even piece numbers get different tints.
    const RoomRect b = piece_art(n).body;
    const Rgb c = mix(kCardboard, n % 2 ? palette::apricot : palette::cream, 0.15);
    rounded_rect(cr, b.left, b.top, b.width(), b.height(), 4);
    paint_soft(cr, c, 2.5);
    rounded_rect(cr, b.cx() - b.width() * 0.08, b.top, b.width() * 0.16, b.height() * 0.42, 1);  // the tape
    set_colour(cr, shade(c, 0.35), 0.9);
    cairo_fill(cr);
    rounded_rect(cr, b.left + b.width() * 0.2, b.top + b.height() * 0.58, b.width() * 0.6, b.height() * 0.24, 3);
    paint_flat(cr, palette::white, 1.5);  // a label, with a little arrow "this way up"
    cairo_move_to(cr, b.cx(), b.top + b.height() * 0.62);
    cairo_line_to(cr, b.cx() + b.width() * 0.07, b.top + b.height() * 0.7);
    cairo_line_to(cr, b.cx() - b.width() * 0.07, b.top + b.height() * 0.7);
    cairo_close_path(cr);
    paint_flat(cr, palette::coral);
}

RoomRect flap_rect(int n, bool left) {
    // The two flaps split the box's top edge at its middle and stand on it, reaching
    // flap_height(n) above the body. lifted_box_picture takes its margin from the same height.
    const RoomRect b = piece_art(n).body;
    const double h = flap_height(n);
    return left ? RoomRect{b.left, b.top - h, b.cx(), b.top} : RoomRect{b.cx(), b.top - h, b.right, b.top};
}

void flap(cairo_t* cr, int n, bool left) {
    // The outer bottom corner stays exactly on the box's corner, where box_piece puts the flap's
    // bone, so the flap stays attached as it turns. The left flap's inner top corner reaches 3
    // past the box's middle, which is why its picture's rectangle has to be grown by 3.
    const RoomRect f = flap_rect(n, left);
    const double lean = left ? 3 : -3;
    cairo_move_to(cr, f.left + (left ? 0 : lean), f.bottom);
    cairo_line_to(cr, f.right - (left ? lean : 0), f.bottom);
    cairo_line_to(cr, f.right - (left ? -lean : 0) - (left ? 0 : 2), f.top + 1);
    cairo_line_to(cr, f.left + (left ? 2 : 0), f.top + 1);
    cairo_close_path(cr);
    paint_soft(cr, shade(kCardboard, -0.08), 2);
}

// Inside the box, seen when its front folds down.
void box_inside(cairo_t* cr, int n) {
    const RoomRect b = piece_art(n).body;
    rounded_rect(cr, b.left, b.top, b.width(), b.height(), 4);
    paint_soft(cr, shade(kCardboard, -0.3), 2.5);
    rounded_rect(cr, b.left + 4, b.top + 4, b.width() - 8, b.height() - 8, 3);
    paint_flat(cr, shade(kCardboard, -0.5));
}

spine::Skeleton box_piece(int n) {
    // Pictures are added from back to front: the inside, the item, the front, then the flaps. The
    // closed front therefore covers the item, and moving add_item after it would show the item
    // through a closed box. Each bone stands on the line its picture turns or folds about: the
    // front's on the bottom edge, the flaps' on the top corners.
    const PieceArt& a = piece_art(n);
    RoomPiece piece;
    piece.bone("item", "root", a.item.cx(), a.item.cy());
    piece.bone("front", "root", a.body.cx(), a.body.bottom);
    piece.bone("flap_l", "root", a.body.left, a.body.top);
    piece.bone("flap_r", "root", a.body.right, a.body.top);
    piece.picture("inside", "root", grown(a.body, 2), [n](cairo_t* cr) { box_inside(cr, n); });
    add_item(piece, n, "item");
    piece.picture("front", "front", grown(a.body, 2), [n](cairo_t* cr) { box_front(cr, n); });
    for (bool left : {true, false})
        piece.picture(left ? "flap_l" : "flap_r", left ? "flap_l" : "flap_r", grown(flap_rect(n, left), 3),
                      [n, left](cairo_t* cr) { flap(cr, n, left); });
    // The touch area takes in the flaps as well as the body. It hangs on the root, so it keeps its
    // place and size while the front and the flaps move.
    piece.outline("hit", "root", {a.body.left, a.body.top - flap_height(n), a.body.right, a.body.bottom});
    spine::Skeleton& s = piece.skeleton();
    // The flaps fold up and the front folds down towards the child: the item shows inside.
    art::animate(s, kPlain, {"flap_l", Channel::rotate, 0, 0, 120, 0});
    // The two angles are opposite because the hinges are on opposite corners: each flap swings
    // outwards, away from the middle.
    art::animate(s, kPlain, {"flap_r", Channel::rotate, 0, 0, -120, 0});
    // The front's bone is on the bottom edge, so a negative height turns the picture over below
    // that edge. A front 50 high ends as a strip 11 high hanging under the box, which uncovers the
    // inside.
    art::animate(s, kPlain, {"front", Channel::scale, 1, 1, 1, -0.22});
    // Bones count y upwards while the pictures count it downwards, so a positive 4 lifts the item.
    art::animate(s, kPlain, {"item", Channel::translate, 0, 0, 0, 4});
    // `s` is a reference into the local piece, so a plain return would copy the skeleton; the move
    // hands it over instead. Nothing may use the piece afterwards. The other builders end the same
    // way.
    return std::move(s);
}

// ---- Drawers ----

RoomRect tray_rect(int n) {
    // A strip 14 high whose bottom is the front's top edge, so the tray seems to come out from
    // behind the front. It is 4 narrower on each side.
    const RoomRect f = piece_art(n).body;
    return {f.left + 4, f.top - 14, f.right - 4, f.top};
}

spine::Skeleton drawer_piece(int n) {
    const PieceArt& a = piece_art(n);
    const RoomRect f = a.body, tray = tray_rect(n);
    RoomPiece piece;
    // The bone sits on the line where the tray meets the front, so that scaling the tray stretches
    // it away from the front and never leaves a gap between them.
    piece.bone("tray", "root", f.cx(), f.top);
    piece.bone("front", "root", f.cx(), f.cy());
    piece.picture("tray", "tray", grown(tray, 2), [tray](cairo_t* cr) {
        rounded_rect(cr, tray.left, tray.top, tray.width(), tray.height(), 3);
        paint_soft(cr, palette::wood, 2);
        rounded_rect(cr, tray.left + 4, tray.top + 3, tray.width() - 8, tray.height() - 4, 2);
        paint_flat(cr, shade(palette::wood_dark, -0.2));
    });
    // A drawer whose item rectangle has no width is empty and gets no item slots. Otherwise the
    // item hangs on the tray's bone, and is flattened and unfolded along with it.
    if (a.item.width() > 0) add_item(piece, n, "tray");
    piece.picture("front", "front", grown(f, 2), [f](cairo_t* cr) {
        rounded_rect(cr, f.left, f.top, f.width(), f.height(), 5);
        paint_soft(cr, palette::wood, 2.5);
        wood_grain(cr, f, palette::wood);
        rounded_rect(cr, f.cx() - 12, f.cy() - 3, 24, 6, 3);
        paint_soft(cr, palette::honey, 1.5);
    });
    // These two areas hang on the moving bones, not on the root: the first follows the front, and
    // the second grows with the tray, so it is next to nothing while the drawer is shut.
    piece.outline("hit", "front", f);
    piece.outline("hit_tray", "tray", tray);
    spine::Skeleton& s = piece.skeleton();
    // Closed, the tray is squeezed to 0.06 of its height: 14 becomes 0.84, less than one unit.
    // Open, it has its full height.
    art::animate(s, kPlain, {"tray", Channel::scale, 1, 0.06, 1, 1});
    art::animate(s, kPlain, {"front", Channel::translate, 0, 0, 0, -3});
    // Together with the step of 3 downwards, growing by 4% makes the front seem to come nearer to
    // the child.
    art::animate(s, kPlain, {"front", Channel::scale, 1, 1, 1.04, 1.04});
    return std::move(s);
}

// ---- Doors on hinges: the wall cabinet, the low cupboard, the safe ----

// A door of `r` hinged on its left or right edge, on its own bone, swinging open.
void door(RoomPiece& piece, const std::string& name, const RoomRect& r, bool hinge_left, const art::RoomPaint& paint) {
    // The bone is put on the hinged edge so that this edge stays still while the width changes.
    // The width goes from 1 through nothing to -0.3, turning the door over to the far side of its
    // hinge: a door 40 wide hinged on the left ends as a strip 12 wide to the left of the hinge.
    // Call this after add_item, so that the closed door covers the item.
    piece.bone(name, "root", hinge_left ? r.left : r.right, r.cy());
    piece.picture(name, name, grown(r, 2), paint);
    art::animate(piece.skeleton(), kPlain, {name, Channel::scale, 1, 1, -0.3, 1});
}

// `knob_left` must be the side away from the hinge, and nothing here checks it: a door added with
// `hinge_left` true needs `knob_left` false.
void panel_door(cairo_t* cr, const RoomRect& r, Rgb c, bool knob_left) {
    rounded_rect(cr, r.left, r.top, r.width(), r.height(), 5);
    paint_soft(cr, c, 2.5);
    rounded_rect(cr, r.left + 6, r.top + 6, r.width() - 12, r.height() - 12, 4);
    set_colour(cr, shade(c, -0.18));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    knob(cr, knob_left ? r.left + 10 : r.right - 10, r.cy());
}

void dark_inside(cairo_t* cr, const RoomRect& r, double shelf_y) {
    rounded_rect(cr, r.left, r.top, r.width(), r.height(), 4);
    paint_soft(cr, shade(palette::wood_dark, -0.35), 0);
    // `shelf_y` is a place in the picture, not a distance from the top of `r`. Zero or less means
    // no shelf, as the safe asks for.
    if (shelf_y > 0) {
        rounded_rect(cr, r.left, shelf_y, r.width(), 5, 2);
        paint_flat(cr, palette::wood);
    }
}

double shelf_y(const RoomRect& inside) { return inside.top + inside.height() * 0.74; }

// A piece with one door over its inside, where its item lies: the body
// painted by `body` around the door's rectangle, inset `inset` from the piece's.
spine::Skeleton one_door_piece(int n, double inset, bool hinge_left,
                               const std::function<void(cairo_t*, const RoomRect&, const RoomRect&)>& body,
                               const std::function<void(cairo_t*, const RoomRect&)>& door_look) {
    // `d` is both the opening and the door: the body painter gets it to darken the inside, and the
    // door is cut to the same rectangle, so closed it covers the opening exactly. The order of
    // body, item, door puts the item between the two.
    const PieceArt& a = piece_art(n);
    const RoomRect b = a.body, d{b.left + inset, b.top + inset, b.right - inset, b.bottom - inset};
    RoomPiece piece;
    piece.bone("item", "root", a.item.cx(), a.item.cy());
    // The margin of 8 is for what the body painters draw outside the piece: the cabinet's crown
    // rises 8 above it and sticks out 6 at each side, and the safe's feet reach 5 below. Anything
    // reaching further needs a larger margin.
    piece.picture("body", "root", grown(b, 8), [body, b, d](cairo_t* cr) { body(cr, b, d); });
    add_item(piece, n, "item");
    door(piece, "door", d, hinge_left, [door_look, d](cairo_t* cr) { door_look(cr, d); });
    piece.outline("hit", "root", b);
    return std::move(piece.skeleton());
}

// The wall cabinet: its door hinged on the right, the fan on its shelf.
spine::Skeleton cabinet_piece() {
    // Piece 8, with walls 3 thick. `hinge_left` is false, so panel_door below is told to put its
    // knob on the left.
    return one_door_piece(
        8, 3, false,
        [](cairo_t* cr, const RoomRect& b, const RoomRect& d) {
            rounded_rect(cr, b.left, b.top, b.width(), b.height(), 6);
            paint_soft(cr, palette::teal, 3);
            rounded_rect(cr, b.left - 6, b.top - 8, b.width() + 12, 10, 4);  // the crown on top
            paint_soft(cr, shade(palette::teal, -0.1), 2);
            dark_inside(cr, d, shelf_y(d));
        },
        [](cairo_t* cr, const RoomRect& d) { panel_door(cr, d, palette::mint, true); });
}

spine::Skeleton cupboard_piece() {
    constexpr int n = 9;
    // This piece calls no add_item: its book and cobweb are part of the body's picture, so they
    // cannot be taken out. It has two doors, so it is built by hand and not by one_door_piece.
    const RoomRect b = piece_art(n).body;
    const RoomRect inside{b.left + 4, b.top + 8, b.right - 4, b.bottom - 6};
    // The two doors share the edge at the middle of the inside, so when closed they leave no gap.
    // Each is hinged on its outer edge and has its knob next to the middle.
    const RoomRect left{inside.left, inside.top, inside.cx(), inside.bottom};
    const RoomRect right{inside.cx(), inside.top, inside.right, inside.bottom};
    RoomPiece piece;
    piece.picture("cupboard", "root", grown(b, 8), [b, inside](cairo_t* cr) {
        // Painted before the body, which then covers their top 4; of the 10 units of height, 6
        // show below.
        for (double x : {b.left + 6, b.right - 12}) {  // the feet
            rounded_rect(cr, x, b.bottom - 4, 6, 10, 2);
            paint_soft(cr, palette::wood_dark, 1.5);
        }
        rounded_rect(cr, b.left, b.top, b.width(), b.height(), 6);
        paint_soft(cr, palette::coral, 3);
        rounded_rect(cr, b.left - 5, b.top - 2, b.width() + 10, 9, 4);  // the top board
        paint_soft(cr, palette::wood, 2);
        // The shelf is at 6 below the middle because the book, 20 high from 14 above the middle,
        // ends there and so stands on it. Move both together.
        dark_inside(cr, inside, inside.cy() + 6);
        // An old book and a little cobweb, for a peek.
        rounded_rect(cr, inside.left + 10, inside.cy() - 14, 10, 20, 2);
        paint_soft(cr, palette::lilac, 1.5);
        // Three threads across the upper right corner, starting 4, 11 and 18 below the top and
        // ending 16, 22 and 28 from the right side. They share one path and one stroke.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, inside.right, inside.top + 4 + i * 7);
            cairo_curve_to(cr, inside.right - 10 - i * 5, inside.top + 6 + i * 6, inside.right - 14 - i * 6, inside.top,
                           inside.right - 16 - i * 6, inside.top);
        }
        set_colour(cr, palette::white, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
    door(piece, "door_l", left, true, [left](cairo_t* cr) { panel_door(cr, left, palette::apricot, false); });
    door(piece, "door_r", right, false, [right](cairo_t* cr) { panel_door(cr, right, palette::apricot, true); });
    piece.outline("hit", "root", b);
    return std::move(piece.skeleton());
}

void safe_door(cairo_t* cr, const RoomRect& d) {
    rounded_rect(cr, d.left, d.top, d.width(), d.height(), 6);
    paint_soft(cr, shade(kSafe, 0.1), 3);
    circle(cr, d.cx() + 4, d.cy() - 6, 14);  // the dial
    paint_soft(cr, hex(0xd5dde5), 2.5);
    // Eight marks, one every 45 degrees, on a circle of radius 10 around the dial's centre. With
    // their own radius of 1.3 they reach 11.3, inside the dial's 14. They are all filled by the
    // one paint_flat after the loop.
    for (int i = 0; i < 8; ++i) {
        const double ang = i * M_PI / 4;
        circle(cr, d.cx() + 4 + 10 * std::cos(ang), d.cy() - 6 + 10 * std::sin(ang), 1.3);
    }
    paint_flat(cr, palette::ink);
    circle(cr, d.cx() + 4, d.cy() - 6, 4);
    paint_flat(cr, palette::coral);
    // 16 wide from 4 left of the middle, so it is centred 4 to the right of it, straight below the
    // dial.
    rounded_rect(cr, d.cx() - 4, d.bottom - 20, 16, 6, 3);  // the handle
    paint_soft(cr, palette::honey, 1.5);
    for (double y : {d.top + 6, d.bottom - 6})
        for (double x : {d.left + 6, d.right - 6}) circle(cr, x, y, 2);
    paint_flat(cr, shade(kSafe, -0.3));
}

// The safe on its crates: its steel door hinged on the left, the lamp inside.
spine::Skeleton safe_piece() {
    // Piece 10, with walls 4 thick.
    return one_door_piece(
        10, 4, true,
        [](cairo_t* cr, const RoomRect& b, const RoomRect& d) {
            for (double x : {b.left + 6, b.right - 14}) {
                rounded_rect(cr, x, b.bottom - 4, 8, 9, 2);
                paint_soft(cr, palette::ink, 1);
            }
            rounded_rect(cr, b.left, b.top, b.width(), b.height(), 8);
            paint_soft(cr, kSafe, 3);
            // The 0 leaves out the shelf, so the lamp has the whole inside to itself.
            dark_inside(cr, d, 0);
        },
        safe_door);
}

// ---- The nest on the beam ----

void straw(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx, ry);
    paint_soft(cr, hex(0xd8b25c), 2);
    // Five strands from left to right. The outer two begin at 0.8 of the width and 0.6 of the
    // height from the centre, which is exactly on the ellipse's edge, since 0.64 + 0.36 = 1. Wider
    // spacing would let them stick out of the straw.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx - rx * 0.8, cy + i * ry * 0.3);
        cairo_curve_to(cr, cx - rx * 0.2, cy + i * ry * 0.3 - 3, cx + rx * 0.2, cy + i * ry * 0.3 + 3, cx + rx * 0.8,
                       cy + i * ry * 0.25);
    }
    set_colour(cr, hex(0xa7802f));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

spine::Skeleton nest_piece() {
    constexpr int n = 1;
    const PieceArt& a = piece_art(n);
    const RoomRect b = a.body;
    RoomPiece piece;
    // The blender lies between nest_back and nest_front, and the three tufts added last cover it
    // from above until they slide away.
    piece.bone("item", "root", a.item.cx(), a.item.cy());
    piece.bone("tuft_l", "root", b.left + 20, b.top + 22);
    piece.bone("tuft_m", "root", b.cx(), b.top + 16);
    piece.bone("tuft_r", "root", b.right - 20, b.top + 22);
    piece.picture("nest_back", "root", grown(b, 4), [b](cairo_t* cr) {
        ellipse(cr, b.cx(), b.top + 34, b.width() / 2 - 2, 16);
        paint_soft(cr, hex(0x9c7431), 2);
    });
    add_item(piece, n, "item");
    piece.picture("nest_front", "root", grown(b, 4), [b](cairo_t* cr) {
        straw(cr, b.cx(), b.bottom - 14, b.width() / 2, 13);
        for (double x : {b.left + 18, b.right - 22}) {  // a feather on each side
            ellipse(cr, x, b.bottom - 8, 8, 3);
            paint_flat(cr, palette::white, 1);
        }
    });
    // These repeat the places of the three tuft bones above, so that each tuft turns and shrinks
    // about its own centre. Change a place in both spots, or the tuft will swing around a point
    // beside it.
    const double xs[] = {b.left + 20, b.cx(), b.right - 20}, ys[] = {b.top + 22, b.top + 16, b.top + 22};
    const char* names[] = {"tuft_l", "tuft_m", "tuft_r"};
    for (int i = 0; i < 3; ++i) {
        const double x = xs[i], y = ys[i];
        // The tuft is 21 by 11 from its centre and the picture 24 by 14, leaving 3 on every side
        // for the outline.
        piece.picture(names[i], names[i], {x - 24, y - 14, x + 24, y + 14},
                      [x, y](cairo_t* cr) { straw(cr, x, y, 21, 11); });
    }
    piece.outline("hit", "root", b);
    spine::Skeleton& s = piece.skeleton();
    // The straw on top slides off to both sides; the blender pops up.
    art::animate(s, kPlain, {"tuft_l", Channel::translate, 0, 0, -40, -8});
    art::animate(s, kPlain, {"tuft_l", Channel::rotate, 0, 0, 35, 0});
    art::animate(s, kPlain, {"tuft_m", Channel::translate, 0, 0, -26, -14});
    // The middle tuft has no side of its own to fall to, so it goes up and left and shrinks to 0.6
    // of its size, clear of the blender.
    art::animate(s, kPlain, {"tuft_m", Channel::scale, 1, 1, 0.6, 0.6});
    art::animate(s, kPlain, {"tuft_r", Channel::translate, 0, 0, 40, -8});
    art::animate(s, kPlain, {"tuft_r", Channel::rotate, 0, 0, -35, 0});
    art::animate(s, kPlain, {"item", Channel::translate, 0, 0, 0, 10});
    return std::move(s);
}

// ---- The poster over the hole in the wall ----

void treasure_map(cairo_t* cr, const RoomRect& p) {
    rounded_rect(cr, p.left, p.top, p.width(), p.height(), 3);
    paint_soft(cr, kParchment, 2.5);
    ellipse(cr, p.cx() - 8, p.cy() + 6, p.width() * 0.32, p.height() * 0.26);  // an island
    paint_soft(cr, palette::mint, 1.5);
    for (double x : {p.cx() - 18, p.cx() - 4}) {  // its mountains
        cairo_move_to(cr, x - 7, p.cy() + 4);
        cairo_line_to(cr, x, p.cy() - 8);
        cairo_line_to(cr, x + 7, p.cy() + 4);
        cairo_close_path(cr);
        paint_flat(cr, palette::earth, 1);
    }
    cairo_move_to(cr, p.left + 12, p.bottom - 16);  // the dotted path to the cross
    cairo_curve_to(cr, p.cx() - 10, p.bottom - 10, p.cx(), p.cy() + 20, p.cx() + 12, p.cy() + 14);
    const double dash[] = {3, 3};
    cairo_set_dash(cr, dash, 2, 0);
    set_colour(cr, palette::coral);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The dash pattern stays set in the cairo context until it is changed; without this the cross
    // and the outlines after it would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    const double xx = p.cx() + 16, xy = p.cy() + 12;
    // Gives the cross its two strokes: -1 runs from bottom left to top right, 1 from top left to
    // bottom right.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, xx - 5, xy - 5 * side);
        cairo_line_to(cr, xx + 5, xy + 5 * side);
    }
    set_colour(cr, palette::coral);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circle(cr, p.right - 14, p.top + 16, 9);  // the compass
    paint_flat(cr, palette::white, 1.5);
    cairo_move_to(cr, p.right - 14, p.top + 8);
    cairo_line_to(cr, p.right - 11, p.top + 16);
    cairo_line_to(cr, p.right - 17, p.top + 16);
    cairo_close_path(cr);
    paint_flat(cr, palette::coral);
    for (double x : {p.left + 5, p.right - 5}) {  // the pins
        circle(cr, x, p.top + 5, 3);
        paint_flat(cr, palette::sky, 1);
    }
}

spine::Skeleton poster_piece() {
    constexpr int n = 13;
    const PieceArt& a = piece_art(n);
    const RoomRect b = a.body;
    // The hole must stay well inside the poster. Its stone rim adds 4 all round and so still ends
    // 2 short of the poster's sides, and the closed poster hides it completely.
    const RoomRect hole{b.left + 6, b.top + 18, b.right - 6, b.bottom - 14};
    RoomPiece piece;
    piece.bone("item", "root", a.item.cx(), a.item.cy());
    // Hung from its top edge, so that the poster shrinks upwards; the roll's bone starts on the
    // bottom edge, which is the one that travels.
    piece.bone("poster", "root", b.cx(), b.top);
    piece.bone("roll", "root", b.cx(), b.bottom);
    piece.picture("hole", "root", grown(hole, 6), [hole](cairo_t* cr) {
        rounded_rect(cr, hole.left - 4, hole.top - 4, hole.width() + 8, hole.height() + 8, 14);
        paint_soft(cr, palette::stone, 2);
        rounded_rect(cr, hole.left, hole.top, hole.width(), hole.height(), 12);
        paint_soft(cr, shade(palette::earth_deep, -0.3), 0);
    });
    add_item(piece, n, "item");
    piece.picture("poster", "poster", grown(b, 2), [b](cairo_t* cr) { treasure_map(cr, b); });
    const RoomRect roll{b.left - 2, b.bottom - 7, b.right + 2, b.bottom + 7};
    piece.picture("roll", "roll", grown(roll, 2), [roll](cairo_t* cr) {
        rounded_rect(cr, roll.left, roll.top, roll.width(), roll.height(), 7);
        paint_soft(cr, shade(kParchment, -0.1), 2);
    });
    piece.outline("hit", "root", b);
    spine::Skeleton& s = piece.skeleton();
    // The roll straddles the poster's lower edge, 7 above and 7 below, so it belongs to the open
    // state and not to the flat poster.
    art::show_when_open(s, kPlain, "roll");
    art::animate(s, kPlain, {"poster", Channel::scale, 1, 1, 1, 0.12});
    // 0.88 is what the poster loses when it shrinks to 0.12, so the roll ends on its lower edge.
    // On a poster 100 high, 12 are left and the roll climbs 88. Change the two numbers together.
    art::animate(s, kPlain, {"roll", Channel::translate, 0, 0, 0, b.height() * 0.88});
    return std::move(s);
}

// ---- The cuckoo clock ----

constexpr double kClockRestSeconds = 2.0;

spine::Skeleton clock_piece() {
    // `game::attic::clock_piece` is the clock's piece number; without the qualifier the name would
    // mean this function.
    const RoomRect b = piece_art(game::attic::clock_piece).body;
    const Hinge hinge = pendulum_hinge(b);
    RoomPiece piece;
    piece.bone("clock", "root", b.cx(), b.cy());
    // The pendulum is a child of the clock's bone, so it moves and shrinks with the clock in
    // "hide" and "show" with no keys of its own. Its bone is at the hinge, the point it swings
    // about.
    piece.bone("pendulum", "clock", hinge.x, hinge.y);
    piece.picture("pendulum", "pendulum", grown(b, 4), [b](cairo_t* cr) { paint_clock_pendulum(cr, b); });
    piece.picture("clock", "clock", grown(b, 4), [b](cairo_t* cr) { paint_clock_house(cr, b); });
    piece.outline("hit", "root", b);
    spine::Skeleton& s = piece.skeleton();
    spine::Animation& idle = s.animation("idle");
    // Starts and ends upright, so the loop joins without a jump: 10 degrees to one side at 0.5 s,
    // 10 to the other at 1.5 s, and back to 0 at 2 s.
    idle.bones["pendulum"].rotate = {{0, 0}, {0.5, 10}, {1.5, -10}, {kClockRestSeconds, 0}};
    idle.bones["clock"].scale = {{0, 1, 1}, {kClockRestSeconds, 1, 1}};
    // It flies down into the hamster's paws, getting smaller, and back.
    const double to_x = art::kRoomCentreX - b.cx(), to_y = b.cy() - (art::kRoomCentreY + 60);
    // The shift leads from the clock's centre to a point 60 below the room's centre. Its y is
    // subtracted the other way round because bones count upwards: a clock at 200 with its goal at
    // 600 gets -400, which is down.
    spine::Animation& hide = s.animation("hide");
    hide.bones["clock"].translate = {{0, 0, 0}, {0.4, to_x, to_y}};
    hide.bones["clock"].scale = {{0, 1, 1}, {0.1, 1.1, 1.1}, {0.4, 0.3, 0.3}};
    spine::Animation& show = s.animation("show");
    // Begins with the very shift and the 0.3 size at which "hide" ends, so the clock comes back
    // from where it vanished. It is home at 0.45 s, a little after it has swollen to 1.1, and
    // settles to its own size at 0.5 s.
    show.bones["clock"].translate = {{0, to_x, to_y}, {0.45, 0, 0}};
    show.bones["clock"].scale = {{0, 0.3, 0.3}, {0.35, 1.1, 1.1}, {0.5, 1, 1}};
    for (const char* slot : {"clock", "pendulum"}) {
        // The last two digits are the opacity. The clock stays solid until 0.3 s and has faded out
        // by 0.4 s, when the flight ends; "show" fades it in during its first 0.1 s. Moving the
        // bone does not fade a picture, so both slots need the keys.
        hide.slots[slot].rgba = {{0, 0xffffffff}, {0.3, 0xffffffff}, {0.4, 0xffffff00}};
        show.slots[slot].rgba = {{0, 0xffffff00}, {0.1, 0xffffffff}, {0.5, 0xffffffff}};
    }
    // Called last, once all three animations have their keys.
    s.settle({"idle", "hide", "show"});
    return std::move(s);
}

}  // namespace

spine::Skeleton attic_piece(int n) {
    // The builders without a parameter have their piece number fixed inside, so `n` only chooses
    // among them. The two closets are told apart by number: 8 is the cabinet and any other becomes
    // the cupboard, piece 9, so a third closet would need a branch of its own.
    switch (game::attic::piece(n).kind) {
        case Kind::box: return box_piece(n);
        case Kind::drawer: return drawer_piece(n);
        case Kind::closet: return n == 8 ? cabinet_piece() : cupboard_piece();
        case Kind::safe: return safe_piece();
        case Kind::nest: return nest_piece();
        case Kind::poster: return poster_piece();
        case Kind::clock: return clock_piece();
        case Kind::plain: return background_piece();
    }
    // Reached only for a kind that no case names. Leaving out a default lets the compiler warn
    // when a new kind is missing above.
    throw std::logic_error("no attic piece " + std::to_string(n));
}

Canvas item_picture(int n) {
    // Uses the same painter and rectangle as the slots of add_item, but in one piece, so the
    // carried item looks just like the one lying in its place.
    return art::paint_room_part(piece_art(n).item, [n](cairo_t* cr) { paint_item(cr, n); });
}

Canvas lifted_box_picture(int n) {
    const RoomRect b = piece_art(n).body;
    // Centred on the lift rectangle's centre: as much room below as the flaps take above.
    const double margin = flap_height(n) + 3;
    // With a body from 100 to 150 and flaps 17 high the margin is 20: the picture runs from 80 to
    // 170 and its centre is 125, the same as the body's. Without the empty room below, the centre
    // would be 115 and the box would sit too low in the picture.
    const RoomRect around{b.left - 3, b.top - margin, b.right + 3, b.bottom + margin};
    return art::paint_room_part(around, [n](cairo_t* cr) {
        // The same order as in box_piece, front first and then the flaps. The inside and the item
        // are left out, since the closed box hides them.
        box_front(cr, n);
        flap(cr, n, true);
        flap(cr, n, false);
    });
}

}  // namespace assetgen::attic
