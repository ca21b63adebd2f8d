#pragma once
// A dialog's picture.
#include "game/dialogs/obj_dlg_centred.h"

namespace game {

class obj_dlg_pic : public obj_dlg_centred {
    ENG_OBJECT(obj_dlg_pic, obj_dlg_centred)
public:
    LayoutKind layout() const override { return LayoutKind::pictures; }
};

}  // namespace game
