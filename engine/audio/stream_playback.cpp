#include "engine/audio/stream_playback.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/log.h"

namespace eng::audio {
namespace {

// About 170 ms at 48 kHz: enough to ride out a slow wake of the decoder thread.
constexpr std::size_t ring_frames = 8192;
// Slots beyond the voice limit let stopped instances wind down while new ones start.
constexpr int spare_slots_per_voice = 2;
// The decoder thread tops up every ring this often, and at once on a new play.
constexpr auto decoder_period = std::chrono::milliseconds(5);
// Decoded before a new instance is handed to the callback, so it starts with sound.
constexpr std::size_t prime_frames = 1024;
constexpr int max_decode_frames = 1024;
constexpr std::size_t min_fill_frames = 64;
// A ring is topped up once it is half empty, and then filled whole: one long
// visit per decoder keeps its tables in cache, where many short ones would not.
constexpr std::size_t refill_below = ring_frames / 2;
// Sounds up to this long are decoded once and kept, within the budget.
constexpr double keep_seconds = 10.0;
constexpr std::size_t keep_budget_bytes = std::size_t{24} << 20;  // a phone's share: 16 loops of 3 s fit

}  // namespace

StreamPlayback::StreamPlayback(int device_rate, int max_voices)
    : rate_(device_rate), cache_(keep_seconds, device_rate, keep_budget_bytes) {
    const int slots = std::max(1, max_voices) * spare_slots_per_voice;
    for (int i = 0; i < slots; ++i) slots_.push_back(std::make_unique<Slot>(ring_frames));
    decoder_ = std::thread([this] { run_decoder(); });
}

StreamPlayback::~StreamPlayback() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    decoder_.join();
}

// ---- game thread ----

bool StreamPlayback::start(PlayId id, std::shared_ptr<const SoundSource> source, const SoundInfo& info, bool loop,
                           const Fade& stream_gain, const Fade& gain) {
    const auto free = std::find_if(slots_.begin(), slots_.end(), [](const auto& s) {
        return s->state.load(std::memory_order_acquire) == State::free;
    });
    if (free == slots_.end()) return false;
    Slot& slot = **free;
    const int index = static_cast<int>(free - slots_.begin());
    // A free slot is nobody else's: clear what its last instance left behind.
    slot.play_id = id;
    slot.ring.clear();
    slot.frames_played.store(0, std::memory_order_relaxed);
    slot.stop_requested.store(false);
    slot.stream_gain.store(stream_gain);
    slot.gain.store(gain);
    slot.state.store(State::claimed, std::memory_order_release);
    voices_[id] = Voice{index, info.length_seconds, loop};
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(StartCommand{index, std::move(source), loop});
        commands_pending_.store(true);
    }
    wake_.notify_one();
    return true;
}

StreamPlayback::Slot* StreamPlayback::slot_of(PlayId id) const {
    const auto it = voices_.find(id);
    if (it == voices_.end()) return nullptr;
    Slot* slot = slots_[it->second.slot].get();
    // A slot that was freed and claimed again belongs to a newer instance.
    return slot->play_id == id ? slot : nullptr;
}

void StreamPlayback::stop(PlayId id) {
    if (Slot* slot = slot_of(id)) slot->stop_requested.store(true);
    voices_.erase(id);
}

bool StreamPlayback::ended(PlayId id) const {
    const Slot* slot = slot_of(id);
    return slot == nullptr || !is_live(slot->state.load(std::memory_order_acquire)) || slot->stop_requested.load();
}

double StreamPlayback::position(PlayId id) const {
    const Slot* slot = slot_of(id);
    if (slot == nullptr) return 0.0;
    const Voice& voice = voices_.at(id);
    const double played = static_cast<double>(slot->frames_played.load(std::memory_order_relaxed)) / rate_;
    if (voice.length <= 0.0) return 0.0;
    return voice.loop ? std::fmod(played, voice.length) : std::min(played, voice.length);
}

double StreamPlayback::buffered(PlayId id) const {
    const Slot* slot = slot_of(id);
    if (slot == nullptr) return 0.0;
    // Frames count once the callback may play them: a ring being primed is not yet heard.
    const State state = slot->state.load(std::memory_order_acquire);
    if (state != State::active && state != State::draining) return 0.0;
    return static_cast<double>(slot->ring.buffered()) / rate_;
}

