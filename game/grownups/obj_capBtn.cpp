/*
 * Turns a number into a labelled button and reports it to its gate when the button's action event
 * arrives. The creator sets gate and calls set_number after creation; until then there is no label
 * to draw.
 */
#include "game/grownups/obj_capBtn.h"
#include "game/shell/dump_fields.h"

#include "engine/text/text.h"
#include "game/grownups/obj_captcha.h"
#include "game/lang/text_sprite.h"
#include "game/shell/load_sprite.h"

namespace game {
namespace {

constexpr double plate_scale = 1.5;
constexpr double label_margin = 20;

}  // namespace

void obj_capBtn::on_create() {
    btn_auto_align = false;
    sprite_index = loadSprite(game(), "menu/spr_btn_small.png", "spr_btn_captcha");
    image_xscale = image_yscale = plate_scale;
}

void obj_capBtn::set_number(int n) {
    num = n;
    ind = std::to_string(n);
    // Frees the previous label first, so the number can be set again without leaking a sprite.
    free_text_sprite(runtime().graphics(), label_);
    label_ = _text_to_sprite(game(), ind, fnt_default_size, eng::text::style_id::label);
    center_text_sprite(game(), label_);
}

void obj_capBtn::on_cleanup() { free_text_sprite(runtime().graphics(), label_); }

void obj_capBtn::on_user_event(int n) {
    if (n != button_action) return;
    if (auto* g = runtime().get<obj_captcha>(gate)) {
        // otvet must be set before the event, which compares it with the sum. The check ends in
        // closing the gate, which destroys this button too, so nothing should follow it here.
        g->otvet = num;
        g->event_user(obj_captcha::check_event);
    }
}

void obj_capBtn::on_draw() {
    obj_btn::on_draw();
    eng::Graphics& gfx = runtime().graphics();
    if (!gfx.sprite_exists(label_) || !gfx.sprite_exists(sprite_index)) return;
    const eng::SpriteSize plate = gfx.sprite_size(sprite_index);
    // The room for the label is the scaled plate less the margin: a plate 100 wide leaves 100 *
    // 1.5 - 20 = 130.
    const double s = text_fit_scale(game(), label_, plate.width * image_xscale - label_margin,
                                    plate.height * image_yscale - label_margin);
    gfx.draw_sprite({.sprite = label_, .x = x, .y = y, .xscale = s, .yscale = s, .colour = col});
}

void obj_capBtn::dump_fields(DumpFields& f) const {
    obj_btn::dump_fields(f);
    f.add("num", num);
}

}  // namespace game
