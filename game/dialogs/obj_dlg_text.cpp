#include "game/dialogs/obj_dlg_text.h"

namespace game {

void obj_dlg_text::on_draw() {
    image_blend = col;
    obj_dlg_centred::on_draw();
}

}  // namespace game
