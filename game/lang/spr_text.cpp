/*
 * Turns a fixed list of entries into sprites, stored in game.g.spr_text under each entry's index.
 * Text flows from the key list through the current language's values to one of two renderers, then
 * into its slot. The first build fills keys and values; a rebuild replaces only the values, frees
 * the old sprites and renders again. Both read current_mod, so it must be set before either call.
 */
#include "game/lang/spr_text.h"

#include <array>
#include <string_view>

#include "engine/text/text.h"
#include "game/lang/text_sprite.h"
#include "game/shell/game.h"

namespace game {
namespace {

enum class Rendering { direct, fitted };

struct Entry {
    int index;
    // Keys looked up in the current language, one per line; or, for a fixed
    // entry, the text itself, the same in every language.
    std::array<std::string_view, 2> keys;
    // When true, the keys are shown as they stand and never looked up.
    bool fixed;
    Rendering rendering;
    double size;
    int width;       // the box's width, or the maximum line width of direct rendering
    int height = 0;  // the box's height (fitted rendering)
};

constexpr int style = eng::text::style_id::label;

// Indices have gaps, so an entry is found by its index field and not by its position; slots
// without an entry get no sprite.
constexpr std::array<Entry, 12> entries{{
    {3, {"other_games"}, false, Rendering::fitted, 22, 110, 20},
    {6, {"rate_us"}, false, Rendering::fitted, 26, 190, 50},
    {7, {"ok"}, false, Rendering::direct, 36, 250},
    {8, {"no_internet"}, false, Rendering::fitted, 28, 500, 40},
    {10, {"leave_feedback"}, false, Rendering::fitted, 26, 200, 100},
    {11, {"like_game", "rate_it"}, false, Rendering::fitted, 32, 500, 150},
    {12, {"yes"}, false, Rendering::direct, 28, 400},
    {14, {"exit"}, false, Rendering::direct, 42, 500},
    {17, {"Retry download"}, true, Rendering::direct, 26, 200},
    {18, {"Start en language"}, true, Rendering::direct, 26, 200},
    {19, {"Select another language"}, true, Rendering::direct, 26, 200},
    {20, {"no_internet"}, false, Rendering::direct, 32, 800},
}};

const Entry* entry_of(int index) {
    for (const Entry& e : entries)
        if (e.index == index) return &e;
    return nullptr;
}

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
    for (const Entry& e : entries) {
        const std::string text = text_of(e, state.texts);
        const int sprite = e.rendering == Rendering::fitted
                               ? text_to_sprite_fit(game, e.size, text, style, e.width, e.height)
                               : _text_to_sprite(game, text, e.size, style, e.width);
        // Replaces the ink-centre origin that both renderers set, so these sprites are placed by
        // their whole image.
        center_text_sprite(game, sprite);
        // The index is used unchecked: spr_text needs a slot for the highest one, 20.
        game.g.spr_text[static_cast<std::size_t>(e.index)] = sprite;
    }
}

}  // namespace

std::string spr_text_string(const UiTexts& texts, int index) {
    const Entry* e = entry_of(index);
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
