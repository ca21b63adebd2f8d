#pragma once
// The sounds packed with the game itself ("builtin/<name>.ogg" of the file
// area), played by name outside the sound manager, and the sound session that
// collects the instances to be cut together.
#include <string>

#include "game/audio/obj_music_new.h"

namespace game {

namespace builtin_sound {
inline constexpr const char* snd_logo = "snd_logo";
// The two built-in music sounds, gated by the music switch and never recorded.
inline constexpr const char* menu_snd = "menu_snd";
inline constexpr const char* actions_snd = "actions_snd";
}  // namespace builtin_sound

// Plays a built-in sound while the sound switch is on (and the music switch,
// for the music sounds); recorded in the sound session unless `record` is off.
// The instance, or no_sound.
SoundHandle snd(Game& game, const std::string& name, bool loop = false, int priority = 10, bool record = true);

// Stops every instance recorded in the sound session and empties it.
void ss_stop(Game& game);

// True while an instance of the built-in sound plays.
bool builtin_playing(const Game& game, const std::string& name);

}  // namespace game
