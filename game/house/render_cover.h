#pragma once
// The cover of a house room: the room's content at its reference frame as it
// looks when the entry zoom starts, without the camera's own drawing. The
// asset build writes every room's cover with it, so that the picture in the
// house's opening always equals the room. Its night cover is the room as the
// game leaves it asleep: its hamster gone to bed, its backdrop's night form
// where it has one.
#include <string>

#include "engine/core/room.h"

namespace game {

class Game;

// Enters `room` in a game that has not entered any room yet, plays its first
// frame and writes the window's pixels to `file` as a PNG. The window should
// have the reference shape (1024 x 575). False, with a debug line, when the
// game has no renderer or the file cannot be written.
bool render_cover(Game& game, eng::RoomId room, const std::string& file, bool night = false);

// Every house room's cover and night cover into `folder`, under the cover's
// file name of the room's row; false when one could not be written.
bool render_covers(Game& game, const std::string& folder);

}  // namespace game
