#pragma once
// The play-time screen of the grown-ups' area: the daily play time to choose,
// today's minutes, ten more minutes or no limit for the rest of today while a
// limit holds, and the last seven days at a glance. It is reached from the
// grown-ups' room, and straight from the parental gate of the evening house;
// its back button returns to the grown-ups' room.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_playtime();

}  // namespace game
