/*
 * Moves stereo frames between one writer and one reader using two counters that grow without
 * wrapping at the capacity. Each side stores only its own counter, with release order after its
 * copy, and reads the other's with acquire order, so frames are visible before they are counted.
 */
#include "engine/audio/frame_ring.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace eng::audio {

// A power of two lets a mask replace the modulo: asking for 1000 gives 1024 frames, 2048 floats
// and a mask of 1023.
FrameRing::FrameRing(std::size_t capacity_frames)
    : data_(std::bit_ceil(std::max<std::size_t>(capacity_frames, 2)) * 2), mask_(data_.size() / 2 - 1) {}

std::size_t FrameRing::buffered() const {
    // The read counter is loaded first: loaded second, it could have passed the older written
    // value and made the difference wrap.
    const std::size_t read = read_.load(std::memory_order_acquire);
    return written_.load(std::memory_order_acquire) - read;
}

std::size_t FrameRing::push(const float* frames, std::size_t count) {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const std::size_t used = written - read_.load(std::memory_order_acquire);
    const std::size_t n = std::min(count, capacity() - used);
    copy_in(written, frames, n);
    written_.store(written + n, std::memory_order_release);
    return n;
}

float* FrameRing::write_area(std::size_t& frames) {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const std::size_t used = written - read_.load(std::memory_order_acquire);
    const std::size_t start = written & mask_;
    // With capacity 8, written 6 and read 4, six frames are free but only two precede the wrap, so
    // frames becomes 2.
    frames = std::min(capacity() - used, capacity() - start);
    return &data_[start * 2];
}

// Nothing is checked here: frames must not exceed what write_area returned.
void FrameRing::commit(std::size_t frames) {
    written_.store(written_.load(std::memory_order_relaxed) + frames, std::memory_order_release);
}

std::size_t FrameRing::pop(float* out, std::size_t count) {
    const std::size_t read = read_.load(std::memory_order_relaxed);
    const std::size_t n = std::min(count, written_.load(std::memory_order_acquire) - read);
    copy_out(read, out, n);
    read_.store(read + n, std::memory_order_release);
    return n;
}

void FrameRing::clear() {
    written_.store(0, std::memory_order_relaxed);
    read_.store(0, std::memory_order_release);
}

// Copies in at most two pieces, split where the ring wraps.
void FrameRing::copy_in(std::size_t at, const float* frames, std::size_t count) {
    const std::size_t start = at & mask_;
    const std::size_t first = std::min(count, capacity() - start);
    std::memcpy(&data_[start * 2], frames, first * 2 * sizeof(float));
    std::memcpy(&data_[0], frames + first * 2, (count - first) * 2 * sizeof(float));
}

void FrameRing::copy_out(std::size_t at, float* out, std::size_t count) const {
    const std::size_t start = at & mask_;
    const std::size_t first = std::min(count, capacity() - start);
    std::memcpy(out, &data_[start * 2], first * 2 * sizeof(float));
    std::memcpy(out + first * 2, &data_[0], (count - first) * 2 * sizeof(float));
}

}  // namespace eng::audio
