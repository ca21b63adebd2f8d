#pragma once
// What a screen where the child plays does at bedtime: the house screen and
// every house room take the hamster's yawn and the way to the evening house
// beside their object type. The bedtime keeper asks the room's first one.
#include "engine/core/runtime.h"

namespace game {

class Game;

class BedtimeRoom {
public:
    virtual ~BedtimeRoom() = default;
    // The hamster yawns, where the screen shows it; false when it cannot now
    // (it is busy), so the yawn waits.
    virtual bool yawn() = 0;
    // Nothing runs that going to bed would cut short: no action or meal, no
    // finger on the screen, no move of the camera, no room change.
    virtual bool calm() const = 0;
    // Sets off for the evening house; false when the screen cannot leave yet.
    virtual bool go_to_bed() = 0;
};

// The first instance of the room that is a bedtime room; null where there is none.
BedtimeRoom* bedtime_room(eng::Runtime& rt);

// No finger is on the screen: what every screen's calm moment needs.
bool fingers_up(const Game& game);

}  // namespace game
