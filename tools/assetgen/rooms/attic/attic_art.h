#pragma once
// The attic as the art sees it: the game's own table of the attic (the
// pieces, the lift rectangles, the clock's triangle, the item slots, the
// painted things' rectangles, the items' sounds) with what only the art needs
// beside it, piece by piece: where each piece stands in the room's picture
// and where the item inside it lies. Positions are room units (the reference
// frame, 1024 x 575, y down); the game stands every piece and the hamster at
// the room's centre.
#include <array>
#include <string>
#include <string_view>

#include "game/rooms/attic/attic_layout.h"
#include "tools/assetgen/art/house_layout.h"
#include "tools/assetgen/art/room_pieces.h"

namespace assetgen::attic {

using art::RoomRect;
using game::attic::Kind;

inline constexpr std::string_view kFolder = game::attic::house_row.folder;
inline constexpr std::string_view kSoundFolder = game::attic::house_row.sound_folder;
inline constexpr int kPieceCount = game::attic::piece_count;
inline constexpr int kItemCount = game::attic::item_count;
// The colours of its stand-in cover on the house screen.
inline constexpr house::RoomColours kColours{palette::rose, palette::lilac, palette::wood, palette::berry};

// The wall meets the floor here; the furniture stands a little lower, on the floor.
inline constexpr double kFloorY = 420;

// Where a piece stands in the picture and where the item inside it lies
// (its picture's box, at rest, as the drag item shows it too).
struct PieceArt {
    RoomRect body;
    RoomRect item = {};
};

// By piece number - 1. A box's body is its lift rectangle; its flaps stand above it.
inline constexpr std::array<PieceArt, kPieceCount> kPieces{{
    {{98, 14, 182, 64}, {106, 14, 174, 50}},       // 1 the nest, on the beam
    {{556, 33, 620, 103}, {562, 38, 614, 96}},     // 2 the box with the Tesla coil, on the shelf
    {{660, 17, 710, 67}, {665, 22, 705, 62}},      // 3 the box with the alarm clock, on the high shelf
    {{101, 410, 151, 470}, {105, 416, 147, 458}},  // 4 the box with the camera, on the floor
    {{338, 286, 438, 380}, {346, 290, 430, 372}},  // 5 the box with the gramophone, on closet 9
    {{866, 262, 944, 298}},                        // 6 the dresser's right drawer
    {{770, 262, 848, 298}, {784, 232, 836, 264}},  // 7 the dresser's left drawer, with the inkwell
    {{584, 205, 652, 350}, {590, 252, 646, 314}},  // 8 the wall cabinet, with the fan
    {{325, 380, 432, 470}},                        // 9 the low cupboard
    {{680, 150, 754, 236}, {692, 160, 742, 228}},  // 10 the safe, with the kerosene lamp
    {{463, 4, 547, 88}},                           // 11 the background; its round window opens
    {{285, 90, 455, 262}},                         // 12 the cuckoo clock: its triangle and pendulum
    {{212, 92, 288, 212}, {228, 130, 274, 176}},   // 13 the poster, with the ball in the wall behind it
}};

constexpr const PieceArt& piece_art(int n) { return kPieces[std::size_t(n - 1)]; }

// How far the flaps of a box stand above its lift rectangle.
constexpr double flap_height(int n) { return 6 + (piece_art(n).body.height() > 80 ? 4 : 0); }

// The painted things' rectangles in the room (the hamster stands at the room's centre).
constexpr RoomRect painted_rect(const game::attic::ItemRect& r) {
    return {art::kRoomCentreX + r.left, art::kRoomCentreY + r.top, art::kRoomCentreX + r.right,
            art::kRoomCentreY + r.bottom};
}

// How long the hamster's action with each item lasts, in seconds: until the
// item's line is over in every language, the line being said from the
// action's start (the inkwell's from its frame 190 on), and never shorter
// than the motion. The voice generators check it for every line they speak.
// Each motion keeps its own pace; the hamster rests after it until then.
inline constexpr std::array<double, kItemCount> kActionSeconds{
    4.9, 5.6, 4.4, 4.5, 4.7, 5.9, 12.1, 5.5, 4.8, 4.6, 5.3, 5.2, 5.0, 5.3, 4.6, 5.7, 6.2,
};

// The piece that holds an item, or 0.
constexpr int piece_of_item(int item) {
    for (int n = 1; n <= kPieceCount; ++n)
        if (game::attic::piece(n).item == item) return n;
    return 0;
}

}  // namespace assetgen::attic
