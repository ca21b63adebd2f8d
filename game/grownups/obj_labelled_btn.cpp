#include "game/grownups/obj_labelled_btn.h"

#include <algorithm>

#include "engine/text/text.h"
#include "game/lang/text_sprite.h"

namespace game {

void obj_labelled_btn::set_label(std::string_view text) {
    eng::Graphics& gfx = runtime().graphics();
    free_text_sprite(gfx, label_);
    if (!gfx.sprite_exists(sprite_index)) return;
    const eng::SpriteSize plate = gfx.sprite_size(sprite_index);
    const int box_w = std::max(1, static_cast<int>(plate.width - 2 * label_margin - std::abs(label_dx) * 2));
    const int box_h = std::max(1, static_cast<int>(plate.height - 2 * label_margin));
    label_ = text_to_sprite_fit(game(), label_size, text, eng::text::style_id::label, box_w, box_h);
}

void obj_labelled_btn::on_cleanup() { free_text_sprite(runtime().graphics(), label_); }

void obj_labelled_btn::on_draw() {
    obj_btn::on_draw();
    eng::Graphics& gfx = runtime().graphics();
    if (!gfx.sprite_exists(label_)) return;
    gfx.draw_sprite({.sprite = label_,
                     .x = x + label_dx * image_xscale,
                     .y = y,
                     .xscale = image_xscale,
                     .yscale = image_yscale,
                     .colour = col});
}

}  // namespace game
