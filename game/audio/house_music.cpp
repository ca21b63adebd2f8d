#include "game/audio/house_music.h"

#include "game/audio/obj_music_new.h"
#include "game/audio/snd.h"

namespace game {

void house_music_rule(Game& game) {
    constexpr const char* music = house_music_name;
    const eng::RoomId room = game.rt.room();
    const Rooms& rooms = game.rooms;
    if (room != rooms.rm_menu && room != rooms.rm_start && room != rooms.rm_free_res) {
        sound_manager(game)._stop({music}, true);
    } else if (room == rooms.rm_menu && !builtin_playing(game, builtin_sound::actions_snd) && game.g.music != 0) {
        sound_manager(game).play_file_snd(music, {.loop = true});
    }
}

}  // namespace game
