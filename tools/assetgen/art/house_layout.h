#pragma once
// Where the rooms sit in the house picture. The house screen draws house.png
// centred on the screen and each room's cover behind it, shrunk by the room's
// factor and centred at the opening's offset from the house centre; the
// coming-soon sign and its background sit in one more opening.
#include <string_view>
#include <vector>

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
    bool under_roof = false;  // the room below the roof: its stand-in cover has a sloped ceiling
};

inline constexpr double kComingSoonShrink = 4.48;  // the same size as the gym's opening above it

// The openings of the house rooms in the order of their buttons, then the coming-soon opening.
const std::vector<Opening>& openings();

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
