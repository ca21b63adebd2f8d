#pragma once
// The year picker: a list of years from this year down to 120 years ago,
// newest at the top, that a finger drags and flings and that always comes to
// rest with a year at the centre; a tap above or below the centre brings that
// row to it. Before a year has been chosen it opens on the placeholder "----"
// between the years 13 and 14 years back. User event 0 cancels, user event 1
// hands the centre year to the window (not while the list moves, nor on the
// placeholder).
#include "game/grownups/age_list_motion.h"
#include "game/input/mtObj.h"

namespace game {

class obj_age_input_list : public mtObj {
    ENG_OBJECT(obj_age_input_list, mtObj)
public:
    static constexpr int cancel_event = 0;
    static constexpr int confirm_event = 1;
    static constexpr int placeholder_row = 14;

    double space = AgeListMotion::space;
    AgeListMotion motion;
    bool first_choose = true;
    int total_years = 121;      // the last row
    int age = placeholder_row;  // the row at the centre
    bool md = false;
    double prev_y = 0;
    double start_x = 0, start_y = 0;
    bool scroll = false;
    double wind_x_size = 90, wind_y_size = 90;
    eng::InstanceId window = eng::noone;
    eng::InstanceId cancel_btn = eng::noone, confirm_btn = eng::noone;

    void on_create() override;
    void on_destroy() override;  // removes its two buttons
    void on_cleanup() override;
    void on_step() override;
    void on_pressed() override;
    void on_global_released() override;
    void on_user_event(int n) override;
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

    // Starts on the placeholder (no age) or at the row of an age.
    void age_list_set_start_year(int chosen_age = -1);
    // The text of a row: a year, or the placeholder.
    std::string row_text(int row) const;

private:
    int heading_ = eng::no_sprite;
};

}  // namespace game
