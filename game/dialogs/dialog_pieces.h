#pragma once
// The pieces of a dialog: its buttons, its text and its picture, each at a
// slot of its layout table. In the desktop layout editor's mode a press
// grabs a piece, which then follows the touch and snaps into line.
#include <string>

#include "game/dialogs/dialog_layouts.h"
#include "game/input/obj_btn.h"

namespace game {

// The layout editor's side of a piece, beside its object type.
class DialogPiece {
public:
    virtual ~DialogPiece() = default;
    virtual LayoutKind layout() const = 0;

    int ind = 0;                // the layout slot
    bool dev_mode = false;      // the layout editor's mode
    bool md = false;            // held
    double md_x = 0, md_y = 0;  // the grab offset
};

// A dialog button: the press of obj_btn, then the action `use` (for a button
// that leads out of the game, once the parental gate is passed); the label is
// drawn unscaled over the dipping plate.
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

// A text or a picture: centred pieces that snap to the room's middle.
class obj_dlg_centred : public mtObj, public DialogPiece {
    ENG_OBJECT(obj_dlg_centred, mtObj)
public:
    void on_create() override;
    void on_pressed() override;
    void on_global_released() override;
    void on_step() override;
    void on_draw() override;
};

class obj_dlg_text : public obj_dlg_centred {
    ENG_OBJECT(obj_dlg_text, obj_dlg_centred)
public:
    int spr_text = eng::no_sprite;  // the text sprite, also the touch mask
    int col = 16777215;             // the tint

    LayoutKind layout() const override { return LayoutKind::texts; }
    void on_draw() override;
};

class obj_dlg_pic : public obj_dlg_centred {
    ENG_OBJECT(obj_dlg_pic, obj_dlg_centred)
public:
    LayoutKind layout() const override { return LayoutKind::pictures; }
};

// Switches the editor mode of every piece present.
void toggle_dialog_edit_mode(eng::Runtime& rt);

// Calls fn(instance, piece) for every dialog piece present.
template <class F>
void each_dialog_piece(eng::Runtime& rt, F&& fn) {
    rt.each<mtObj>([&](mtObj& o) {
        if (auto* piece = dynamic_cast<DialogPiece*>(&o)) fn(o, *piece);
    });
}

}  // namespace game
