#pragma once
// Texts rendered into sprites in the current language's fonts and reading
// direction. The text is white, so that a caller's tint gives its colour.
// Every sprite returned is new and belongs to the caller.
#include <string_view>

#include "engine/core/graphics.h"

namespace game {

class Game;

// The default font (fnt_default): the size of its texts before a caller scales them.
inline constexpr double fnt_default_size = 48;

// Direct rendering: the text at a font size and style (the rasteriser's
// flags), wrapped at max_width where it is above 0 (0 or less: no limit).
// The origin is the centre of the text's ink. -1 where the graphics make no
// images (tests of game logic without a renderer).
int _text_to_sprite(Game& game, std::string_view text, double size, int style = 0, int max_width = 0);

// Fitted rendering: the text wrapped at the box width, at the given font size
// or at the largest smaller one at which it fits within box_w x box_h.
int text_to_sprite_fit(Game& game, double size, std::string_view text, int style, int box_w, int box_h);

// Sets a text sprite's origin to the centre of its image.
void center_text_sprite(Game& game, int sprite);

// The scale at which the sprite's image fits within box_w x box_h; 1 for a
// sprite that does not exist or has no size.
double text_fit_scale(Game& game, int sprite, double box_w, double box_h);

// Frees a text sprite the caller owns, if it exists, and forgets it. It takes
// the graphics alone, so that an instance can free its texts when the game
// ends, after the game's own state is gone.
void free_text_sprite(eng::Graphics& gfx, int& sprite);

}  // namespace game
