#include "game/rooms/common/obj_hamster_room_ctrl.h"

#include "engine/storage/file_area.h"
#include "game/audio/obj_music_new.h"
#include "game/house/evening_layout.h"
#include "game/house/obj_hamster_room_environment.h"
#include "game/input/obj_btnBack.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/screen_geometry.h"

namespace game {

obj_hamster_room_ctrl::obj_hamster_room_ctrl(const house::HouseRoom& row) : sprite_folder(row.folder), row_(&row) {}

void obj_hamster_room_ctrl::on_create() { setup_view(runtime(), g()); }

void obj_hamster_room_ctrl::on_alarm(int n) {
    if (n != entry_alarm) return;
    if (auto* c = runtime().get<obj_hamster_camera>(camera)) c->enter_from_house();
}

eng::Instance* obj_hamster_room_ctrl::hamster() const {
    const obj_hamster_camera* c = room_camera();
    return c ? runtime().find(c->hamster) : nullptr;
}

bool obj_hamster_room_ctrl::yawning() const {
    const eng::Instance* h = hamster();
    return h && h->skeleton_animation_get(yawn_track) == yawn_animation;
}

bool obj_hamster_room_ctrl::yawn() {
    const obj_hamster_camera* c = room_camera();
    if (!c || c->is_zooming_camera || c->leaving || !c->hamster_idle()) return false;
    if (eng::Instance* h = hamster()) h->skeleton_animation_set(yawn_animation, yawn_track, false);
    return true;
}

void obj_hamster_room_ctrl::on_end_step() {
    if (!yawning()) return;
    eng::Instance* h = hamster();
    const bool over = h->skeleton_animation_get_frame(yawn_track) >= h->skeleton_animation_get_frames(yawn_track) - 1;
    if (over || !room_camera()->hamster_idle()) h->skeleton_animation_clear(yawn_track);
}

bool obj_hamster_room_ctrl::calm() const {
    const obj_hamster_camera* c = room_camera();
    if (!c || c->is_zooming_camera || c->leaving || g().is_zooming || !c->hamster_idle() || yawning()) return false;
    const auto* env = runtime().get<obj_hamster_room_environment>(c->environment);
    return !(env && env->is_block_touch) && fingers_up(game()) && !room_change_under_way(game());
}

bool obj_hamster_room_ctrl::go_to_bed() {
    obj_hamster_camera* c = room_camera();
    if (!c) return false;
    c->leave_by_back_button();
    return c->leaving;
}

void obj_hamster_room_ctrl::load_backdrop(const std::string& file) {
    std::string name = "spr_back_ground";
    backdrop_file_ = sprite_folder + file;
    // Asleep, as when the night cover is made, the room shows its backdrop's night form where it has one.
    if (const std::string night = sprite_folder + house::night_file(file);
        g().bedtime == Bedtime::asleep && game().files.exists(night)) {
        backdrop_file_ = night;
        name += house::night_suffix;
    }
    backdrop_ = loadSprite(game(), backdrop_file_, name);
}

void obj_hamster_room_ctrl::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add("sprite_folder", sprite_folder);
    if (!backdrop_file_.empty()) f.add("spr_background", backdrop_file_);
    f.add("camera", camera);
}

void obj_hamster_room_ctrl::on_draw() {
    if (backdrop_ != eng::no_sprite) {
        const eng::RoomDef& room = runtime().room_def(runtime().room());
        runtime().graphics().draw_sprite({.sprite = backdrop_, .x = room.width / 2, .y = room.height / 2});
    }
    draw_self();
}

void obj_hamster_room_ctrl::play_loop(const std::string& name, float gain) {
    obj_music_new& sounds = sound_manager(game());
    if (sounds.play_file_snd(name, {.loop = true}) != eng::audio::no_sound && gain != 1)
        sounds.set_sound_gain(name, gain);
}

void obj_hamster_room_ctrl::create_back_button() {
    // Measured from the current view, so the view must be set up first: a view at (0, 0) and 576
    // high gives (48, 536).
    runtime().create<obj_btnBack>(g().view_x + 48, g().view_y + g().game_height - 40, back_button_depth);
}

}  // namespace game
