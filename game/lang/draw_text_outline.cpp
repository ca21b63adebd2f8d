#include "game/lang/draw_text_outline.h"

#include <algorithm>
#include <string>

#include "game/lang/lang_state.h"
#include "game/lang/text_sprite.h"
#include "game/shell/game.h"

namespace game {
namespace {

// One white sprite per text serves every colour: the draw tints it. Where the
// graphics make no images, the -1 is kept too, so nothing is rendered again.
int outline_sprite(Game& game, LangState& state, std::string_view text) {
    eng::Graphics& gfx = game.rt.graphics();
    if (auto it = state.outline_texts.find(text);
        it != state.outline_texts.end() && (it->second < 0 || gfx.sprite_exists(it->second)))
        return it->second;
    std::string lines(text);
    std::replace(lines.begin(), lines.end(), '#', '\n');
    const int sprite = _text_to_sprite(game, lines, outline_text_size, outline_text_style);
    center_text_sprite(game, sprite);
    state.outline_texts.insert_or_assign(std::string(text), sprite);
    return sprite;
}

}  // namespace

void draw_text_outline_t(Game& game, double x, double y, std::string_view text, int colour, int outline_colour,
                         double scale, double angle) {
    LangState* state = lang_state(game);
    if (!state) return;  // nothing to keep the rendering in before start-up made the services instance
    const int sprite = outline_sprite(game, *state, text);
    if (sprite < 0) return;
    eng::Graphics& gfx = game.rt.graphics();
    eng::SpriteDraw d;
    d.sprite = sprite;
    d.xscale = d.yscale = scale;
    d.angle = angle;
    d.colour = outline_colour;
    constexpr double offsets[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& o : offsets) {
        d.x = x + o[0];
        d.y = y + o[1];
        gfx.draw_sprite(d);
    }
    d.x = x;
    d.y = y;
    d.colour = colour;
    gfx.draw_sprite(d);
}

void release_outline_texts(Game& game, LangState& state) {
    eng::Graphics& gfx = game.rt.graphics();
    for (const auto& [text, sprite] : state.outline_texts)
        if (sprite >= 0 && gfx.sprite_exists(sprite)) gfx.free_sprite(sprite);
    state.outline_texts.clear();
}

}  // namespace game