void StreamPlayback::set_gains(PlayId id, const Fade& stream_gain, const Fade& gain) {
    if (Slot* slot = slot_of(id)) {
        slot->stream_gain.store(stream_gain);
        slot->gain.store(gain);
    }
}

void StreamPlayback::set_paused(bool paused) { paused_.store(paused); }

double StreamPlayback::clock() const {
    return static_cast<double>(mixed_frames_.load(std::memory_order_relaxed)) / rate_;
}

// ---- decoder thread ----

void StreamPlayback::run_decoder() {
    std::vector<StartCommand> commands;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, decoder_period, [this] { return quit_ || !commands_.empty(); });
            if (quit_) return;
            commands.swap(commands_);
            commands_pending_.store(false);
        }
        for (const StartCommand& command : commands) begin(command);
        commands.clear();
        for (auto& slot : slots_) reclaim(*slot);
        cache_.forget_closed();
        for (auto& slot : slots_) {
            // A new play waits for no ring that is merely being topped up.
            if (commands_pending_.load()) break;
            if (slot->state.load(std::memory_order_acquire) == State::active && !slot->stop_requested.load() &&
                slot->ring.buffered() < refill_below && !fill(*slot, ring_frames)) {
                slot->state.store(State::draining, std::memory_order_release);
            }
        }
    }
}

void StreamPlayback::begin(const StartCommand& command) {
    Slot& slot = *slots_[command.slot];
    if (slot.stop_requested.load()) {
        // Stopped before it began: the callback never saw it.
        slot.state.store(State::free, std::memory_order_release);
        return;
    }
    slot.source = command.source;
    slot.loop = command.loop;
    slot.kept = cache_.find(command.source.get());
    slot.kept_at = 0;
    slot.recorded.clear();
    if (!slot.kept) {
        std::string error;
        slot.decoder = OggDecoder::open(*command.source, error);
        if (!slot.decoder) {
            eng::log::line("audio: cannot play sound " + command.source->name + ": " + error);
            slot.source.reset();
            slot.state.store(State::done, std::memory_order_release);
            return;
        }
        slot.decoded_since_rewind = false;
        slot.resampler.emplace(slot.decoder->info().rate, rate_);
        slot.recording = cache_.keeps(slot.decoder->info().length_seconds);
    }
    const bool more = fill(slot, prime_frames);
    slot.state.store(more ? State::active : State::draining, std::memory_order_release);
}

// Decodes into the slot's ring until `frames` more are in it or it is full;
// false when the sound has no more to give (its end, or a damaged stream).
bool StreamPlayback::fill(Slot& slot, std::size_t frames) {
    if (slot.kept) return fill_from_kept(slot, frames);
    std::size_t added = 0;
    while (added < frames) {
        const std::size_t room = slot.ring.free_frames();
        if (room < min_fill_frames) return true;
        // At equal rates the decoder writes straight into the ring; otherwise
        // through the resampler.
        const bool in_place = slot.resampler->passthrough();
        std::size_t area = 0;
        float* const ring_area = in_place ? slot.ring.write_area(area) : nullptr;
        const std::size_t limit = in_place ? area : slot.resampler->max_input(room);
        const int request = std::max(1, static_cast<int>(std::min<std::size_t>(limit, max_decode_frames)));
        if (!in_place) decoded_.resize(static_cast<std::size_t>(request) * 2);
        const long got = slot.decoder->read_stereo(request, in_place ? ring_area : decoded_.data());
        if (got < 0) {
            eng::log::line("audio: damaged sound " + slot.source->name + ", stopped");
            return false;
        }
        if (got == 0 && slot.recording) {
            // The first round is whole: kept, and a loop goes on from what was kept.
            slot.recording = false;
            cache_.keep(slot.source, std::move(slot.recorded));
            slot.recorded = {};
            if (slot.loop && (slot.kept = cache_.find(slot.source.get()))) {
                slot.decoder.reset();
                slot.resampler.reset();
                return fill_from_kept(slot, frames > added ? frames - added : 0);
            }
        }
        if (got == 0) {
            // A loop that decoded nothing since its last rewind would spin forever.
            if (slot.loop && slot.decoded_since_rewind && slot.decoder->rewind()) {
                slot.decoded_since_rewind = false;
                continue;
            }
            return false;
        }
        slot.decoded_since_rewind = true;
        if (in_place) {
            record(slot, ring_area, static_cast<std::size_t>(got));
            slot.ring.commit(static_cast<std::size_t>(got));
            added += static_cast<std::size_t>(got);
            continue;
        }
        resampled_.clear();
        slot.resampler->process(decoded_.data(), static_cast<std::size_t>(got), resampled_);
        record(slot, resampled_.data(), resampled_.size() / 2);
        added += slot.ring.push(resampled_.data(), resampled_.size() / 2);
    }
    return true;
}

