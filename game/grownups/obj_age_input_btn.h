#pragma once
// The year picker's "Cancel" (type 0) and "OK" (type 1): invisible touch areas
// below the wheel that show only their labels. They act at once on the press,
// but not during their first 5 frames, so the tap that opened the picker
// never closes it.
#include <string_view>

#include "game/input/mtObj.h"

namespace game {

class obj_age_input_btn : public mtObj {
    ENG_OBJECT(obj_age_input_btn, mtObj)
public:
    static constexpr int deaf_frames = 5;

    int type = 0;
    int text = eng::no_sprite;  // the label
    bool md = false;
    int age_frames = 0;  // frames since creation
    eng::InstanceId list = eng::noone;

    void on_create() override;
    void on_cleanup() override;
    void on_step() override { ++age_frames; }
    void on_pressed() override;
    void on_global_released() override { md = false; }
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

    // Renders the label; "Cancel" starts at its left edge, "OK" ends at its right edge.
    void set_text(std::string_view label);
};

}  // namespace game
