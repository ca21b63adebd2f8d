#include "game/house/obj_house_night.h"

#include "game/audio/obj_music_new.h"
#include "game/house/obj_hamster_room_btn.h"
#include "game/house/obj_hamster_sleeper.h"
#include "game/input/obj_screen_locker.h"
#include "game/shell/bounding_box.h"

namespace game {

void obj_house_night::on_create() { cover_visible_area(*this); }

void obj_house_night::on_pressed() {
    sound_manager(game()).play_file_snd(zzz_sound);
    std::string room;
    screen_->buttons.each([&](const obj_hamster_room_btn& b) {
        if (const auto box = bounding_box(b); box && box->contains(mt_mouse_x, mt_mouse_y)) room = b.game_name;
    });
    screen_->sleepers.each([&](obj_hamster_sleeper& s) {
        if (s.game_name == room) s.stir();
    });
}

}  // namespace game
