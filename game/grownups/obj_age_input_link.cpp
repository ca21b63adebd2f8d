/*
 * Shows the privacy policy link as a rendered label on a white ground and opens its address when
 * pressed. The address is fetched once at creation, while the label can be set again later. The
 * rendered label is also the instance's sprite.
 */
#include "game/grownups/obj_age_input_link.h"

#include "engine/text/text.h"
#include "game/lang/text_sprite.h"
#include "game/services/send_event.h"
#include "game/shell/bounding_box.h"
#include "game/shell/store_links.h"

namespace game {
namespace {

constexpr double link_size = 20;
constexpr int link_width = 300;
// A white ground under the light-blue text, so that it reads on any background.
constexpr double ground_margin = 6;
constexpr int white = 16777215;

}  // namespace

void obj_age_input_link::on_create() { link = privacy_policy_link(game()); }

void obj_age_input_link::set_text(std::string_view label) {
    // The previous label is freed before the new one takes over both text and sprite_index.
    free_text_sprite(runtime().graphics(), text);
    text = sprite_index = _text_to_sprite(game(), label, link_size, eng::text::style_id::link, link_width);
}

void obj_age_input_link::on_cleanup() { free_text_sprite(runtime().graphics(), text); }

void obj_age_input_link::on_pressed() {
    // While md is set, further presses neither report nor open the page again.
    if (md) return;
    md = true;
    send_event(game(), "ads_counter", {std::string("age_gate"), std::string("policy_link")});
    game().services.device->open_url(link);
}

void obj_age_input_link::on_draw() {
    eng::Graphics& gfx = runtime().graphics();
    if (!gfx.sprite_exists(text)) return;
    // The ground is filled before the text, which would otherwise be covered. A box from 100 to
    // 200 is widened to 94 to 206; without a box the text is drawn alone.
    if (const auto box = bounding_box(*this))
        gfx.fill_rect(box->left - ground_margin, box->top - ground_margin, box->right + ground_margin,
                      box->bottom + ground_margin, white, 1);
    gfx.draw_sprite({.sprite = text, .x = x, .y = y, .colour = color});
}

}  // namespace game
