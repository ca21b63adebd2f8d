#pragma once
// Sprites loaded at run time from the file area, cached under a global name
// and released on the next room change. A failed load never stops the game:
// the gear placeholder stands in for an image and the fake skeleton for a
// skeleton.
#include <string>

namespace game {

class Game;

// The sprite cached under `name`, loading `path` when the name holds none.
// A path containing ".json" is a skeleton; anything else a PNG image.
int loadSprite(Game& game, const std::string& path, const std::string& name);

// Frees every queued sprite except the placeholders.
void FreeRes(Game& game);

// Queues a sprite made at run time (a capture, a text) for the next release.
void queue_for_release(Game& game, int sprite);

// The placeholders, built into the game and never freed.
int spr_gear(Game& game);
int skeleton_fake(Game& game);

}  // namespace game
