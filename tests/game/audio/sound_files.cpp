/*
 * Makes sounds of chosen lengths for the audio tests and drives the game that plays them. A sound
 * is encoded in memory, then written below the data folder under the name the game will search
 * for. Booting ends on the house screen, and a room change takes one frame to happen.
 */
#include "tests/game/audio/sound_files.h"

#include <map>

#include "engine/audio/mixer.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace testing_support {

namespace fixture = eng::audio::fixture;

void write_sound(const fs::path& root, const std::string& rel, double seconds) {
    constexpr int rate = 22050;
    // Encoding is the slow part; each length is encoded once.
    static std::map<double, std::vector<unsigned char>> encoded;
    // The key is the exact double, so only an identical length reuses the bytes kept for the whole
    // run.
    auto it = encoded.find(seconds);
    if (it == encoded.end()) {
        it = encoded.emplace(seconds, fixture::encode_ogg(fixture::sine(seconds, rate, 1, 440, 0.2f), 1, rate)).first;
    }
    const fs::path path = root / rel;
    fs::create_directories(path.parent_path());
    fixture::write_file(path, it->second);
}

AudioGame::AudioGame(HarnessOptions options) : h(options) {}

game::obj_music_new& AudioGame::boot() {
    h.boot();
    h.steps_until_room("rm_menu");
    return manager();
}

int AudioGame::playing(const std::string& name) {
    int n = 0;
    for (const auto& sound : h.mixer().playing()) n += sound.name == name ? 1 : 0;
    return n;
}

void AudioGame::go_to(eng::RoomId room) {
    h.rt().room_goto(room);
    h.steps(1);
}

}  // namespace testing_support
