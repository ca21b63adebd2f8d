#pragma once
// A link of the grown-ups' room: its rendered text is both what it shows and
// where it is touched. A single tap opens its page; no gate stands before it.
#include "game/input/obj_btn.h"

namespace game {

class obj_frame_link : public obj_btn {
    ENG_OBJECT(obj_frame_link, obj_btn)
public:
    int text_color = 16777215;            // the tint of the text
    void (*func_click)(Game&) = nullptr;  // what the link does

    void on_create() override { btn_auto_align = false; }
    void on_cleanup() override;
    void on_user_event(int n) override;
    void on_draw() override;

    // Renders the link's text (fitted at size 18, underlined, into 250 x 40)
    // and makes it the link's sprite.
    void set_text(std::string_view text);
};

}  // namespace game
