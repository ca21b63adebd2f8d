#pragma once
// A language's flag in the grid. A press picks the language when its pack is
// there, or asks the controller to download it.
#include <string>

#include "game/input/obj_btn.h"

namespace game {

class obj_btn_lang : public obj_btn {
    ENG_OBJECT(obj_btn_lang, obj_btn)
public:
    std::string locale;    // the language code
    bool online = false;   // the network state at the last check
    bool download = true;  // the pack is missing
    bool sel = false;      // the current language
    bool blink = false;    // the device's language, proposed on the first start
    int hl_color = 12632256;
    double hl_alpha = 0;

    void on_create() override;
    void on_pressed() override;
    void on_user_event(int n) override;
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

    // The marks drawn on every flag, loaded by the controller.
    struct Marks {
        int sel = -1, download = -1, wifi = -1;
    };
    Marks marks;
};

}  // namespace game
