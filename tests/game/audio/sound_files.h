#pragma once
// A booted game on the house screen, with Ogg sounds of chosen lengths placed
// in its data folder, so that which file was found shows in its stream's length.
#include <string>

#include "engine/audio/mixer.h"
#include "game/audio/obj_music_new.h"
#include "tests/game/support/harness.h"

namespace testing_support {

// Writes a quiet mono sine of `seconds` at data/rel.
void write_sound(const fs::path& root, const std::string& rel, double seconds);

class AudioGame {
public:
    explicit AudioGame(HarnessOptions options = {});
    // Places a sound under the data folder, before or after boot.
    void add(const std::string& rel, double seconds) const { write_sound(h.data(), rel, seconds); }
    // Boots into the house screen.
    game::obj_music_new& boot();
    // Instances of the name playing now.
    int playing(const std::string& name);
    // Moves to the room and runs the frame that enters it.
    void go_to(eng::RoomId room);
    double length(game::SoundHandle stream) { return h.mixer().length_seconds(stream); }
    game::obj_music_new& manager() { return game::sound_manager(h.game()); }

    Harness h;
};

}  // namespace testing_support
