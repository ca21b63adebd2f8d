#pragma once
// The game's audio: streams opened on Ogg Vorbis files (or built-in sounds held
// in memory), any number of playing instances per stream with priority, loop
// and gain fades, pause and resume of everything, and a trace of what was heard.
//
// Every call comes from the game thread, and none of them waits for decoding:
// on a device backend a decoder thread streams the sounds and the device's
// callback mixes them. Handles are ids; -1 (no_sound) stands for "none".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/fade.h"
#include "engine/audio/ogg_decoder.h"

namespace eng::audio {

class Playback;
class StreamPlayback;
class SdlDevice;
class TraceWriter;

using StreamId = int;
using PlayId = int;
inline constexpr int no_sound = -1;

enum class Backend {
    device,        // the default SDL audio device
    dummy_device,  // SDL's "dummy" driver: real mixing in real time, no sound card (benchmarks)
    manual,        // real decoding and mixing, but only when mix() is called (tests, benchmarks)
    test,          // no decoding: instances run for their sound's length in game steps (tests, headless runs)
};

struct MixerOptions {
    Backend backend = Backend::device;
    int max_voices = 32;      // instances playing at once; then the lowest priority gives way
    int device_rate = 44100;  // asked of the device, which may choose another; the sounds' usual rate
    int device_frames = 256;  // frames per device callback: 5.8 ms at 44.1 kHz, part of the play latency
};

struct PlayingSound {
    std::string name;
    PlayId id;
    StreamId stream;
    double position_seconds;
    bool loop;
    int priority;
};

class Mixer {
public:
    // A device backend whose device cannot be opened falls back to the test
    // backend (silent, with correct timing) after one debug line.
    explicit Mixer(MixerOptions options = {});
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    Backend backend() const { return backend_; }
    int device_rate() const { return device_rate_; }

    // Opens a stream on an Ogg Vorbis file; reads its headers and length, no audio.
    // The name (the file's stem when empty) is what traces and debug lines show.
    // A missing, empty, truncated or foreign file yields no_sound and one debug line.
    StreamId open_stream(const std::string& path, std::string name = {});
    // A built-in sound: Ogg Vorbis bytes packed with the game.
    StreamId open_memory(std::string name, std::vector<unsigned char> bytes);
    // A built-in sound by name: opened from `path` on its first use and kept
    // open for the mixer's life; no_sound (and a debug line) when it cannot be.
    StreamId open_builtin(const std::string& name, const std::string& path);
    // The built-in sound's stream if it has been opened, else no_sound.
    StreamId builtin(const std::string& name) const;
    // Stops the stream's instances and forgets it.
    void close_stream(StreamId stream);
    bool is_open(StreamId stream) const;
    double length_seconds(StreamId stream) const;

    // Starts an instance; no_sound if the stream is unknown, or if every voice is
    // taken by a higher priority (an equal or lower one gives way, the oldest first).
    PlayId play(StreamId stream, int priority, bool loop);
    void stop(PlayId play);
    void stop_stream(StreamId stream);  // every instance of the stream
    bool is_playing(PlayId play) const;
    bool is_stream_playing(StreamId stream) const;

    // Named groups of instances, stopped together; an instance leaves its
    // groups when it ends or is stopped.
    void add_to_group(const std::string& group, PlayId play);
    void stop_group(const std::string& group);

    // Gains run from 0 upwards (1 is the sound as recorded) and move there over fade_ms.
    // An instance sounds at its stream's gain times its own. A stream's gain applies
    // to its current and later instances.
    void set_gain(PlayId play, float gain, int fade_ms = 0);
    void set_stream_gain(StreamId stream, float gain, int fade_ms = 0);
    float gain(PlayId play) const;  // the instance's own gain now; 0 when it is not playing
    float stream_gain(StreamId stream) const;

    // The game's own pause of every sound.
    void pause_all();
    void resume_all();
    bool paused() const { return paused_; }
    // The app in the background: every sound is silent until it comes back,
    // whatever the game pauses or resumes meanwhile. Traced as a pause and a
    // resume "by": "background".
    void set_background(bool background);
    bool background() const { return background_; }

    // Called once per game step on every backend: reports the instances that
    // reached their end (and, on the test backend, moves time on by the steps).
    void advance_steps(int steps);

    // What is playing now, in start order: for tests and the debug overlay.
    std::vector<PlayingSound> playing() const;
    // Seconds decoded ahead of the mix for an instance (0 on the test backend).
    double buffered_seconds(PlayId play) const;

    // Writes one JSON line per play, stop, end, gain change, pause and resume to
    // path; an empty path ends the trace. False, with a debug line, on failure.
    bool set_trace_file(const std::string& path);

    // The manual backend's output: the next `frames` stereo frames (L R floats at
    // device_rate()). Other backends write silence: their device calls the mixer.
    void mix(float* out, int frames);

private:
    struct Stream {
        std::shared_ptr<const SoundSource> source;
        SoundInfo info;
        Fade gain;
    };
    struct Instance {
        StreamId stream;
        int priority;
        bool loop;
        Fade gain;
    };

    StreamId add_stream(std::shared_ptr<const SoundSource> source);
    const Instance* find_playing(PlayId play) const;
    bool make_room(int priority);
    void end_instance(PlayId play, const char* event, const char* reason);
    void reap_ended();
    double now() const;
    void trace_gain(const std::string& name, int id, const char* of, float gain, int fade_ms);

    Backend backend_;
    int max_voices_;
    int device_rate_;
    long long steps_ = 0;
    bool paused_ = false;
    bool background_ = false;
    int next_id_ = 1;  // one counter for streams and instances, so an id names one thing
    std::map<StreamId, Stream> streams_;
    std::map<PlayId, Instance> instances_;  // ids grow, so this is start order
    std::map<std::string, StreamId> builtins_;
    std::map<std::string, std::vector<PlayId>> groups_;  // in the order added
    std::unique_ptr<TraceWriter> trace_;
    std::unique_ptr<Playback> playback_;
    StreamPlayback* stream_playback_ = nullptr;  // playback_ when it mixes for real
    std::unique_ptr<SdlDevice> device_;          // last: closed first, before what it mixes
};

}  // namespace eng::audio
