#pragma once
// A dialog button: the press of obj_btn, then the action `use` (for a button
// that leads out of the game, once the parental gate is passed); the label is
// drawn unscaled over the dipping plate. In the layout editor's mode a press
// grabs it, and it lines up with the other buttons.
#include <string>

#include "game/dialogs/dialog_piece.h"
#include "game/input/obj_btn.h"

namespace game {

class obj_dlg_btn : public obj_btn, public DialogPiece {
    ENG_OBJECT(obj_dlg_btn, obj_btn)
public:
    std::string use;         // the action routine, by name
    bool past_gate = false;  // the action waits for the parental gate's right answer

    LayoutKind layout() const override { return LayoutKind::buttons; }
    void on_create() override;
    void on_pressed() override;
    void on_global_released() override;
    void on_step() override;
    void on_draw() override;
    void on_user_event(int n) override;
    void dump_fields(DumpFields& f) const override;
};

}  // namespace game
