#pragma once
// The age gate's privacy link, in the top left corner: a press reports it and
// opens the privacy policy at once.
#include <string>
#include <string_view>

#include "game/input/mtObj.h"

namespace game {

class obj_age_input_link : public mtObj {
    ENG_OBJECT(obj_age_input_link, mtObj)
public:
    int text = eng::no_sprite;
    std::string link;      // the privacy policy of this system
    int color = 16762734;  // RGB 110, 199, 255
    bool md = false;

    void on_create() override;
    void on_cleanup() override;
    void on_pressed() override;
    void on_global_released() override { md = false; }
    void on_draw() override;

    // Renders the text (underlined, size 20, at most 300 wide); it is also the touch area.
    void set_text(std::string_view label);
};

}  // namespace game
