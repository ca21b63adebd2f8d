#include "game/audio/sound_switches.h"

#include "engine/audio/mixer.h"
#include "game/audio/house_music.h"
#include "game/audio/obj_music_new.h"
#include "game/audio/snd.h"

namespace game {
namespace {

void stop_builtin(Game& game, const char* name) {
    if (const auto stream = game.mixer.builtin(name); stream != eng::audio::no_sound) game.mixer.stop_stream(stream);
}

void stop_builtin_music(Game& game) {
    stop_builtin(game, builtin_sound::menu_snd);
    stop_builtin(game, builtin_sound::actions_snd);
}

}  // namespace

void music_switched(Game& game) {
    if (game.g.music != 0) {
        house_music_rule(game);
        return;
    }
    stop_builtin_music(game);
    stop_house_music(game);
}

void sound_switched(Game& game) {
    if (game.g.sound != 0) return;
    obj_music_new& manager = sound_manager(game);
    std::vector<std::string> names;
    for (const auto* table : {&manager.streams_voices, &manager.streams_sounds})
        for (const auto& [name, stream] : *table) names.push_back(name);
    manager._stop(names, true);
    stop_builtin_music(game);
    ss_stop(game);
}

}  // namespace game
