/*
 * Shows one of the year picker's two labels and passes a press to the list as a user event. type
 * does several jobs at once: it picks the label's style, its alignment and side, and the number of
 * the event sent. It therefore has to be set before set_text renders the label.
 */
#include "game/grownups/obj_age_input_btn.h"
#include "game/shell/dump_fields.h"

#include "engine/text/text.h"
#include "game/lang/text_sprite.h"
#include "game/shell/builtin_sprites.h"

namespace game {
namespace {

constexpr double label_size = 30;
constexpr int label_width = 300;
constexpr double label_reach = 45;    // how far a label reaches from its button's centre
constexpr int label_tint = 15971142;  // RGB 70, 179, 243

}  // namespace

// The label is drawn from text; this sprite is not drawn by on_draw.
void obj_age_input_btn::on_create() { sprite_index = builtin_sprite(game(), "spr_age_ok_mask"); }

void obj_age_input_btn::set_text(std::string_view label) {
    // The old label is freed first, so set_text can be called again without leaking a sprite.
    free_text_sprite(runtime().graphics(), text);
    text = _text_to_sprite(game(), label, label_size, type ? eng::text::style_id::italic : eng::text::style_id::regular,
                           label_width);
    eng::Graphics& gfx = runtime().graphics();
    if (!gfx.sprite_exists(text)) return;
    const eng::SpriteSize size = gfx.sprite_size(text);
    // An origin at 0 makes the text run right from x, and one at its full width makes it end at x.
    gfx.set_sprite_origin(text, type ? size.width : 0, size.origin_y);
}

void obj_age_input_btn::on_cleanup() { free_text_sprite(runtime().graphics(), text); }

void obj_age_input_btn::on_pressed() {
    // md stays set until the release, so one press sends one event.
    if (age_frames < deaf_frames || md) return;
    md = true;
    if (eng::Instance* l = runtime().find(list)) l->event_user(type);
}

void obj_age_input_btn::on_draw() {
    if (!runtime().graphics().sprite_exists(text)) return;
    // For x = 200, type 0 starts its label at 155 and type 1 ends its label at 245.
    runtime().graphics().draw_sprite({.sprite = text,
                                      .x = x - label_reach + 2 * label_reach * type,
                                      .y = y - 2,
                                      .xscale = image_xscale,
                                      .yscale = image_yscale,
                                      .colour = label_tint});
}

void obj_age_input_btn::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("type", type);
}

}  // namespace game
