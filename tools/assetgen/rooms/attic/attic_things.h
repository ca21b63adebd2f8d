#pragma once
// The seventeen old machines of the attic, drawn in the picture-book style:
// the same picture lies in its piece, is carried by the finger, is painted
// on the background and sits in the hamster's paws.
#include <cairo.h>

#include "tools/assetgen/art/room_pieces.h"

namespace assetgen::attic {

// Paints old thing `item` (0 to 16) as big as fits inside `box`, centred.
void paint_thing(cairo_t* cr, int item, const art::RoomRect& box);

// The cuckoo clock in two parts, so that its pendulum can swing: the house
// with its face, and the pendulum with its weights below it, both fitted to
// the box that the whole clock fills. The pendulum hangs from `pendulum_hinge`.
void paint_clock_house(cairo_t* cr, const art::RoomRect& box);
void paint_clock_pendulum(cairo_t* cr, const art::RoomRect& box);
struct Hinge {
    double x, y;
};
Hinge pendulum_hinge(const art::RoomRect& box);

}  // namespace assetgen::attic
