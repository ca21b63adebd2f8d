#include "game/house/obj_hamster_camera.h"

#include <cmath>

#include "game/audio/obj_music_new.h"
#include "game/house/house_openings.h"
#include "game/house/obj_hamster_room_environment.h"
#include "game/shell/dump_fields.h"
#include "game/shell/house_rooms.h"
#include "game/shell/load_sprite.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/screen_geometry.h"
#include "game/shell/script_utils.h"

namespace game {

void obj_hamster_camera::on_create() {
    const eng::View& v = runtime().view();
    default_zoom_width = v.width;
    default_zoom_height = v.height;
    cover_scale = description().zoom;
    Game& gm = game();
    house_ = loadSprite(gm, house::path(house::house_file), house::house_name);
    sign_ = loadSprite(gm, house::path(house::sign_still_file), house::sign_name);
    room_bg_ = loadSprite(gm, house::path(house::room_bg_file), house::room_bg_name);
    for (const house::HouseRoom* r : house::house_rooms())
        covers_.push_back(r == room_ ? eng::no_sprite
                                     : loadSprite(gm, house::path(r->cover), std::string(r->cover_name)));
    own_cover_ = loadSprite(gm, house::path(room().cover), std::string(description().own_cover_name));
}

ViewRect obj_hamster_camera::house_view() const {
    const house::CameraDescription& d = description();
    const double z = d.zoom;
    return {-(std::abs(g().view_x) + d.anchor_x) * z, -(std::abs(g().view_y) + d.anchor_y) * z, g().game_width * z,
            g().game_height * z};
}

void obj_hamster_camera::enter_from_house() {
    const ViewRect h = house_view();
    eng::View& v = runtime().view();
    v.x = h.x, v.y = h.y, v.width = h.width, v.height = h.height;
    entry_started_ = true;
    move_camera_start(g().view_x, g().view_y, false);
}

void obj_hamster_camera::move_camera_start(double goal_x, double goal_y, bool leaving) {
    const eng::View& v = runtime().view();
    goal_camera_x = goal_x;
    goal_camera_y = goal_y;
    need_scale_cover = leaving ? -1 : 1;
    scaling_cover = false;
    // Entering, the view moves right from the far-left house view and shrinks; leaving, the opposite.
    const double s = v.x < goal_camera_x ? -1 : 1;
    bg_cover_alpha_stp = 0.05 * s;
    // From the base view to the house view this is the game size times (zoom - 1) over the
    // zoom's frames; from anywhere else it still ends on the goal's size.
    goal_camera_width = leaving ? house_view().width : g().game_width;
    goal_camera_height = leaving ? house_view().height : g().game_height;
    stp_zoom_w = (goal_camera_width - v.width) / big_zoom_frames;
    stp_zoom_h = (goal_camera_height - v.height) / big_zoom_frames;
    x_pp = (goal_camera_x - v.x) / big_zoom_frames;
    y_pp = (goal_camera_y - v.y) / big_zoom_frames;
    is_zooming_camera = true;
    is_big_zoom = true;
    g().is_zooming = true;
}

void obj_hamster_camera::small_move(double goal_x, double goal_y) {
    const house::SmallMoves& moves = description().small_moves;
    if (leaving || moves.frames == 0 || (moves.waits && is_zooming_camera)) return;
    start_small_move(goal_x, goal_y);
}

void obj_hamster_camera::start_small_move(double goal_x, double goal_y) {
    const eng::View& v = runtime().view();
    const double n = description().small_moves.frames;
    goal_camera_x = goal_x;
    goal_camera_y = goal_y;
    if (goal_is_base()) {
        // Back to the room's own size, from wherever the view is (a move towards the
        // hamster may have been cut short).
        goal_camera_width = default_zoom_width;
        goal_camera_height = default_zoom_height;
        stp_zoom_w = (goal_camera_width - v.width) / n;
        stp_zoom_h = (goal_camera_height - v.height) / n;
    } else {
        // Smaller by 0.8 % of the room's size a frame when the goal lies to the right.
        const double s = v.x < goal_camera_x ? -1 : 1;
        stp_zoom_w = default_zoom_width * 0.008 * s;
        stp_zoom_h = default_zoom_height * 0.008 * s;
        goal_camera_width = v.width + stp_zoom_w * n;
        goal_camera_height = v.height + stp_zoom_h * n;
    }
    x_pp = (goal_camera_x - v.x) / n;
    y_pp = (goal_camera_y - v.y) / n;
    is_zooming_camera = true;
}

void obj_hamster_camera::silence_for_leaving(bool stop_current) {
    obj_music_new& sounds = sound_manager(game());
    if (stop_current) sounds._stop_voice();
    sounds.hold_voices();
}

void obj_hamster_camera::final_zoom() {
    silence_for_leaving(true);
    leaving = true;
    if (hamster_idle()) {
        const ViewRect h = house_view();
        move_camera_start(h.x, h.y, true);
        return;
    }
    final = true;
    start_small_move(g().view_x, g().view_y);
}

void obj_hamster_camera::leave_by_back_button() {
    if (is_zooming_camera || !entry_started_) return;
    const house::Leaving how = description().leaving;
    if (how == house::Leaving::after_hamster) {
        set_touch_block(true);
        final_zoom();
        return;
    }
    silence_for_leaving(how == house::Leaving::silenced);
    leaving = true;
    const ViewRect h = house_view();
    move_camera_start(h.x, h.y, true);
}

bool obj_hamster_camera::hamster_idle() const {
    const eng::Instance* h = runtime().find(hamster);
    return !h || h->skeleton_animation_get().find("idle") != std::string::npos;
}

bool obj_hamster_camera::goal_is_base() const {
    return std::abs(goal_camera_x - g().view_x) < value_epsilon && std::abs(goal_camera_y - g().view_y) < value_epsilon;
}

void obj_hamster_camera::set_touch_block(bool on) {
    if (auto* env = runtime().get<obj_hamster_room_environment>(environment)) env->block_touch(on);
}

void obj_hamster_camera::on_begin_step() {
    if (is_zooming_camera && need_scale_cover != -1) move();
    if (scaling_cover) {
        if (cover_scale < largest_cover - value_epsilon) {
            cover_scale += description().cover_step;
        } else {
            scaling_cover = false;
            is_big_zoom = false;
            g().is_zooming = false;
        }
    }
    if (need_scale_cover == -1) {
        if (cover_scale > description().zoom + value_epsilon)
            cover_scale -= description().cover_step;
        else
            need_scale_cover = 0;  // the zoom out moves from the next frame on
    }
}

void obj_hamster_camera::move() {
    if (description().blocks_touch_while_moving) set_touch_block(true);
    eng::View& v = runtime().view();
    if (is_big_zoom)
        bg_cover_alpha += bg_cover_alpha_stp;
    else if (description().small_moves.black_bars)
        black_lines_height += goal_is_base() ? -0.5 : 0.5;
    if (std::hypot(v.x - goal_camera_x, v.y - goal_camera_y) < 1) {
        arrive();
        return;
    }
    v.width += stp_zoom_w;
    v.height += stp_zoom_h;
    v.x += x_pp;
    v.y += y_pp;
    // The last moving frame shows the goal itself, free of the steps' rounding.
    if (std::hypot(v.x - goal_camera_x, v.y - goal_camera_y) < 1) {
        v.x = goal_camera_x;
        v.y = goal_camera_y;
        v.width = goal_camera_width;
        v.height = goal_camera_height;
    }
}

void obj_hamster_camera::arrive() {
    is_zooming_camera = false;
    if (goal_is_base() && !final) set_touch_block(false);
    if (is_big_zoom) {
        is_big_zoom = false;
        if (need_scale_cover == 1) {
            scaling_cover = true;
        } else if (need_scale_cover == 0) {
            g().is_zooming = false;
            // After the goodnight the house turns to evening slowly.
            const bool bedtime = g().bedtime == Bedtime::asleep;
            room_goto_ext(game(), game().rooms.rm_menu, bedtime ? slow_cross_fade : 0, true);
        }
    }
    if (final) {
        final = false;
        const ViewRect h = house_view();
        move_camera_start(h.x, h.y, true);
    }
}

void obj_hamster_camera::on_draw() {
    eng::Graphics& gfx = runtime().graphics();
    const house::CameraDescription& s = description();
    if (bg_cover_alpha > 0) gfx.draw_sprite({.sprite = own_cover_, .x = x, .y = y, .alpha = bg_cover_alpha});
    const eng::View& v = runtime().view();
    if (s.small_moves.black_bars && black_lines_height > 0) {
        gfx.fill_rect(v.x, v.y, v.x + v.width, v.y + black_lines_height, 0, 1);
        gfx.fill_rect(v.x, v.y + v.height - black_lines_height, v.x + v.width, v.y + v.height, 0, 1);
    }
    // The house grows around the camera's position; so do the openings in it.
    const double spread = cover_scale / s.zoom;
    auto opening = [&](double dx, double dy) {
        const double bx = s.zoom * (house::centre_x + dx - s.anchor_x);
        const double by = s.zoom * (house::centre_y + dy - s.anchor_y);
        return std::pair{bx + (bx - x) * (spread - 1), by + (by - y) * (spread - 1)};
    };
    const auto rows = house::house_rooms();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const house::HouseRoom& r = *rows[i];
        if (&r == room_) continue;
        const auto [px, py] = opening(r.dx, r.dy);
        const double k = cover_scale / r.shrink;
        gfx.draw_sprite({.sprite = covers_[i], .x = px, .y = py, .xscale = k, .yscale = k});
    }
    const auto [px, py] = opening(house::coming_soon_dx, house::coming_soon_dy);
    const double k = cover_scale * s.sign_scale;
    gfx.draw_sprite({.sprite = room_bg_, .x = px, .y = py, .xscale = cover_scale, .yscale = cover_scale});
    gfx.draw_sprite({.sprite = sign_, .x = px, .y = py + s.sign_offset, .xscale = k, .yscale = k});
    // Drawn with the table's origin: the sprite's own origin is its centre.
    const eng::SpriteSize size = gfx.sprite_size(house_);
    gfx.draw_sprite({.sprite = house_,
                     .x = x - (s.house_origin_x - size.origin_x) * cover_scale,
                     .y = y - (s.house_origin_y - size.origin_y) * cover_scale,
                     .xscale = cover_scale,
                     .yscale = cover_scale});
}

void obj_hamster_camera::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add("is_zooming_camera", is_zooming_camera);
    f.add("cover_scale", cover_scale);
    f.add("need_scale_cover", need_scale_cover);
    f.add("scaling_cover", scaling_cover);
    f.add("bg_cover_alpha", bg_cover_alpha);
    f.add("is_big_zoom", is_big_zoom);
    f.add("final", final);
    f.add("black_lines_height", black_lines_height);
    f.add("leaving", leaving);
}

}  // namespace game
