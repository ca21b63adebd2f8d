#pragma once
// The camera of a house room. On entry the view starts where the house screen
// showed the room, in an opening of the house, and zooms into the room in 20
// frames while the house is drawn around it at matching scale and a still
// picture of the room (its cover) fades out; then the house grows out of
// sight. Leaving runs the same backwards and ends on the house screen. The
// kitchen and the gym also pan and zoom a little towards their hamster.
// One type serves all four rooms; the constants of each room are a CameraConstants.
#include <array>

#include "game/shell/game.h"

namespace game {

struct CameraConstants {
    double zoom;                // Z: the room's opening is the room shrunk by Z
    double anchor_x, anchor_y;  // the house-screen point the room's corner comes from
    double house_origin_x, house_origin_y;
    const char* own_cover;  // file in the house folder
    const char* own_cover_name;
    double own_cover_dx;  // from the camera's position
    struct Opening {
        const char* room;  // whose cover; null for the coming-soon opening
        double dx, dy, shrink;
    };
    std::array<Opening, 4> room_cord_arr;  // the other openings, the coming-soon opening last
    double sign_scale;                     // times cover_scale
    double sign_offset;                    // below its opening's centre
    double cover_step;                     // cover growth per frame
    int small_move_frames;                 // 0: no small moves
    bool small_move_waits;                 // a small move asked for during a move is ignored
    bool black_bars;                       // small moves show bars at the top and the bottom
    bool blocks_touch_while_moving;        // every frame of a move blocks the environment's touch
    bool fits_view;                        // the camera fits the view at its creation
    bool leaves_through_hamster;           // leaving first waits for the hamster (final_zoom)
    bool back_stops_voice;                 // the back button silences the voice line first
    // The touch block of the room's environment, or null (no such room or no environment yet).
    bool* (*touch_block)(eng::Runtime& rt);
};

extern const CameraConstants kitchen_camera, gym_camera, garage_camera, attic_camera;

struct ViewRect {
    double x, y, width, height;
};

class obj_hamster_camera : public Object {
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
    // The room's hamster, once the room has one; without it the hamster counts as idle.
    eng::InstanceId hamster = eng::noone;

    const CameraConstants& constants() const { return *constants_; }
    // The camera rectangle that shows the house screen's visible area.
    ViewRect house_view() const;

    // The zoom between house and room: to the base view (leaving false) or,
    // after shrinking the cover, to the house view and on to the house screen.
    void move_camera_start(double goal_x, double goal_y, bool leaving);
    // A pan of the view's corner to the goal while the view resizes a little.
    void small_move(double goal_x, double goal_y);
    // Leaves the room, after a move back to the base view if the hamster is busy.
    void final_zoom();
    // The room's controller, one frame after creating the camera.
    void enter_from_house();
    // The back button: nothing while the camera moves.
    void leave_by_back_button();

    void on_create() override;
    // The moves run before the frame's alarms and steps, so the frame in which
    // a zoom starts is drawn from where it starts: the entry's first frame is
    // the house screen's picture.
    void on_begin_step() override;
    void on_draw() override;

protected:
    // Only a room's own camera type stands alone.
    explicit obj_hamster_camera(const CameraConstants& constants) : constants_(&constants) {}

private:
    void move();
    void arrive();
    bool goal_is_base() const;
    bool hamster_idle() const;
    void set_touch_block(bool on);

    const CameraConstants* constants_ = nullptr;
    int house_ = eng::no_sprite, sign_ = eng::no_sprite, room_bg_ = eng::no_sprite, own_cover_ = eng::no_sprite;
    std::array<int, 3> covers_{eng::no_sprite, eng::no_sprite, eng::no_sprite};
};

class obj_hamster_kitchen_mn_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_kitchen_mn_camera, obj_hamster_camera)
public:
    obj_hamster_kitchen_mn_camera() : obj_hamster_camera(kitchen_camera) {}
    void hamster_kitchen_move_camera_start(double x, double y, bool leaving) { move_camera_start(x, y, leaving); }
    void hamster_move_camera(double x, double y) { small_move(x, y); }
    void final_zoom_kitchen() { final_zoom(); }
};

class obj_hamster_gym_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_gym_camera, obj_hamster_camera)
public:
    obj_hamster_gym_camera() : obj_hamster_camera(gym_camera) {}
    void hamster_gym_move_camera_start(double x, double y, bool leaving) { move_camera_start(x, y, leaving); }
    void hamster_gym_move_camera(double x, double y) { small_move(x, y); }
    void final_zoom_gym() { final_zoom(); }
};

class obj_hamster_garage_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_garage_camera, obj_hamster_camera)
public:
    obj_hamster_garage_camera() : obj_hamster_camera(garage_camera) {}
    void hamster_garage_move_camera_start(double x, double y, bool leaving) { move_camera_start(x, y, leaving); }
};

class obj_hamster_attic_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_attic_camera, obj_hamster_camera)
public:
    obj_hamster_attic_camera() : obj_hamster_camera(attic_camera) {}
    void hamster_attic_move_camera_start(double x, double y, bool leaving) { move_camera_start(x, y, leaving); }
};

}  // namespace game
