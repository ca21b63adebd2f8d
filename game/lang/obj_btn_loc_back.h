#pragma once
// The language selection's way back to the grown-ups' room. It shows and acts
// only when a language is chosen and the grid was entered from there; its
// action and the back key cancel a running download.
#include "game/input/back_key.h"
#include "game/input/obj_btn.h"

namespace game {

class obj_btn_loc_back : public obj_btn, public BackKeyHolder {
    ENG_OBJECT(obj_btn_loc_back, obj_btn)
public:
    void on_create() override;
    void on_pressed() override;
    void on_user_event(int n) override;
    void on_draw() override;
    void on_back_key() override;

    bool active() const;
};

}  // namespace game
