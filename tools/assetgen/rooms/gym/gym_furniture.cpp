#include "tools/assetgen/rooms/gym/gym_pictures.h"

#include <cmath>
#include <string>

#include "tools/assetgen/art/furniture_motion.h"
#include "tools/assetgen/art/room_pieces.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/rooms/gym/gym_art.h"

namespace assetgen::art {

namespace {

using gym::box_rect;
using gym::slot_rect;

constexpr Rgb kCardboard = hex(0xd9a66b);
constexpr Rgb kMetal = hex(0xb7c3cc);
constexpr Rgb kGold = hex(0xf7c948);
constexpr Rgb kSilver = hex(0xd6dde3);
constexpr Rgb kRope = hex(0xe0c08a);

// Bones and pictures share these names, so a child finds its parent by the same call: piece(11,
// "_net") gives "piece_11_net", whose parent is "piece_11".
std::string piece(int index, const char* part = "") { return "piece_" + std::to_string(index) + part; }

// ---- the lockers: a door hinged on one side that swings open ----

Rgb locker_colour(int index) {
    // One colour for each locker, so index must be 0, 1 or 2.
    constexpr Rgb colours[] = {palette::sky, palette::coral, palette::butter};
    return colours[index];
}

void locker_door(cairo_t* cr, const RoomRect& r, int index) {
    const Rgb face = locker_colour(index);
    rounded_rect(cr, r.left + 1.5, r.top + 1.5, r.width() - 3, r.height() - 3, 6);
    paint_soft(cr, face, 2.5);
    // Air slits near the top.
    for (int i = 0; i < 3; ++i) {
        rounded_rect(cr, r.left + r.width() * 0.22, r.top + 14 + i * 9, r.width() * 0.56, 4, 2);
        paint_flat(cr, shade(face, -0.35));
    }
    // A number of dots, one for each locker, so a child can tell them apart.
    for (int i = 0; i <= index; ++i) {
        // Dividing by 2.0 keeps the row centred for even counts too: index 1 puts its dots at -5
        // and 5, index 2 at -10, 0 and 10.
        circle(cr, r.cx() + (i - index / 2.0) * 10, r.top + r.height() * 0.42, 3.5);
        paint_flat(cr, palette::white, 1);
    }
    // The handle sits opposite the hinge. locker() makes the same choice for the bone, and the two
    // must agree or the door would swing from its handle.
    const bool hinge_right = index == 2;
    const double handle_x = hinge_right ? r.left + 9 : r.right - 9;
    rounded_rect(cr, handle_x - 2.5, r.cy() - 2, 5, 22, 2.5);
    paint_soft(cr, kMetal, 1.2);
}

void locker(RoomPiece& p, int index) {
    const RoomRect r = slot_rect(index);
    const bool hinge_right = index == 2;
    // The bone stands on the hinged edge, which therefore stays put while the door narrows towards
    // it.
    p.bone(piece(index), "root", hinge_right ? r.right : r.left, r.cy());
    p.picture(piece(index), piece(index), r, [r, index](cairo_t* cr) { locker_door(cr, r, index); });
    // The swing is faked by scale: the open door keeps 14% of its width and grows 2% taller, as if
    // its free edge came nearer.
    animate(p.skeleton(), {index}, {piece(index), Channel::scale, 1, 1, 0.14, 1.02});
}

// ---- the boxes: a body and a lid hinged at the back that folds up ----

struct BoxLook {
    Rgb body, lid;
    bool tape;  // a cardboard box taped shut; otherwise a plastic one with a slot to hold it by
};

// Slots without a case of their own become taped cardboard boxes.
BoxLook box_look(int slot) {
    switch (slot) {
        case 4: return {palette::sky, shade(palette::sky, 0.25), false};
        case 6: return {palette::coral, shade(palette::coral, 0.2), false};
        case 8: return {palette::white, palette::teal, false};
        default: return {kCardboard, shade(kCardboard, 0.15), true};
    }
}

// The lid covers the top of the box down to here.
double lid_bottom(const RoomRect& b) { return b.top + b.height() * 0.36; }

// The parts overlap so that a shut box shows no gap. In a box 50 units high the dark opening spans
// 4 to 24, the front painted over it starts at 15, and the lid comes down to about 18. With the
// lid up, the opening shows from 4 to 15.
void box_body(cairo_t* cr, const RoomRect& b, const BoxLook& look) {
    // The opening, seen when the lid is up.
    rounded_rect(cr, b.left + 3, b.top + b.height() * 0.08, b.width() - 6, b.height() * 0.4, 3);
    paint_soft(cr, shade(look.body, -0.55), 1.5);
    rounded_rect(cr, b.left + 1.5, b.top + b.height() * 0.3, b.width() - 3, b.height() * 0.7 - 1.5, 4);
    paint_soft(cr, look.body, 2);
    if (!look.tape) {
        // The hand slot is at least 3 units high, which takes effect for boxes lower than 25
        // units.
        rounded_rect(cr, b.cx() - b.width() * 0.16, b.top + b.height() * 0.5, b.width() * 0.32,
                     std::max(3.0, b.height() * 0.12), 2);
        paint_flat(cr, shade(look.body, -0.4));
    }
}

void box_lid(cairo_t* cr, const RoomRect& b, const BoxLook& look) {
    rounded_rect(cr, b.left + 0.5, b.top + 0.5, b.width() - 1, lid_bottom(b) - b.top, 4);
    paint_soft(cr, look.lid, 2);
    if (look.tape) {
        rounded_rect(cr, b.cx() - 4, b.top + 1, 8, lid_bottom(b) - b.top - 1, 1);
        set_colour(cr, palette::honey, 0.7);
        cairo_fill(cr);
    }
}

// The third part of the larger boxes: a sticker on the front.
void box_sticker(cairo_t* cr, const RoomRect& b, int slot) {
    // The sticker stays on the front, clear of the lid. On a box 100 by 50 its centre is 33 units
    // down and its radius 7, so the star begins at 26, below the lid's edge at 18.
    const double cy = b.top + b.height() * 0.66, r = std::min(b.width(), b.height()) * 0.14;
    if (slot == 8) {  // the shoe box: a stripe
        rounded_rect(cr, b.left + 6, cy - 2, b.width() - 12, 4, 2);
        paint_flat(cr, palette::coral);
        return;
    }
    star(cr, b.cx(), cy, r, r * 0.45);
    paint_soft(cr, slot == 6 ? palette::butter : palette::white, 1);
}

// Uses box_rect rather than the touch rectangle, so that the picture is centred where the lifted
// copy appears. The lid hangs from its own bone at the box's top edge, which is the line it folds
// about.
void box(RoomPiece& p, int slot) {
    const RoomRect b = box_rect(slot);
    const BoxLook look = box_look(slot);
    const std::string n = std::to_string(slot);
    p.bone(piece(slot), "root", b.cx(), b.cy());
    p.bone(piece(slot, "_lid"), piece(slot), b.cx(), b.top);
    // The box is drawn by its named slots, which the game takes away while the box is lifted.
    p.picture("box_" + n + "_0", piece(slot), b, [b, look](cairo_t* cr) { box_body(cr, b, look); });
    p.picture("box_" + n + "_1", piece(slot, "_lid"), b, [b, look](cairo_t* cr) { box_lid(cr, b, look); });
    // The third picture depends on the slot count in the placement table. gym_box_picture tests
    // the same condition, so the standing and the lifted box agree about the sticker.
    if (game::gym::box_placement(slot).skeleton_slots > 2)
        p.picture("box_" + n + "_2", piece(slot), b, [b, slot](cairo_t* cr) { box_sticker(cr, b, slot); });
    // A negative height flips the lid over its hinge: an edge 18 units below the top ends 7.2
    // units above it.
    animate(p.skeleton(), {slot}, {piece(slot, "_lid"), Channel::scale, 1, 1, 1, -0.4});
    // Odd and even slots tilt opposite ways, so neighbouring lids do not open alike.
    animate(p.skeleton(), {slot}, {piece(slot, "_lid"), Channel::rotate, 0, 0, slot % 2 ? 6.0 : -6.0, 0});
}

// ---- the bags: a duffel bag whose top unzips and folds back ----

Rgb bag_colour(int slot) { return slot == 15 ? palette::berry : slot == 16 ? palette::teal : palette::coral; }

// The hinge line of the flap. The 16% above it leaves room for the handles.
double bag_top(const RoomRect& r) { return r.top + r.height() * 0.16; }
// The seam that the flap's edge, the zip and the inside are measured from; move it here and they
// follow together.
double flap_bottom(const RoomRect& r) { return r.top + r.height() * 0.5; }

void bag_handles(cairo_t* cr, const RoomRect& r, Rgb colour) {
    cairo_move_to(cr, r.left + r.width() * 0.3, bag_top(r) + 6);
    // The control points lie above the rectangle but the curve does not reach them. On a bag 50
    // units high the handle's ends are at 14 and its top at 2, so the 4 unit stroke just fits.
    cairo_curve_to(cr, r.left + r.width() * 0.32, r.top - 2, r.left + r.width() * 0.68, r.top - 2,
                   r.left + r.width() * 0.7, bag_top(r) + 6);
    stroke(cr, shade(colour, -0.45), 4);
}

void bag_body(cairo_t* cr, const RoomRect& r, Rgb colour) {
    // The body starts 28% down, behind the flap that spans 16% to 50%, so its upper edge is hidden
    // while the bag is shut.
    rounded_rect(cr, r.left + 2, bag_top(r) + r.height() * 0.12, r.width() - 4,
                 r.bottom - bag_top(r) - 2 - r.height() * 0.12, r.height() * 0.3);
    paint_soft(cr, colour, 2);
    // Round ends and a pocket.
    for (double x : {r.left + 2 + r.height() * 0.2, r.right - 2 - r.height() * 0.2}) {
        // These reach from 53% to 97% of the height, which keeps them below the flap.
        ellipse(cr, x, (flap_bottom(r) + r.bottom) / 2, r.height() * 0.14, r.height() * 0.22);
        set_colour(cr, shade(colour, 0.25), 0.8);
        cairo_fill(cr);
    }
    rounded_rect(cr, r.cx() - r.width() * 0.18, r.top + r.height() * 0.62, r.width() * 0.36, r.height() * 0.22, 4);
    paint_soft(cr, shade(colour, -0.15), 1.5);
}

void bag_inside(cairo_t* cr, const RoomRect& r, Rgb colour) {
    rounded_rect(cr, r.left + 6, bag_top(r), r.width() - 12, flap_bottom(r) - bag_top(r) + 4, 8);
    paint_soft(cr, shade(colour, -0.6), 1.5);
}

void bag_flap(cairo_t* cr, const RoomRect& r, Rgb colour) {
    rounded_rect(cr, r.left + 3, bag_top(r), r.width() - 6, flap_bottom(r) - bag_top(r), r.height() * 0.2);
    paint_soft(cr, shade(colour, 0.12), 2);
    cairo_move_to(cr, r.left + 8, flap_bottom(r) - 3);
    cairo_line_to(cr, r.right - 8, flap_bottom(r) - 3);
    stroke(cr, shade(colour, -0.4), 1.5);
    // The handles are part of the flap's picture, so they fold back with it.
    bag_handles(cr, r, colour);
}

void zipper_pull(cairo_t* cr, double x, double y) {
    rounded_rect(cr, x - 2.5, y - 2, 5, 9, 2);
    paint_soft(cr, kMetal, 1);
}

void bag(RoomPiece& p, int slot) {
    const RoomRect r = slot_rect(slot);
    const Rgb colour = bag_colour(slot);
    p.bone(piece(slot), "root", r.cx(), bag_top(r));
    // The pull's bone hangs from the bag, not from the flap, so it slides along the seam without
    // being flipped when the flap folds.
    p.bone(piece(slot, "_zip"), piece(slot), r.left + 12, flap_bottom(r) - 3);
    p.picture(piece(slot, "_body"), piece(slot), r, [r, colour](cairo_t* cr) { bag_body(cr, r, colour); });
    // The dark inside reaches 4 units below the flap's edge and would show on a shut bag, so it
    // stays hidden until show_when_open brings it in.
    p.picture(
        piece(slot, "_inside"), piece(slot), r, [r, colour](cairo_t* cr) { bag_inside(cr, r, colour); }, false);
    show_when_open(p.skeleton(), {slot}, piece(slot, "_inside"));
    p.bone(piece(slot, "_flap"), piece(slot), r.cx(), bag_top(r));
    p.picture(piece(slot, "_flap"), piece(slot, "_flap"), r, [r, colour](cairo_t* cr) { bag_flap(cr, r, colour); });
    // The same point as the zip's bone above; change both together. The picture's small rectangle
    // leaves 1 to 1.5 units around the pull, so a larger pull needs a larger rectangle.
    const double zx = r.left + 12, zy = flap_bottom(r) - 3;
    p.picture(piece(slot, "_zip"), piece(slot, "_zip"), {zx - 4, zy - 3, zx + 4, zy + 8},
              [zx, zy](cairo_t* cr) { zipper_pull(cr, zx, zy); });
    // The flap covers 34% of the bag's height, so flipped at 0.45 it rises about 15% above the
    // hinge and stays within the 16% there.
    animate(p.skeleton(), {slot}, {piece(slot, "_flap"), Channel::scale, 1, 1, 0.92, -0.45});
    // Starting 12 units from the left edge, the pull stops 12 units from the right one: on a bag
    // 80 units wide it travels 56.
    animate(p.skeleton(), {slot}, {piece(slot, "_zip"), Channel::translate, 0, 0, r.width() - 24, 0});
}

// ---- the pieces that wiggle when tapped: the rope, the hoop and the cups ----

// The resting loop and, for those that wiggle, the wiggle: turning about the bone, back and forth.
void wiggle(spine::Skeleton& s, int index, const std::string& bone, double degrees, bool wiggles) {
    const std::string n = std::to_string(index);
    // Two equal keys hold the bone still and give the resting loop its length.
    s.animation(n + "_idle").bones[bone].rotate = {{0, 0}, {kPieceRestSeconds, 0}};
    // A piece that does not wiggle gets no "_open" animation at all.
    if (!wiggles) return;
    constexpr double kSwing[] = {1, -0.8, 0.55, -0.35, 0.15};
    auto& keys = s.animation(n + "_open").bones[bone].rotate;
    keys = {{0, 0}};
    // Each swing is smaller than the last and turns the other way. With 4 degrees the keys are 4,
    // -3.2, 2.2, -1.4 and 0.6, and the closing key brings the bone back to rest at 0.96 seconds.
    for (int i = 0; i < 5; ++i) keys.push_back({0.16 * (i + 1), degrees * kSwing[i]});
    keys.push_back({0.16 * 6, 0});
}

void rope_picture(cairo_t* cr, double x0, double x1, double top, double bottom) {
    const double cx = (x0 + x1) / 2, w = x1 - x0;
    rounded_rect(cr, cx - w * 0.22, top, w * 0.44, bottom - top - 22, w * 0.2);
    paint_soft(cr, kRope, 2);
    // Stopping 28 units short keeps the slanted strands on the rope: they drop 6 units, and the
    // rope's straight part ends 22 above the bottom, behind the knot.
    for (double y = top + 8; y < bottom - 28; y += 11) {
        cairo_move_to(cr, cx - w * 0.2, y);
        cairo_line_to(cr, cx + w * 0.2, y + 6);
    }
    stroke(cr, shade(kRope, -0.3), 1.5);
    // The knot at the end.
    ellipse(cr, cx, bottom - 16, w * 0.38, 13);
    paint_soft(cr, shade(kRope, -0.05), 2);
    cairo_move_to(cr, cx - w * 0.28, bottom - 20);
    cairo_curve_to(cr, cx, bottom - 10, cx, bottom - 22, cx + w * 0.28, bottom - 12);
    stroke(cr, shade(kRope, -0.3), 1.5);
}

void rope(RoomPiece& p) {
    constexpr int index = 10;
    const RoomRect r = slot_rect(index);
    // It hangs from the beam under the ceiling, above the top of the screen,
    // its end clear of the scooter's handlebar below it.
    const RoomRect drawn{r.left, r.top, r.right, r.bottom - 56};
    p.bone(piece(index), "root", r.cx(), drawn.top);
    p.picture(piece(index), piece(index), drawn,
              [drawn](cairo_t* cr) { rope_picture(cr, drawn.left, drawn.right, drawn.top, drawn.bottom); });
    wiggle(p.skeleton(), index, piece(index), 4, true);
}

void backboard(cairo_t* cr, const RoomRect& r, double board_bottom) {
    rounded_rect(cr, r.left + 1.5, r.top + 1.5, r.width() - 3, board_bottom - r.top - 3, 8);
    paint_soft(cr, palette::white, 2.5);
    // The target square ends 8 units above the board's lower edge, just over the rim, which hoop()
    // places 6 units above that edge.
    rounded_rect(cr, r.cx() - 18, board_bottom - 34, 36, 26, 3);
    stroke(cr, palette::coral, 3);
}

void rim_and_net(cairo_t* cr, const RoomRect& r, double rim_y) {
    // A short net, clear of the hamster's ears below it.
    const double half = 26, net_bottom = rim_y + 18;
    // The strands lean inwards, from 26 units either side of the centre at the rim to 15.6 at the
    // bottom.
    for (int i = 0; i <= 4; ++i) {
        const double t = i / 4.0;
        cairo_move_to(cr, r.cx() - half + 2 * half * t, rim_y);
        cairo_line_to(cr, r.cx() - half * 0.6 + 1.2 * half * t, net_bottom);
    }
    for (double y : {rim_y + 6, rim_y + 12}) {
        // Narrows the cross threads at the same rate as the strands, so they end on the outer
        // ones: 6 units down k is about 0.87 and the half width about 22.5.
        const double k = 1 - 0.4 * (y - rim_y) / (net_bottom - rim_y);
        cairo_move_to(cr, r.cx() - half * k, y);
        cairo_line_to(cr, r.cx() + half * k, y);
    }
    stroke(cr, palette::white, 2);
    // The rim is painted last to cover the upper ends of the strands.
    ellipse(cr, r.cx(), rim_y, half + 2, 4.5);
    stroke(cr, hex(0xf28a30), 4);
}

void hoop(RoomPiece& p) {
    constexpr int index = 11;
    const RoomRect r = slot_rect(index);
    // The rim high enough that the net hangs clear of the hamster's head below it.
    const double board_bottom = r.top + r.height() * 0.6;
    p.bone(piece(index), "root", r.cx(), r.top);
    p.bone(piece(index, "_net"), piece(index), r.cx(), board_bottom - 6);
    p.picture(piece(index, "_board"), piece(index), r,
              [r, board_bottom](cairo_t* cr) { backboard(cr, r, board_bottom); });
    p.picture(piece(index, "_net"), piece(index, "_net"), r,
              [r, board_bottom](cairo_t* cr) { rim_and_net(cr, r, board_bottom - 6); });
    wiggle(p.skeleton(), index, piece(index), 2.5, true);
    wiggle(p.skeleton(), index, piece(index, "_net"), 9, true);
}

void trophy(cairo_t* cr, const RoomRect& r, int index) {
    const double base_h = 10, cx = r.cx();
    rounded_rect(cr, cx - r.width() * 0.32, r.bottom - base_h - 1, r.width() * 0.64, base_h, 2);
    paint_soft(cr, palette::wood_dark, 1.5);
    const Rgb metal = index == 13 ? kSilver : kGold;
    rounded_rect(cr, cx - 3, r.bottom - base_h - 12, 6, 12, 2);
    paint_soft(cr, metal, 1.2);
    if (index == 13) {  // a star on a stem
        star(cr, cx, r.top + r.height() * 0.38, r.width() * 0.42, r.width() * 0.19);
        paint_soft(cr, metal, 2);
        return;
    }
    // A cup with two handles.
    const double top = r.top + 4, cup_bottom = r.bottom - base_h - 12, half = r.width() * 0.32;
    // Half circles bulging outwards, centred on the cup's sides. They are painted before the bowl,
    // which then covers their ends.
    for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * half, top + (cup_bottom - top) * 0.32, (cup_bottom - top) * 0.2,
                  side < 0 ? M_PI / 2 : -M_PI / 2, side < 0 ? 3 * M_PI / 2 : M_PI / 2);
        stroke(cr, shade(metal, -0.25), 3.5);
    }
    cairo_move_to(cr, cx - half, top);
    cairo_line_to(cr, cx + half, top);
    // The curve back up the left side mirrors this one, so change the two together. Both end 3
    // units from the centre, as wide as the stem below.
    cairo_curve_to(cr, cx + half, cup_bottom - 6, cx + 4, cup_bottom, cx + 3, cup_bottom);
    cairo_line_to(cr, cx - 3, cup_bottom);
    cairo_curve_to(cr, cx - 4, cup_bottom, cx - half, cup_bottom - 6, cx - half, top);
    cairo_close_path(cr);
    paint_soft(cr, metal, 2);
    ellipse(cr, cx - half * 0.4, top + (cup_bottom - top) * 0.35, half * 0.14, (cup_bottom - top) * 0.2);
    set_colour(cr, palette::white, 0.6);
    cairo_fill(cr);
}

