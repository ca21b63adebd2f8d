#pragma once
// The age gate's window: a white panel with the explanation, the year field
// and, below them, the confirm button; the privacy link stands in the top
// left corner of the screen. A press on the year field opens the year picker,
// at the chosen year once there is one. Its creation pauses all audio, which
// stays paused until an age is confirmed.
#include <string>

#include "game/grownups/age_font.h"
#include "game/input/mtObj.h"
#include "game/shell/room_member.h"

namespace game {

class obj_age_input_list;

class obj_age_input_window : public mtObj {
    ENG_OBJECT(obj_age_input_window, mtObj)
public:
    static constexpr double field_half_w = 150, field_half_h = 100;

    bool start = true;  // no year has been chosen yet
    int age = 0;        // the chosen age in whole years
    bool press = false;
    double blink_c = 0;
    double wind_x_size = field_half_w, wind_y_size = field_half_h;
    int text_str = eng::no_sprite;  // the explanation, rendered
    eng::InstanceId confirm = eng::noone;
    eng::InstanceId link = eng::noone;

    void on_create() override;
    void on_cleanup() override;
    void on_pressed() override;
    void on_global_released() override { press = false; }
    void on_step() override { blink_c += 0.2; }
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

    // Opens the year picker: at the chosen year, or on the placeholder before one is chosen.
    void open_picker();
    // Removes the window with its picker, confirm button and link.
    void close();
    // The current year, by the game's clock.
    int current_year() const;

    AgeFont font;

private:
    RoomMember<obj_age_input_list> list_;  // the year picker, while it is open
};

}  // namespace game
