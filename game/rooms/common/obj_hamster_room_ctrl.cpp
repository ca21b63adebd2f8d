#include "game/rooms/common/obj_hamster_room_ctrl.h"

#include "game/audio/obj_music_new.h"
#include "game/input/obj_btnBack.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"
#include "game/shell/screen_geometry.h"

namespace game {

obj_hamster_room_ctrl::obj_hamster_room_ctrl(std::string_view room)
    : sprite_folder(house::find_house_room(room)->folder), row_(house::find_house_room(room)) {}

void obj_hamster_room_ctrl::on_create() {
    if (!row().camera.fits_view) setup_view(runtime(), g());
}

void obj_hamster_room_ctrl::on_alarm(int n) {
    if (n != entry_alarm) return;
    if (auto* c = runtime().get<obj_hamster_camera>(camera)) c->enter_from_house();
}

void obj_hamster_room_ctrl::load_backdrop(const std::string& file) {
    backdrop_file_ = sprite_folder + file;
    backdrop_ = loadSprite(game(), backdrop_file_, "spr_back_ground");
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
    runtime().create<obj_btnBack>(g().view_x + 48, g().view_y + g().game_height - 40, back_button_depth);
}

}  // namespace game
