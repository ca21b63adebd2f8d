/*
 * Draws texts from a cache of rendered sprites that fills on first use and is emptied by release.
 */
#include "game/grownups/age_font.h"

#include "engine/text/text.h"
#include "game/lang/text_sprite.h"
#include "game/shell/game.h"

namespace game {

void AgeFont::draw(Game& game, std::string_view text, double x, double y, int colour, double alpha) {
    auto it = sprites_.find(text);
    if (it == sprites_.end()) {
        const int sprite = _text_to_sprite(game, text, size, eng::text::style_id::label);
        center_text_sprite(game, sprite);
        // A negative sprite is cached too, so a text without a usable sprite is skipped on later
        // draws rather than rendered again.
        it = sprites_.emplace(std::string(text), sprite).first;
    }
    if (it->second >= 0)
        game.rt.graphics().draw_sprite({.sprite = it->second, .x = x, .y = y, .colour = colour, .alpha = alpha});
}

void AgeFont::release(eng::Graphics& gfx) {
    for (auto& [text, sprite] : sprites_) free_text_sprite(gfx, sprite);
    sprites_.clear();
}

}  // namespace game
