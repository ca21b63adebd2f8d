#pragma once
// A button of the grown-ups' screens whose plate carries a text label of its
// own, fitted into the plate and drawn over it; the label dips with the plate.
#include <string_view>

#include "game/input/obj_btn.h"

namespace game {

class obj_labelled_btn : public obj_btn {
    ENG_OBJECT(obj_labelled_btn, obj_btn)
public:
    double label_size = 22;
    double label_margin = 14;  // kept clear around the label, inside the plate
    double label_dx = 0;       // the label's middle from the plate's

    void on_create() override { btn_auto_align = false; }
    void on_cleanup() override;
    void on_draw() override;

    // Renders the label for the plate that the button has now.
    void set_label(std::string_view text);

private:
    int label_ = eng::no_sprite;
};

}  // namespace game
