#pragma once
// What the controller of every house room shares: it frames the room with the
// back button, bottom left, and the room's camera, and one frame after its
// creation it puts the view on the house picture and lets the camera zoom in.
#include "game/house/room_camera.h"
#include "game/input/obj_btnBack.h"

namespace game {

class obj_hamster_room_ctrl : public Object {
    ENG_OBJECT(obj_hamster_room_ctrl, Object)
public:
    static constexpr int entry_alarm = 0;

    eng::InstanceId camera = eng::noone;

    void on_alarm(int n) override {
        if (n != entry_alarm) return;
        if (auto* c = runtime().get<obj_hamster_camera>(camera)) c->enter_from_house();
    }

protected:
    template <class Camera>
    void frame_room(double camera_depth) {
        runtime().create<obj_btnBack>(g().view_x + 48, g().view_y + g().game_height - 40, -10000);
        camera = runtime().create<Camera>(512, 288, camera_depth).id();
        alarm[entry_alarm] = 1;
    }
};

}  // namespace game