void cup(RoomPiece& p, int index) {
    const RoomRect r = slot_rect(index);
    // The pivot is at the foot, so a cup rocks on its board instead of spinning about its middle.
    p.bone(piece(index), "root", r.cx(), r.bottom - 1);
    p.picture(piece(index), piece(index), r, [r, index](cairo_t* cr) { trophy(cr, r, index); });
    // Cups whose slot is not of the tap kind get the resting loop alone.
    wiggle(p.skeleton(), index, piece(index), 12, gym::slot(index).kind == game::gym::SlotKind::tap);
}

// ---- the punching bag, in the front layer ----

// Its heavy base stands on the floor and stays there while the bag swings.
void punching_bag_base(cairo_t* cr, const RoomRect& r) {
    const double cx = r.cx();
    soft_shadow(cr, cx, r.bottom - 4, r.width() * 0.5, 7, 0.3);
    ellipse(cr, cx, r.bottom - 12, r.width() * 0.44, 11);
    paint_soft(cr, hex(0x4b4f5c), 2);
}

// The pole and the bag on it, which tip over the base.
void punching_bag(cairo_t* cr, const RoomRect& r) {
    const double cx = r.cx();
    rounded_rect(cr, cx - 7, r.bottom - 54, 14, 44, 4);
    paint_soft(cr, palette::stone, 1.5);
    const double top = r.top + 10, bottom = r.bottom - 50;
    rounded_rect(cr, cx - r.width() * 0.38, top, r.width() * 0.76, bottom - top, r.width() * 0.2);
    paint_soft(cr, palette::coral, 3);
    for (double y : {top + (bottom - top) * 0.22, top + (bottom - top) * 0.78}) {
        rounded_rect(cr, cx - r.width() * 0.38, y - 6, r.width() * 0.76, 12, 3);
        paint_flat(cr, palette::white, 1);
    }
    // A star to punch.
    star(cr, cx, (top + bottom) / 2, r.width() * 0.2, r.width() * 0.09);
    paint_soft(cr, palette::butter, 1.5);
    rounded_rect(cr, cx - r.width() * 0.3, r.top + 2, r.width() * 0.6, 12, 6);
    paint_soft(cr, shade(palette::coral, -0.3), 1.5);
}

}  // namespace

