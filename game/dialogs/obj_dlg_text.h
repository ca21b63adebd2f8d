#pragma once
// A dialog's text: its text sprite, tinted, which is also its touch mask.
#include "game/dialogs/obj_dlg_centred.h"

namespace game {

class obj_dlg_text : public obj_dlg_centred {
    ENG_OBJECT(obj_dlg_text, obj_dlg_centred)
public:
    int spr_text = eng::no_sprite;  // the text sprite, also the touch mask
    int col = 16777215;             // the tint

    LayoutKind layout() const override { return LayoutKind::texts; }
    void on_draw() override;
};

}  // namespace game
