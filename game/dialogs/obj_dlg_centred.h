#pragma once
// A dialog's text or picture: a centred piece that takes touches only in the
// layout editor's mode, where it is dragged and snaps to the room's middle.
#include "game/dialogs/dialog_piece.h"

namespace game {

class obj_dlg_centred : public mtObj, public DialogPiece {
    ENG_OBJECT(obj_dlg_centred, mtObj)
public:
    void on_create() override;
    void on_pressed() override;
    void on_global_released() override;
    void on_step() override;
    void on_draw() override;
};

}  // namespace game