// The numbers are slot indexes in the game's table, and the painters choose shapes and colours by
// them (13 is the silver star, 2 the locker hinged on the right), so they cannot be renumbered
// here alone. Passing the environment's origin lets the pieces be placed in room units.
spine::Skeleton gym_skeleton() {
    RoomPiece p(gym::kOriginX, gym::kOriginY);
    rope(p);
    hoop(p);
    for (int index : {12, 13, 14}) cup(p, index);
    for (int index : {15, 16, 17}) bag(p, index);
    for (int index : {0, 1, 2}) locker(p, index);
    for (int slot = game::gym::first_box; slot <= game::gym::last_box; ++slot) box(p, slot);
    return std::move(p.skeleton());
}

spine::Skeleton gym_front_skeleton() {
    const RoomRect r = slot_rect(game::gym::slot_punching_bag);
    RoomPiece p(gym::kOriginX, gym::kOriginY);
    // It tips over its heavy base, which stays on the floor, and springs back.
    p.picture("base", "root", {r.left, r.bottom - 26, r.right, r.bottom},
              [r](cairo_t* cr) { punching_bag_base(cr, r); });
    p.bone("bag", "root", r.cx(), r.bottom - 14);
    p.picture("bag", "bag", {r.left, r.top, r.right, r.bottom - 12}, [r](cairo_t* cr) { punching_bag(cr, r); });
    spine::Skeleton& s = p.skeleton();
    s.animation("idle").bones["bag"].rotate = {{0, 0}, {1.5, 0.8}, {3.0, 0}};
    s.animation("action").bones["bag"].rotate = {{0, 0},      {0.15, -10}, {0.45, 7}, {0.7, -4.5},
                                                 {0.92, 2.5}, {1.12, -1},  {1.3, 0}};
    return std::move(s);
}

// Paints the shut box in one picture, with the parts in the order body, lid, sticker, since the
// lid must cover the opening. A part added in box() has to be added here too, or it would vanish
// when the box is lifted.
Canvas gym_box_picture(int slot) {
    const RoomRect b = box_rect(slot);
    const BoxLook look = box_look(slot);
    return paint_room_part(b, [b, look, slot](cairo_t* cr) {
        box_body(cr, b, look);
        box_lid(cr, b, look);
        if (game::gym::box_placement(slot).skeleton_slots > 2) box_sticker(cr, b, slot);
    });
}

}  // namespace assetgen::art
