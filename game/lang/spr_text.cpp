#include "game/lang/spr_text.h"

#include <string_view>

#include "engine/text/text.h"
#include "game/lang/spr_text_entries.h"
#include "game/lang/text_sprite.h"
#include "game/shell/game.h"

namespace game {
namespace {

using spr_text_table::Entry;
using spr_text_table::Rendering;

constexpr int style = eng::text::style_id::label;

// Joins the lines with a newline and skips unused key places. Entry 11 in English gives "Did you
// like our game?", a line break, then "Rate it!".
std::string text_of(const Entry& e, const UiTexts& texts) {
    std::string out;
    for (std::string_view key : e.keys) {
        if (key.empty()) continue;
        if (!out.empty()) out += '\n';
        out += e.fixed ? key : ui_text(texts, key);
    }
    return out;
}

void render_entries(Game& game, LangState& state) {
    for (const Entry& e : spr_text_table::entries) {
        const std::string text = text_of(e, state.texts);
        const int sprite = e.rendering == Rendering::fitted
                               ? text_to_sprite_fit(game, e.size, text, style, e.width, e.height)
                               : _text_to_sprite(game, text, e.size, style, e.width);
        center_text_sprite(game, sprite);
        game.g.spr_text[static_cast<std::size_t>(e.index)] = sprite;
    }
}

}  // namespace

std::string spr_text_string(const UiTexts& texts, int index) {
    const Entry* e = spr_text_table::find_entry(index);
    return e ? text_of(*e, texts) : std::string{};
}

void build_spr_text(Game& game, LangState& state) {
    ums_scr_loc_text(state.texts, game.g.current_mod);
    render_entries(game, state);
}

void rebuild_spr_text(Game& game, LangState& state) {
    ums_scr_change_loc(state.texts, game.g.current_mod);
    eng::Graphics& gfx = game.rt.graphics();
    for (int& sprite : game.g.spr_text) {
        // Freed before the slot is overwritten, since the id held here is the one used to release
        // the image.
        if (sprite >= 0 && gfx.sprite_exists(sprite)) gfx.free_sprite(sprite);
        // Resets slots without an entry too, so no freed id stays behind.
        sprite = -1;
    }
    render_entries(game, state);
}

}  // namespace game
