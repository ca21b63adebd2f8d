#pragma once
// The sound manager: plays the game's sounds by bare name, one stream per name
// opened on first use, in two tables (voice lines apart, so that a room can
// silence them all at once), honouring the sound and music switches. Every
// room end drops every name but the persistent ones. The global
// sound_manager names its single, long-lived instance.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "game/shell/game.h"

namespace game {

using SoundHandle = int;  // a stream or playback instance; eng::audio::no_sound for none

// How a sound is played, each choice by its name: play_file_snd(name, {.voice = true}).
struct PlayOptions {
    bool voice = false;            // a voice line: one at a time, silenced together
    bool loop = false;             // starts again at its end until stopped
    bool overlap = false;          // a new instance even while one plays
    bool music = false;            // heeds the music switch instead of the sound switch
    bool ignore_switches = false;  // plays with the switches off
};

// Where a name survives a stop that is not forced.
struct Persistence {
    bool every_room = false;
    std::vector<std::string> rooms;  // by name, when not every room
};

class obj_music_new : public Object {
    ENG_OBJECT(obj_music_new, Object)
public:
    void on_create() override;
    void on_room_end() override;
    // Says the waiting voice line once the one before has ended.
    void on_step() override;
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

    // Starts the name at priority 10, as the options say. Without `overlap`,
    // nothing new starts while one of its instances plays. A voice line never
    // starts while another one plays: the hamster says one thing at a time,
    // and a new reaction silences the line before with _stop_voice first. The
    // new instance, or no_sound.
    SoundHandle play_file_snd(const std::string& name, PlayOptions options = {});
    // A voice line said as soon as no other plays: at once, or when the one
    // playing ends within `wait` steps. Left out when the wait runs out, when
    // the voice lines are stopped (a new reaction) or when the room ends; a
    // later call takes the place of a line still waiting.
    static constexpr int voice_wait = 2 * eng::Runtime::game_speed;
    void play_voice_after(const std::string& name, int wait = voice_wait);
    // Some voice line plays.
    bool voice_playing() const;
    // The voice line plays, or waits to be said after the one playing.
    bool saying(const std::string& name) const { return waiting_voice_ == name || _is_playing(name); }
    // The name's stream, opened from the first sound folder that holds it, in the
    // table and under the switch that `voice`, `music` and `ignore_switches` say;
    // no_sound when the switch is off or no file can be opened (the next call
    // searches again).
    SoundHandle load_file_snd(const std::string& name, PlayOptions options = {});
    // Stops and forgets the names in both tables; unless forced, persistent names play on.
    void _stop(const std::vector<std::string>& names, bool force = false);
    void _stop_voice();
    void _stop_sound();
    void _stop_all();
    // No voice line starts until the room ends (the room is being left).
    void hold_voices() { voices_held_ = true; }
    bool _is_playing(const std::string& name) const;
    // The gain of the name's streams (0 to 1), reached over fade_ms; ignored for a name not loaded.
    void set_sound_gain(const std::string& name, float gain, int fade_ms = 0);
    void _init();

    std::map<std::string, SoundHandle> streams_voices;
    std::map<std::string, SoundHandle> streams_sounds;
    std::map<std::string, Persistence> persistent_sound_map;
    bool draw_debug_audio = false;

private:
    bool spared(const std::string& name) const;
    bool voices_held_ = false;
    std::string waiting_voice_;  // empty: none
    int voice_wait_ = 0;         // steps it still waits
    // The overlay's label sprites by name, made once.
    std::map<std::string, int> debug_labels_;
};

// The game's sound manager. A game that has not created one yet (a room
// tested on its own) gets it on first use.
obj_music_new& sound_manager(Game& game);

}  // namespace game
