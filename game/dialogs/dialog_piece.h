#pragma once
// The layout editor's side of a dialog's piece (its buttons, its text and its
// picture), beside the piece's object type: the slot of its layout table it
// stands at and, in the desktop layout editor's mode, the grab that makes it
// follow the touch.
#include "engine/core/graphics.h"
#include "game/dialogs/dialog_layouts.h"
#include "game/input/mtObj.h"

namespace game {

class DialogPiece {
public:
    virtual ~DialogPiece() = default;
    virtual LayoutKind layout() const = 0;

    int ind = 0;                // the layout slot
    bool dev_mode = false;      // the layout editor's mode
    bool md = false;            // held
    double md_x = 0, md_y = 0;  // the grab offset

protected:
    // Holds the piece `o` where the touch pressed it.
    void grab(const mtObj& o);
    // Moves the held piece with the touch, keeping the grab offset.
    void follow(mtObj& o) const;
};

// Whether two coordinates lie within `by` of each other: a dragged piece snaps into line.
bool snaps(double a, double b, double by);

// A guide of the editor between two points, straight across or down.
void draw_guide(eng::Graphics& gfx, double x1, double y1, double x2, double y2);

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
