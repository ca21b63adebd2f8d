#pragma once
// Text drawn with a one-pixel outline, for labels over busy pictures.
#include <string_view>

#include "engine/text/text.h"

namespace game {

class Game;
struct LangState;

// The font of outlined texts.
inline constexpr double outline_text_size = 24;
inline constexpr int outline_text_style = eng::text::style_id::label;

// Draws the text centred on (x, y): four times in the outline colour at the
// diagonal offsets of one unit, then once in the main colour at (x, y), each
// at `scale` in both directions and turned by `angle` degrees. A "#" in the
// text breaks the line. Colours are blue-green-red. Each text is rendered
// once per room; the rendering is kept until the room ends.
void draw_text_outline_t(Game& game, double x, double y, std::string_view text, int colour, int outline_colour,
                         double scale, double angle);

// Frees the outlined texts rendered in the room that ends.
void release_outline_texts(Game& game, LangState& state);

}  // namespace game
