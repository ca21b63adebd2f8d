#pragma once
// A picture of the room's last frame as a sprite.
namespace game {

class Game;

// The render surface's content as a new opaque sprite of its pixel size with
// its origin at the centre, queued for release; -1 without a render surface.
int screen_to_sprite(Game& game);

}  // namespace game
