#pragma once
// The grown-ups' room behind the parental gate: the legal links, the maker's
// other games, the rating button, the way to the play time, the sound and
// music switches, the language button and the way back to the house screen.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_parental();

}  // namespace game
