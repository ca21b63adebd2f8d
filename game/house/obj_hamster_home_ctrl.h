#pragma once
// The house screen's controller: the house picture with a room button in each
// opening and the coming-soon sign in the fifth, a "new" badge on each room
// not yet visited, and every 8 seconds a hint hand on a room, unvisited ones
// first. It takes the back key in front of the background's handler: while no
// button is pressing and no dialog is open, the key opens the quit dialog.
// After the goodnight it is the evening house: the evening picture, the rooms
// in lamp light with their hamsters asleep, no badges and no hints, and taps
// that open nothing; only the parental button still works.
#include "game/bedtime/bedtime_room.h"
#include "game/house/house_screen.h"
#include "game/input/back_key.h"
#include "game/shell/game.h"

namespace game {

class obj_hamster_home_ctrl : public Object, public BackKeyHolder, public BedtimeRoom {
    ENG_OBJECT(obj_hamster_home_ctrl, Object)
public:
    static constexpr int hint_steps = 8 * eng::Runtime::game_speed;
    // The widest window shape the screen fit supports, for trying it on the desktop.
    static constexpr int wide_window_w = 1440, wide_window_h = 575;

    int spr_room_bg = eng::no_sprite;
    bool evening = false;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_back_key() override;
    void dump_fields(DumpFields& f) const override;

    // Bedtime: the yawn is only heard here; the house is calm while no dialog
    // or gate is open, no button presses, no finger is down and no room change
    // runs; going to bed is the house turning to evening.
    bool yawn() override { return true; }
    bool calm() const override;
    bool go_to_bed() override;

private:
    void show_hint();
    void put_to_bed();

    HouseScreenPtr screen_ = std::make_shared<HouseScreen>();
};

}  // namespace game
