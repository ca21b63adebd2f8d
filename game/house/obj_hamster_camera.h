#pragma once
// The camera of a house room. On entry the view starts where the house screen
// showed the room, in an opening of the house, and zooms into the room in 20
// frames while the house is drawn around it at matching scale and a still
// picture of the room (its cover) fades out; then the house grows out of
// sight. Leaving runs the same backwards and ends on the house screen. The
// kitchen and the gym also pan and zoom a little towards their hamster.
// One type serves every house room, with the room's row and the description
// of its camera; each room names its own camera type after it.
#include <vector>

#include "game/house/camera_description.h"
#include "game/house/view_rect.h"
#include "game/input/room_exit.h"
#include "game/shell/game.h"
#include "game/shell/house_room.h"

namespace game {

class obj_hamster_camera : public Object, public RoomExit {
    ENG_OBJECT(obj_hamster_camera, Object)
public:
    static constexpr double big_zoom_frames = 20;
    static constexpr double largest_cover = 8;

    bool is_zooming_camera = false;
    double default_zoom_width = 0, default_zoom_height = 0;
    double cover_scale = 0;
    int need_scale_cover = 0;  // 1 grow the cover after arriving, -1 shrink it before moving
    bool scaling_cover = false;
    double bg_cover_alpha = 1;
    double bg_cover_alpha_stp = 0.05;
    double goal_camera_x = 0, goal_camera_y = 0;
    double stp_zoom_w = 0, stp_zoom_h = 0;
    double x_pp = 0, y_pp = 0;
    bool is_big_zoom = false;
    bool final = false;  // a zoom out follows the running small move
    double black_lines_height = 0;
    // The view size the running move ends on. A move back to the room view or
    // a zoom between house and room ends on its goal's exact size wherever it
    // starts, so that leaving always ends on the house screen's picture.
    double goal_camera_width = 0, goal_camera_height = 0;
    // The back button was taken: the room is being left, and no small move starts.
    bool leaving = false;
    // The room's hamster, once the room has one; without it the hamster counts as idle.
    eng::InstanceId hamster = eng::noone;
    // The room's environment (an obj_hamster_room_environment) whose touch the
    // camera blocks while it moves, in the rooms that have one.
    eng::InstanceId environment = eng::noone;

    const house::HouseRoom& room() const { return *room_; }
    const house::CameraDescription& description() const { return *description_; }
    // The camera rectangle that shows the house screen's visible area.
    ViewRect house_view() const;

    // A pan of the view's corner to the goal while the view resizes a little;
    // nothing once the room is being left, nor in a room without small moves.
    void small_move(double goal_x, double goal_y);
    // The room's controller, one frame after creating the camera.
    void enter_from_house();
    // The back button: nothing while the camera moves, nor before the entry zoom has started.
    void leave_by_back_button() override;
    // The room's hamster idles (the name of its animation says "idle"), or the room has none.
    bool hamster_idle() const;

    void on_create() override;
    // The moves run before the frame's alarms and steps, so the frame in which
    // a zoom starts is drawn from where it starts: the entry's first frame is
    // the house screen's picture.
    void on_begin_step() override;
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

protected:
    // Only a room's own camera type stands alone.
    obj_hamster_camera(const house::HouseRoom& room, const house::CameraDescription& description)
        : room_(&room), description_(&description) {}

private:
    // The zoom between house and room: to the base view (leaving false) or,
    // after shrinking the cover, to the house view and on to the house screen.
    void move_camera_start(double goal_x, double goal_y, bool leaving);
    void start_small_move(double goal_x, double goal_y);
    // Leaves the room, after a move back to the base view if the hamster is
    // busy; the voice line stops and no other starts before the room ends.
    void final_zoom();
    // Silences the voice line if `stop_current`; no new one starts until the room ends.
    void silence_for_leaving(bool stop_current);
    void move();
    void arrive();
    bool goal_is_base() const;
    void set_touch_block(bool on);

    const house::HouseRoom* room_;
    const house::CameraDescription* description_;
    // The controller has started the entry zoom. Before that, in the room's first frame, a
    // back key would start a leave that the entry then overrides, and the visit would go on
    // with its voice lines held.
    bool entry_started_ = false;
    int house_ = eng::no_sprite, sign_ = eng::no_sprite, room_bg_ = eng::no_sprite, own_cover_ = eng::no_sprite;
    // The covers of every house room, in the order of house::house_rooms(); the room's own is not drawn among them.
    std::vector<int> covers_;
};

}  // namespace game
