#pragma once
// The start object of rm_start: sets the globals, loads the records, plays
// the logo, creates the long-lived instances and chooses the first room.
#include "game/shell/game.h"

namespace game {

class obj_start : public Object {
    ENG_OBJECT(obj_start, Object)
public:
    // The platform has finished putting the packaged assets in place.
    bool assets_init = true;
    // First start after installation on Android: both waits are longer.
    bool start_optimize = false;

    void on_create() override;
    void on_animation_end() override;
    void on_async(const eng::ValueMap& event) override;
    void on_user_event(int n) override;
    void on_alarm(int n) override;
    void on_draw() override;

private:
    bool logo_stopped() const { return image_speed == 0; }
    void create_long_lived();
    void arm_leave_timer();
    void leave();
};

}  // namespace game
