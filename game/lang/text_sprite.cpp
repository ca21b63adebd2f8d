/*
 * Renders strings to images, uploads them as sprites and sets their origins. Both rendering
 * functions share white_text for the style and sprite_of for the upload, and differ only in how
 * the text is laid out. The font family comes from the language state and the language code from
 * current_mod, so both must be up to date before a text is rendered.
 */
#include "game/lang/text_sprite.h"

#include <algorithm>

#include "engine/text/text.h"
#include "game/lang/lang_state.h"
#include "game/shell/game.h"

namespace game {
namespace {

eng::text::TextStyle white_text(Game& game, double size, int style) {
    eng::text::TextStyle s;
    s.size_px = size;
    s.flags = style;
    s.colour_bgr = 16777215;
    // Without a language state the style keeps its default family, so texts can still be rendered.
    if (const LangState* lang = lang_state(game)) s.family = lang->font_family;
    return s;
}

// The centre of the pixels with any ink, as half of left plus right and of
// top plus bottom; the image's centre when nothing is inked.
void set_origin_to_ink_centre(eng::Graphics& gfx, int sprite, const eng::Image& image) {
    // The bounds start inside out, so the first inked pixel sets all four; right stays -1 when
    // there is none.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x) {
            // The fourth byte of a pixel is its alpha; even the faintest antialiased edge counts
            // as ink.
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        gfx.set_sprite_origin(sprite, image.width / 2.0, image.height / 2.0);
    } else {
        // Halves of pixel indices, not of a width: ink from column 10 to 21 gives 15.5.
        gfx.set_sprite_origin(sprite, (left + right) / 2.0, (top + bottom) / 2.0);
    }
}

int sprite_of(Game& game, const eng::Image& image) {
    eng::Graphics& gfx = game.rt.graphics();
    const int sprite = gfx.image_from_pixels(image);
    // A negative id means no image was made; it goes back to the caller unchanged.
    if (sprite >= 0) set_origin_to_ink_centre(gfx, sprite, image);
    return sprite;
}

}  // namespace

int _text_to_sprite(Game& game, std::string_view text, double size, int style, int max_width) {
    const eng::Image image =
        eng::text::render(text, white_text(game, size, style), std::max(max_width, 0), game.g.current_mod);
    return sprite_of(game, image);
}

int text_to_sprite_fit(Game& game, double size, std::string_view text, int style, int box_w, int box_h) {
    const eng::text::FittedText fitted =
        eng::text::render_fitted(text, white_text(game, size, style), box_w, box_h, game.g.current_mod);
    return sprite_of(game, fitted.image);
}

void center_text_sprite(Game& game, int sprite) {
    eng::Graphics& gfx = game.rt.graphics();
    if (!gfx.sprite_exists(sprite)) return;
    const eng::SpriteSize size = gfx.sprite_size(sprite);
    gfx.set_sprite_origin(sprite, size.width / 2.0, size.height / 2.0);
}

// The smaller ratio keeps the proportions: a 200 x 50 image in a 100 x 40 box gives min(0.5, 0.8)
// = 0.5. The result may exceed 1, which enlarges a small text.
double text_fit_scale(Game& game, int sprite, double box_w, double box_h) {
    eng::Graphics& gfx = game.rt.graphics();
    if (!gfx.sprite_exists(sprite)) return 1;
    const eng::SpriteSize size = gfx.sprite_size(sprite);
    if (size.width <= 0 || size.height <= 0) return 1;
    return std::min(box_w / size.width, box_h / size.height);
}

// Takes the id by reference and sets it to -1 even when there was nothing to free, so the caller
// keeps no stale id.
void free_text_sprite(eng::Graphics& gfx, int& sprite) {
    if (gfx.sprite_exists(sprite)) gfx.free_sprite(sprite);
    sprite = -1;
}

}  // namespace game
