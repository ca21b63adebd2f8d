#pragma once
// One of the daily play times on the play-time screen ("Off", "15 min", ...):
// the one set shows filled, and a press sets it.
#include "game/grownups/obj_labelled_btn.h"

namespace game {

class obj_play_limit_choice : public obj_labelled_btn {
    ENG_OBJECT(obj_play_limit_choice, obj_labelled_btn)
public:
    int minutes = 0;

    // The plate and label for `m` minutes.
    void set_minutes(int m);
    bool chosen() const;

    void on_step() override;
    void on_user_event(int n) override;
    void dump_fields(DumpFields& f) const override;
};

}  // namespace game
