#pragma once
// The gym as the art sees it: the game's own table of the gym (the pieces'
// rectangles, items and sounds, where each item lies, the boxes' places and
// skeleton slots) with what only the art needs beside it: how big each piece
// of equipment looks where it lies. Everything is painted in room units (the
// reference frame, 1024 x 575, y down); the gym skeleton's origin is where the
// game puts the environment.
#include <array>
#include <string>
#include <string_view>

#include "game/rooms/gym/gym_layout.h"
#include "tools/assetgen/art/room_backdrops.h"
#include "tools/assetgen/art/room_pieces.h"

namespace assetgen::gym {

inline constexpr const char* kFolder = game::gym::sprite_folder;
inline constexpr std::string_view kSoundFolder = game::gym::house_row.sound_folder;
inline constexpr int kSlotCount = game::gym::slot_count;
inline constexpr int kItemCount = game::gym::item_count;
// The colours of its walls and floor, and of its stand-in cover on the house screen.
inline constexpr house::RoomColours kColours{palette::mint, palette::sky_pale, palette::honey, palette::teal};

// Where the game puts the environment (and the front layer) and the hamster, in the room.
inline constexpr double kOriginX = art::kRoomCentreX + game::gym::environment_dx;
inline constexpr double kOriginY = art::kRoomCentreY + game::gym::environment_dy;
inline constexpr double kHamsterX = art::kRoomCentreX + game::gym::hamster_dx;
inline constexpr double kHamsterY = art::kRoomCentreY + game::gym::hamster_dy;

// The backdrop is centred on the room's centre: a room point lies this far into it.
inline constexpr double kBackdropDx = kBackdropWidth / 2.0 - art::kRoomCentreX;
inline constexpr double kBackdropDy = kBackdropHeight / 2.0 - art::kRoomCentreY;

// The floor meets the wall here; the lockers and the shelf stand on it.
inline constexpr double kFloorY = 234;

// The window's glass on the wall, over the barbell's rack: the sky over a hill
// by day, the moon and the stars on the night backdrop.
inline constexpr art::RoomRect kWindow{232, 22, 412, 140};

const game::gym::FurnitureSlot& slot(int index);

// A slot's touch rectangle in the room.
art::RoomRect slot_rect(int index);

// A box's picture in the room: centred where the game makes its lifted copy,
// as large as fits its rectangle, a whole number of units across.
art::RoomRect box_rect(int slot);

// An item's place in the room.
struct ItemSpot {
    double x, y;
};
ItemSpot item_spot(int item);

// How big each piece of equipment looks where it lies, in room units (before
// its angle): it fits the piece that holds it and reads at once.
struct ItemLook {
    double width, height;
};

inline constexpr std::array<ItemLook, kItemCount> kItemLooks{{
    {74, 36},   // 0 dumbbells, a pair on the floor
    {84, 84},   // 1 fitball
    {100, 84},  // 2 kick scooter
    {90, 36},   // 3 skateboard, on top of the lockers
    {104, 86},  // 4 crossfit box
    {150, 46},  // 5 barbell, on its rack
    {90, 46},   // 6 exercise mat, rolled up, standing in its locker
    {100, 26},  // 7 hoop, leaning in its locker
    {64, 64},   // 8 skipping rope
    {46, 30},   // 9 expander
    {66, 42},   // 10 ab roller
    {56, 30},   // 11 foam roller
    {56, 62},   // 12 jumping shoes
    {56, 62},   // 13 weight
    {56, 64},   // 14 gymnastic ribbon
    {48, 48},   // 15 ball
}};

// How long each exercise lasts, in seconds. The item's line, said from the
// tap on, is over before it in every language (the voice generators check it
// for every line they speak); the exercise lasts past the camera's
// one-second approach.
inline constexpr std::array<double, kItemCount> kActionSeconds{
    3.6, 3.7, 3.8, 3.7, 3.7, 3.6, 3.8, 3.7, 3.6, 3.6, 3.8, 3.8, 3.6, 3.7, 3.8, 3.6,
};

}  // namespace assetgen::gym
