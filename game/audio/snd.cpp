#include "game/audio/snd.h"

#include "engine/audio/mixer.h"
#include "engine/storage/file_area.h"
#include "game/shell/script_utils.h"

namespace game {
namespace {

constexpr const char* sound_session = "sound_session";

bool is_music(const std::string& name) { return name == builtin_sound::menu_snd || name == builtin_sound::actions_snd; }

}  // namespace

SoundHandle snd(Game& game, const std::string& name, bool loop, int priority, bool record) {
    if (game.g.sound == 0) return eng::audio::no_sound;
    if (is_music(name) && game.g.music == 0) return eng::audio::no_sound;
    const auto path = game.files.find("builtin/" + name + ".ogg");
    if (!path) {
        dlog("built-in sound not found: " + name);
        return eng::audio::no_sound;
    }
    const auto stream = game.mixer.open_builtin(name, path->string());
    const SoundHandle play = game.mixer.play(stream, priority, loop);
    if (record && play != eng::audio::no_sound && !is_music(name)) game.mixer.add_to_group(sound_session, play);
    return play;
}

void ss_stop(Game& game) { game.mixer.stop_group(sound_session); }

bool builtin_playing(const Game& game, const std::string& name) {
    const auto stream = game.mixer.builtin(name);
    return stream != eng::audio::no_sound && game.mixer.is_stream_playing(stream);
}

}  // namespace game
