#include "game/grownups/obj_frame_link.h"

#include "engine/text/text.h"
#include "game/grownups/parental_layout.h"
#include "game/lang/text_sprite.h"

namespace game {

void obj_frame_link::set_text(std::string_view text) {
    namespace layout = parental_layout;
    free_text_sprite(runtime().graphics(), sprite_index);
    sprite_index = text_to_sprite_fit(game(), layout::link_size, text, eng::text::style_id::link, layout::link_box_w,
                                      layout::link_box_h);
    center_text_sprite(game(), sprite_index);
}

void obj_frame_link::on_cleanup() { free_text_sprite(runtime().graphics(), sprite_index); }

void obj_frame_link::on_user_event(int n) {
    // Without a function set, a tap does nothing.
    if (n == button_action && func_click) func_click(game());
}

void obj_frame_link::on_draw() {
    if (!runtime().graphics().sprite_exists(sprite_index)) return;
    runtime().graphics().draw_sprite(
        {.sprite = sprite_index, .x = x, .y = y, .xscale = image_xscale, .yscale = image_yscale, .colour = text_color});
}

}  // namespace game
