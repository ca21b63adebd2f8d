#pragma once
// The garage as the art sees it: the game's table of the garage (the pieces'
// items, depths and kinds, the items' hint points, the painted items'
// rectangles) with what only the art needs beside it, piece by piece: where
// each piece stands in the room's picture and what it looks like. Room units,
// y downwards; every piece's skeleton stands where the game places it.
#include <array>
#include <string_view>

#include "game/rooms/garage/garage_layout.h"
#include "tools/assetgen/art/house_layout.h"
#include "tools/assetgen/art/room_pieces.h"
#include "tools/assetgen/paint/style.h"

namespace assetgen::garage {

using art::RoomRect;
using game::garage::Kind;

inline constexpr std::string_view kFolder = game::garage::house_row.folder;
inline constexpr std::string_view kSoundFolder = game::garage::house_row.sound_folder;
inline constexpr int kPieceCount = game::garage::environment_count;
inline constexpr int kItemCount = game::garage::item_count;
// The colours of its walls and floor, and of its stand-in cover on the house screen.
inline constexpr house::RoomColours kColours{palette::sky, palette::sky_pale, palette::stone, palette::apricot};

// The floor meets the back wall here.
inline constexpr double kFloorY = 440;

// How a piece looks, and so how it opens.
enum class Look {
    room,      // the background
    closet,    // a tall door hinged on its left
    tall_box,  // a tall cardboard box whose flaps fold up
    box,       // a cardboard box whose flaps fold up
    crate,     // a wooden crate whose lid lifts
    drawer,    // its front tips down to a lip and shows the tray inside
    pail,      // a pail whose lid lifts
    hatch,     // a little door high in the wall that falls open
    satchel,   // a bag on a hook whose flap lifts
    sack,      // a sack on a hook that only puffs
    loose,     // a thing lying in the open
};

struct PieceLook {
    Look look;
    RoomRect rect;  // where it stands at rest, and where it takes touches
    Rgb colour;
};

// By piece, in the game's table order.
inline constexpr std::array<PieceLook, kPieceCount> kLooks{{
    {Look::room, {-208, -112, 1232, 688}, palette::sky},     {Look::closet, {275, 235, 345, 440}, palette::teal},
    {Look::closet, {140, 185, 270, 440}, palette::apricot},  {Look::tall_box, {354, 255, 429, 440}, palette::wood},
    {Look::crate, {128, 482, 232, 564}, palette::wood},      {Look::box, {895, 72, 965, 116}, palette::wood},
    {Look::box, {882, 117, 978, 165}, palette::wood},        {Look::crate, {880, 486, 986, 566}, palette::wood},
    {Look::drawer, {878, 170, 982, 214}, palette::sky_pale}, {Look::drawer, {618, 206, 712, 250}, palette::butter},
    {Look::drawer, {618, 256, 712, 320}, palette::butter},   {Look::drawer, {618, 326, 712, 372}, palette::butter},
    {Look::drawer, {618, 378, 712, 432}, palette::butter},   {Look::drawer, {878, 218, 982, 264}, palette::sky_pale},
    {Look::drawer, {878, 268, 982, 312}, palette::sky_pale}, {Look::drawer, {878, 316, 982, 360}, palette::sky_pale},
    {Look::drawer, {742, 372, 864, 418}, palette::cream},    {Look::box, {702, 452, 790, 514}, palette::wood},
    {Look::drawer, {742, 318, 864, 366}, palette::cream},    {Look::box, {580, 121, 630, 165}, palette::wood},
    {Look::box, {738, 117, 800, 165}, palette::wood},        {Look::pail, {254, 446, 316, 510}, palette::sky},
    {Look::pail, {612, 448, 676, 512}, palette::coral},      {Look::hatch, {104, 12, 216, 84}, palette::wood},
    {Look::satchel, {318, 40, 422, 152}, palette::leaf},     {Look::sack, {232, 58, 302, 142}, palette::stone},
    {Look::loose, {88, 442, 166, 481}, palette::berry},      {Look::loose, {636, 98, 704, 165}, palette::coral},
    {Look::loose, {866, 364, 992, 462}, palette::grass},
}};

// The skeleton's origin of piece n: where the game places it.
constexpr double origin_y(int piece) { return art::kRoomCentreY + game::garage::pieces[std::size_t(piece)].dy; }

// The hint point of an item, in the room.
constexpr std::pair<double, double> hint_point(int item) {
    const auto& h = game::garage::items[std::size_t(item)].hint;
    return {h.x, h.y};
}

// The hamster stands in the middle, its feet on the floor a little in front of the wall.
inline constexpr double kHamsterFeetY = 470;

// How long each action lasts, in seconds: past its voice frame by enough for
// the line to be said, in every language, before the hamster goes back to
// idling (the voice generators check it for every line they speak); the
// hamster cheers until then.
inline constexpr std::array<double, kItemCount> kActionSeconds{
    12.6, 8.5, 13.0, 7.3, 12.0, 5.9, 7.4, 9.7, 5.9, 7.1, 6.7, 10.1, 8.2, 12.3, 6.7, 7.6,
};

}  // namespace assetgen::garage
