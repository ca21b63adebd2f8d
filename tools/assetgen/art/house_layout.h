#pragma once
// Where the rooms sit in the house picture. The house screen draws house.png
// centred on the screen and each room's cover behind it, shrunk by the room's
// factor and centred at the opening's offset from the house centre; the
// coming-soon sign and its background sit in a fifth opening.
#include <array>
#include <string_view>

#include "game/house/coming_soon_opening.h"
#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/garage/garage_layout.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/kitchen/kitchen_layout.h"
#include "tools/assetgen/paint/style.h"

namespace assetgen::house {

inline constexpr int kHouseWidth = 1440;
inline constexpr int kHouseHeight = 800;
inline constexpr int kCoverWidth = 1024;  // a cover is the room's reference frame
inline constexpr int kCoverHeight = 575;
inline constexpr const char* kFolder = "burrow_land/home/";

// The colours of a room's stand-in cover.
struct RoomColours {
    Rgb wall, pattern, floor, trim;
};

struct Opening {
    std::string_view name;   // the room's name, or "" for the coming-soon opening
    double dx, dy;           // offset of the opening's centre from the house centre
    double shrink;           // cover size / opening size
    std::string_view cover;  // cover file in the house folder; empty for the coming-soon opening
    RoomColours colours;
};

inline constexpr double kComingSoonShrink = 4.48;  // the same size as the gym's opening above it

// The colours of each room's stand-in cover and backdrop.
constexpr RoomColours colours_of(std::string_view room) {
    if (room == "attic") return {palette::rose, palette::lilac, palette::wood, palette::berry};
    if (room == "kitchen") return {palette::butter, palette::cream, palette::wood, palette::coral};
    if (room == "gym") return {palette::mint, palette::sky_pale, palette::honey, palette::teal};
    return {palette::sky, palette::sky_pale, palette::stone, palette::apricot};
}

// The rooms' rows, in the order of the house screen's buttons.
inline constexpr std::array<const game::house::HouseRoom*, 4> kRooms{&game::attic::house_row, &game::kitchen::house_row,
                                                                     &game::gym::house_row, &game::garage::house_row};

// The openings of the house rooms, then the coming-soon opening.
inline constexpr std::array<Opening, kRooms.size() + 1> kOpenings = [] {
    std::array<Opening, kRooms.size() + 1> out{};
    for (std::size_t i = 0; i < kRooms.size(); ++i) {
        const game::house::HouseRoom& r = *kRooms[i];
        out[i] = {r.name, r.dx, r.dy, r.shrink, r.cover, colours_of(r.name)};
    }
    out.back() = {"", game::house::coming_soon_dx, game::house::coming_soon_dy, kComingSoonShrink, "", {}};
    return out;
}();

// The coming-soon sign stands this far below its opening's centre on the house
// screen (its feet), at kSignScale; the rooms' cameras draw the still picture
// centred kStillSignOffset below the opening's centre instead.
inline constexpr double kSignFeet = 50;
inline constexpr double kSignScale = 0.9;
inline constexpr double kStillSignOffset = 7;

// The opening's centre and size in house.png pixels.
struct Rect {
    double x, y, w, h;
};
inline Rect opening_rect(const Opening& o) {
    const double w = kCoverWidth / o.shrink, h = kCoverHeight / o.shrink;
    const double cx = kHouseWidth / 2.0 + o.dx, cy = kHouseHeight / 2.0 + o.dy;
    return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace assetgen::house
