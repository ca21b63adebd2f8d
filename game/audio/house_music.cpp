#include "game/audio/house_music.h"

#include "game/audio/obj_music_new.h"
#include "game/audio/snd.h"

namespace game {

void house_music_rule(Game& game) {
    const eng::RoomId room = game.rt.room();
    const Rooms& rooms = game.rooms;
    if (room != rooms.rm_menu && room != rooms.rm_start && room != rooms.rm_free_res) {
        stop_house_music(game);
    } else if (room == rooms.rm_menu && !builtin_playing(game, builtin_sound::actions_snd) && game.g.music != 0) {
        const bool evening = game.g.bedtime == Bedtime::asleep;
        obj_music_new& sounds = sound_manager(game);
        sounds._stop({evening ? house_music_name : lullaby_name}, true);
        if (!evening) {
            sounds.play_file_snd(house_music_name, {.loop = true});
        } else if (sounds.play_file_snd(lullaby_name, {.loop = true}) != eng::audio::no_sound) {
            sounds.set_sound_gain(lullaby_name, lullaby_gain);
        }
    }
}

void stop_house_music(Game& game) { sound_manager(game)._stop({house_music_name, lullaby_name}, true); }

}  // namespace game
