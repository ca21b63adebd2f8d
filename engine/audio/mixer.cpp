#include "engine/audio/mixer.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/sdl_device.h"
#include "engine/audio/stream_playback.h"
#include "engine/audio/timeline_playback.h"
#include "engine/audio/trace_writer.h"
#include "engine/core/log.h"

namespace eng::audio {
namespace {

using Json = nlohmann::ordered_json;

Json event(long long step, const char* ev, const std::string& name, int id) {
    return Json{{"t", step}, {"ev", ev}, {"name", name}, {"id", id}};
}

}  // namespace

// Settles the backend before building the playback, because a device that fails to open changes
// which playback is needed. At least one voice is kept even if the options ask for none, which
// make_room relies on.
Mixer::Mixer(MixerOptions options)
    : backend_(options.backend),
      max_voices_(std::max(1, options.max_voices)),
      device_rate_(options.device_rate),
      trace_(std::make_unique<TraceWriter>()) {
    if (backend_ == Backend::device || backend_ == Backend::dummy_device) {
        device_ = SdlDevice::open(backend_ == Backend::dummy_device, options.device_rate, options.device_frames);
        if (device_) {
            // The device may have chosen another rate than the one asked for, and the playback
            // below must mix at the real one.
            device_rate_ = device_->rate();
        } else {
            // A headless run asked for silence; a real run tells the person once.
            if (backend_ == Backend::dummy_device)
                eng::log::line("audio: no audio device, sounds run silently");
            else
                eng::log::info("no audio device: playing silently");
            // Switching the backend here makes the next block build the silent timeline playback.
            backend_ = Backend::test;
        }
    }
    if (backend_ == Backend::test) {
        playback_ = std::make_unique<TimelinePlayback>();
        return;
    }
    auto stream_playback = std::make_unique<StreamPlayback>(device_rate_, max_voices_);
    stream_playback_ = stream_playback.get();
    playback_ = std::move(stream_playback);
    // Started last, once the playback that its callback mixes exists.
    if (device_) device_->start(*stream_playback_);
}

Mixer::~Mixer() {
    // The device stops calling back before the playback it mixes goes away.
    device_.reset();
}

double Mixer::now() const { return playback_->clock(); }

// ---- streams ----

StreamId Mixer::open_stream(const std::string& path, std::string name) {
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    return add_stream(std::make_shared<SoundSource>(SoundSource{std::move(name), path, nullptr}));
}

StreamId Mixer::open_memory(std::string name, std::vector<unsigned char> bytes) {
    auto shared = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    return add_stream(std::make_shared<SoundSource>(SoundSource{std::move(name), {}, std::move(shared)}));
}

StreamId Mixer::add_stream(std::shared_ptr<const SoundSource> source) {
    std::string error;
    const auto decoder = OggDecoder::open(*source, error);
    if (!decoder) {
        const std::string where = source->path.empty() ? "built-in" : source->path;
        eng::log::line("audio: cannot open sound " + source->name + " (" + where + "): " + error);
        return no_sound;
    }
    const StreamId id = next_id_++;
    streams_.emplace(id, Stream{std::move(source), decoder->info(), Fade{}});
    return id;
}

StreamId Mixer::open_builtin(const std::string& name, const std::string& path) {
    const StreamId open = builtin(name);
    if (open != no_sound) return open;
    const StreamId stream = open_stream(path, name);
    if (stream != no_sound) builtins_[name] = stream;
    return stream;
}

StreamId Mixer::builtin(const std::string& name) const {
    const auto it = builtins_.find(name);
    return it != builtins_.end() && streams_.contains(it->second) ? it->second : no_sound;
}

// Instances go first, since ending one looks up its stream's name with streams_.at.
void Mixer::close_stream(StreamId stream) {
    stop_stream(stream);
    streams_.erase(stream);
}

bool Mixer::is_open(StreamId stream) const { return streams_.contains(stream); }

double Mixer::length_seconds(StreamId stream) const {
    const auto it = streams_.find(stream);
    return it == streams_.end() ? 0.0 : it->second.info.length_seconds;
}

// ---- instances ----

PlayId Mixer::play(StreamId stream_id, int priority, bool loop) {
    const auto stream = streams_.find(stream_id);
    if (stream == streams_.end() || !make_room(priority)) return no_sound;
    const PlayId id = next_id_++;
    const Instance instance{stream_id, priority, loop, Fade{}};
    const Stream& s = stream->second;
    if (!playback_->start(id, s.source, s.info, loop, s.gain, instance.gain)) {
        eng::log::line("audio: no free voice for sound " + s.source->name);
        return no_sound;
    }
    instances_.emplace(id, instance);
    Json ev = event(steps_, "play", s.source->name, id);
    ev["stream"] = stream_id;
    ev["loop"] = loop;
    ev["priority"] = priority;
    ev["file"] = s.source->path;  // which folder the sound was found in
    ev["gain"] = s.gain.value(now());
    trace_->write(ev);
    return id;
}

// Frees a voice when all are taken: the lowest priority, the oldest of equals,
// gives way unless the new sound's priority is lower still.
bool Mixer::make_room(int priority) {
    // Finished instances are cleared first, so they neither hold a voice nor get evicted in place
    // of a free slot.
    reap_ended();
    if (static_cast<int>(instances_.size()) < max_voices_) return true;
    auto lowest = instances_.begin();
    for (auto it = instances_.begin(); it != instances_.end(); ++it) {
        // The strict comparison keeps the earliest of equals, as the map runs in id order. With
        // priorities 5, 3, 3 and a new sound of 3, the second instance is evicted; a new sound of
        // 2 is refused.
        if (it->second.priority < lowest->second.priority) lowest = it;
    }
    if (lowest->second.priority > priority) return false;
    end_instance(lowest->first, "stop", "evicted");
    return true;
}

// The one place where an instance leaves the record: it is traced while its stream is still known,
// stopped in the playback, then erased here and from its groups. A null reason leaves that field
// out of the trace.
void Mixer::end_instance(PlayId play, const char* ev, const char* reason) {
    const auto it = instances_.find(play);
    if (it == instances_.end()) return;
    Json line = event(steps_, ev, streams_.at(it->second.stream).source->name, play);
    if (reason != nullptr) line["reason"] = reason;
    trace_->write(line);
    playback_->stop(play);
    instances_.erase(it);
    for (auto& [group, plays] : groups_) std::erase(plays, play);
}

// Ids are gathered before ending them, because end_instance erases from the map being walked.
void Mixer::reap_ended() {
    std::vector<PlayId> ended;
    for (const auto& [id, instance] : instances_) {
        if (playback_->ended(id)) ended.push_back(id);
    }
    for (const PlayId id : ended) end_instance(id, "end", nullptr);
}

// Returns null for an unknown id and also for an instance that has ended but is not yet reaped.
const Mixer::Instance* Mixer::find_playing(PlayId play) const {
    const auto it = instances_.find(play);
    return it == instances_.end() || playback_->ended(play) ? nullptr : &it->second;
}

void Mixer::stop(PlayId play) {
    if (instances_.contains(play)) end_instance(play, "stop", "stop");
}

void Mixer::stop_stream(StreamId stream) {
    std::vector<PlayId> ids;
    for (const auto& [id, instance] : instances_) {
        if (instance.stream == stream) ids.push_back(id);
    }
    for (const PlayId id : ids) stop(id);
}

bool Mixer::is_playing(PlayId play) const { return find_playing(play) != nullptr; }

bool Mixer::is_stream_playing(StreamId stream) const {
    return std::any_of(instances_.begin(), instances_.end(), [&](const auto& entry) {
        return entry.second.stream == stream && !playback_->ended(entry.first);
    });
}

// Unknown or reaped ids are ignored. Adding the same instance twice is harmless: the second stop
// finds nothing.
void Mixer::add_to_group(const std::string& group, PlayId play) {
    if (instances_.contains(play)) groups_[group].push_back(play);
}

void Mixer::stop_group(const std::string& group) {
    const auto it = groups_.find(group);
    if (it == groups_.end()) return;
    // The list is moved out and its group erased before stopping, because end_instance removes ids
    // from the lists in groups_ and would change the one being walked.
    const std::vector<PlayId> plays = std::move(it->second);
    groups_.erase(it);
    for (const PlayId play : plays) stop(play);
}

// ---- gains ----

void Mixer::set_gain(PlayId play, float gain, int fade_ms) {
    const auto it = instances_.find(play);
    if (it == instances_.end() || playback_->ended(play)) return;
    Instance& instance = it->second;
    // The new fade starts at the gain reached now. Redirecting a 1000 ms fade from 1 to 0 after
    // 400 ms starts at 0.6. With fade_ms 0 the gain jumps to the target.
    instance.gain = instance.gain.towards(now(), gain, fade_ms / 1000.0);
    const Stream& stream = streams_.at(instance.stream);
    playback_->set_gains(play, stream.gain, instance.gain);
    trace_gain(stream.source->name, play, "play", gain, fade_ms);
}

void Mixer::set_stream_gain(StreamId stream_id, float gain, int fade_ms) {
    const auto it = streams_.find(stream_id);
    if (it == streams_.end()) return;
    Stream& stream = it->second;
    stream.gain = stream.gain.towards(now(), gain, fade_ms / 1000.0);
    // The playback is given gains per instance, so a stream's change is passed on to those already
    // playing; later ones receive it in play.
    for (const auto& [id, instance] : instances_) {
        if (instance.stream == stream_id) playback_->set_gains(id, stream.gain, instance.gain);
    }
    trace_gain(stream.source->name, stream_id, "stream", gain, fade_ms);
}

// Records the target and the length of the fade, not the gain at this moment.
void Mixer::trace_gain(const std::string& name, int id, const char* of, float gain, int fade_ms) {
    Json ev = event(steps_, "gain", name, id);
    ev["of"] = of;
    ev["gain"] = gain;
    ev["fade_ms"] = fade_ms;
    trace_->write(ev);
}

float Mixer::gain(PlayId play) const {
    const Instance* instance = find_playing(play);
    return instance == nullptr ? 0.0f : instance->gain.value(now());
}

float Mixer::stream_gain(StreamId stream) const {
    const auto it = streams_.find(stream);
    return it == streams_.end() ? 0.0f : it->second.gain.value(now());
}

// ---- time, pause, queries ----

void Mixer::pause_all() {
    if (paused_) return;
    paused_ = true;
    playback_->set_paused(true);
    trace_->write(Json{{"t", steps_}, {"ev", "pause"}});
}

void Mixer::resume_all() {
    if (!paused_) return;
    paused_ = false;
    // The game's pause and the background are separate flags, and sound runs only when both are
    // off. Resuming in the background clears the game's pause but leaves the playback paused.
    playback_->set_paused(background_);
    trace_->write(Json{{"t", steps_}, {"ev", "resume"}});
}

void Mixer::set_background(bool background) {
    if (background_ == background) return;
    background_ = background;
    // Coming back to the foreground does not undo a pause the game made itself.
    playback_->set_paused(paused_ || background_);
    trace_->write(Json{{"t", steps_}, {"ev", background ? "pause" : "resume"}, {"by", "background"}});
}

void Mixer::advance_steps(int steps) {
    // Steps are counted first, so the end events written by reap_ended carry the step just
    // reached.
    steps_ += steps;
    playback_->advance_steps(steps);
    reap_ended();
}

std::vector<PlayingSound> Mixer::playing() const {
    std::vector<PlayingSound> result;
    for (const auto& [id, instance] : instances_) {
        // Leaves out instances that have ended since the last reaping.
        if (playback_->ended(id)) continue;
        result.push_back(PlayingSound{streams_.at(instance.stream).source->name, id, instance.stream,
                                      playback_->position(id), instance.loop, instance.priority});
    }
    return result;
}

double Mixer::buffered_seconds(PlayId play) const { return playback_->buffered(play); }

bool Mixer::set_trace_file(const std::string& path) { return trace_->open(path); }

void Mixer::mix(float* out, int frames) {
    // stream_playback_ is set on this backend, since the constructor returns early only for the
    // test one. Elsewhere two floats per frame are zeroed.
    if (backend_ == Backend::manual) {
        stream_playback_->mix(out, frames);
    } else {
        std::fill_n(out, static_cast<std::size_t>(frames) * 2, 0.0f);
    }
}

}  // namespace eng::audio
