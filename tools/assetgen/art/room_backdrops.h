#pragma once
// The rooms' backdrops: the empty room in its own colours (those of its
// stand-in cover on the house screen), wide and tall enough for the widest
// and tallest screens the view allows, centred on the room's centre.
#include "tools/assetgen/art/house_layout.h"
#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

// Every room's backdrop covers the widest (1440) and the tallest (800) visible area.
inline constexpr int kBackdropWidth = 1440;
inline constexpr int kBackdropHeight = 800;

}  // namespace assetgen

namespace assetgen::art {

// The shared room look: patterned wall, floor planks from `floor_y` down and a
// skirting board.
// The wall from the top down to the floor, papered with soft dots.
void paint_wallpaper(cairo_t* cr, const house::RoomColours& colours, double width, double floor_y);
void paint_room_shell(cairo_t* cr, const house::RoomColours& colours, double floor_y);

}  // namespace assetgen::art