void StreamPlayback::record(Slot& slot, const float* frames, std::size_t count) {
    if (!slot.recording) return;
    if (slot.recorded.size() + count * 2 > cache_.most_floats()) {
        // Longer than its header said: it streams like a long sound.
        slot.recording = false;
        slot.recorded = {};
        return;
    }
    slot.recorded.insert(slot.recorded.end(), frames, frames + count * 2);
}

// Copies the kept frames into the ring; a loop starts them again at their end.
bool StreamPlayback::fill_from_kept(Slot& slot, std::size_t frames) {
    const std::vector<float>& kept = *slot.kept;
    const std::size_t total = kept.size() / 2;
    std::size_t added = 0;
    while (added < frames && slot.ring.free_frames() >= min_fill_frames) {
        if (slot.kept_at >= total) {
            if (!slot.loop) return false;
            slot.kept_at = 0;
        }
        const std::size_t n = std::min({frames - added, total - slot.kept_at, slot.ring.free_frames()});
        const std::size_t pushed = slot.ring.push(kept.data() + slot.kept_at * 2, n);
        slot.kept_at += pushed;
        added += pushed;
    }
    return slot.loop || slot.kept_at < total;
}

// Frees a slot that has ended or was stopped, once the callback is not inside it.
// The stop flag is read before the busy flag, and the callback sets busy before
// it reads the stop flag, so the callback either is seen busy or sees the stop.
void StreamPlayback::reclaim(Slot& slot) {
    const State state = slot.state.load();
    if (state == State::free || state == State::claimed) return;
    if (state != State::done && !slot.stop_requested.load()) return;
    if (slot.busy.load()) return;
    slot.decoder.reset();
    slot.resampler.reset();
    slot.source.reset();
    slot.kept.reset();
    slot.recording = false;
    slot.recorded = {};
    slot.state.store(State::free, std::memory_order_release);
}

// ---- audio callback ----

void StreamPlayback::mix(float* out, int frames) {
    std::fill_n(out, static_cast<std::size_t>(frames) * 2, 0.0f);
    if (paused_.load(std::memory_order_relaxed)) return;
    const std::int64_t base = mixed_frames_.load(std::memory_order_relaxed);
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, mix_chunk);
        const double t0 = static_cast<double>(base + done) / rate_;
        const double t1 = static_cast<double>(base + done + n) / rate_;
        for (auto& slot : slots_) mix_slot(*slot, out + static_cast<std::ptrdiff_t>(done) * 2, n, t0, t1);
        done += n;
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    mixed_frames_.store(base + frames, std::memory_order_relaxed);
}

void StreamPlayback::mix_slot(Slot& slot, float* out, int frames, double t0, double t1) {
    slot.busy.store(true);
    const State state = slot.state.load();
    if ((state == State::active || state == State::draining) && !slot.stop_requested.load()) {
        const std::size_t got = slot.ring.pop(ring_frames_.data(), static_cast<std::size_t>(frames));
        slot.stream_gain.load(slot.mixed_stream_gain);
        slot.gain.load(slot.mixed_gain);
        const float g0 = slot.mixed_stream_gain.value(t0) * slot.mixed_gain.value(t0);
        const float g1 = slot.mixed_stream_gain.value(t1) * slot.mixed_gain.value(t1);
        const float slope = (g1 - g0) / static_cast<float>(frames);
        for (std::size_t i = 0; i < got; ++i) {
            const float g = g0 + slope * static_cast<float>(i);
            out[i * 2] += ring_frames_[i * 2] * g;
            out[i * 2 + 1] += ring_frames_[i * 2 + 1] * g;
        }
        slot.frames_played.store(slot.frames_played.load(std::memory_order_relaxed) + static_cast<std::int64_t>(got),
                                 std::memory_order_relaxed);
        if (state == State::draining && slot.ring.buffered() == 0) slot.state.store(State::done);
    }
    slot.busy.store(false);
}

}  // namespace eng::audio
