#pragma once
// What the controller of every house room shares: the room's row of the house
// table and its asset folder; the backdrop drawn behind everything, in the
// rooms that have one; the room's loop; and the frame of the room: the back
// button, bottom left, and the room's camera, which one frame after the
// controller's creation puts the view on the house picture and zooms in. At
// bedtime the room's hamster yawns on a track of its own over what it does,
// and the room goes back to the house through its camera at a calm moment.
#include <string>
#include <string_view>

#include "game/bedtime/bedtime_room.h"
#include "game/house/obj_hamster_camera.h"
#include "game/shell/house_room.h"

namespace game {

class obj_hamster_room_ctrl : public Object, public BedtimeRoom {
    ENG_OBJECT(obj_hamster_room_ctrl, Object)
public:
    static constexpr int entry_alarm = 0;
    static constexpr double back_button_depth = -10000;
    static constexpr double hint_controller_depth = -1;
    // The hamster's yawn plays on this track, over the animation of track 0.
    static constexpr int yawn_track = 1;
    static constexpr const char* yawn_animation = "yawn";

    const house::HouseRoom& row() const { return *row_; }
    // Every asset path of the room starts with it.
    const std::string sprite_folder;
    eng::InstanceId camera = eng::noone;

    // Fits the view to the screen.
    void on_create() override;
    void on_alarm(int n) override;
    // A yawn ends with its animation, or at once when the hamster starts to act.
    void on_end_step() override;
    // The backdrop, centred on the room's centre, then the controller's own sprite.
    void on_draw() override;
    // The room's folder, its backdrop (rooms that have one) and its camera.
    void dump_fields(DumpFields& f) const override;

    // Bedtime: the hamster yawns while idle; the room is calm while the camera
    // rests on the room, the hamster idles, the room takes touches and no
    // finger is down; going to bed leaves like the back button.
    bool yawn() override;
    bool calm() const override;
    bool go_to_bed() override;

protected:
    explicit obj_hamster_room_ctrl(const house::HouseRoom& row);

    // The backdrop from the room's folder, under the cache name every room uses
    // for it; asleep (as when the night cover is made) its night form, where
    // the room has one ("sport_bg_night.png" for "sport_bg.png").
    void load_backdrop(const std::string& file);
    // Plays the room's looped effect and sets its gain at once (1: left as it is).
    void play_loop(const std::string& name, float gain = 1);
    // The back button and the room's camera; the camera knows the room's
    // hamster and its environment, if any.
    template <class Camera>
    Camera& frame_room(double camera_depth, eng::InstanceId hamster = eng::noone,
                       eng::InstanceId environment = eng::noone) {
        create_back_button();
        auto& c = runtime().create<Camera>(512, 288, camera_depth);
        c.hamster = hamster;
        c.environment = environment;
        camera = c.id();
        alarm[entry_alarm] = 1;
        return c;
    }

private:
    void create_back_button();
    obj_hamster_camera* room_camera() const { return runtime().get<obj_hamster_camera>(camera); }
    eng::Instance* hamster() const;
    bool yawning() const;

    const house::HouseRoom* row_;
    int backdrop_ = eng::no_sprite;
    std::string backdrop_file_;
};

}  // namespace game
