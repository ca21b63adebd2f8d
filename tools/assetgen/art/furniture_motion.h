#pragma once
// How a piece of furniture moves in its four animations: "close_idle" (closed
// at rest), "open" (opening), "open_idle" (open at rest) and "close"
// (closing). Where the pieces of a room share one skeleton (the kitchen, the
// gym) each piece's animations carry its number ("14_open") and move only its
// own bones, so every piece plays on its own track; where every piece is a
// skeleton of its own (the garage, the attic) the names are plain.
#include <string>

#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

inline constexpr double kPieceOpenSeconds = 0.4;
inline constexpr double kPieceCloseSeconds = 0.35;
inline constexpr double kPieceRestSeconds = 1.0;  // the resting poses last more than one frame

// The animation names of one piece.
struct PieceAnimations {
    int index = 0;
    bool numbered = true;  // names carry the piece's number

    // "_open" gives "14_open", or "open" for a piece of its own.
    std::string name(const char* suffix) const {
        return numbered ? std::to_string(index) + suffix : std::string(suffix + 1);
    }
};

// How one bone moves between rest (closed) and open. A shake keeps rest at
// both ends and wobbles in between.
enum class Channel { rotate, scale, translate };

struct Motion {
    std::string bone;
    Channel channel;
    double rest_x, rest_y, open_x, open_y;
    bool shake = false;
};

// Keys the motion into the piece's four animations: a springy opening with a
// little overshoot, a plain closing; a shake opens and comes back to rest.
void animate(spine::Skeleton& s, const PieceAnimations& piece, const Motion& m);

// A slot whose picture shows only while the piece is open (the inside of a drawer).
void show_when_open(spine::Skeleton& s, const PieceAnimations& piece, const std::string& slot);
// A slot whose picture shows only while the piece is shut (a lid that the open piece shows tipped back).
void hide_when_open(spine::Skeleton& s, const PieceAnimations& piece, const std::string& slot);

}  // namespace assetgen::art
