#pragma once
// What a grown-up gives on the play-time screen while a limit holds today:
// ten more minutes, or no limit for the rest of the day. Either hands the
// game back to the child at once, on the house screen.
#include "game/grownups/obj_labelled_btn.h"

namespace game {

class obj_play_time_give : public obj_labelled_btn {
    ENG_OBJECT(obj_play_time_give, obj_labelled_btn)
public:
    bool lifts_limit = false;  // false: ten more minutes

    void set_kind(bool lift);
    void on_user_event(int n) override;
    void dump_fields(DumpFields& f) const override;
};

}  // namespace game
