/*
 * Computes linear gain fades and passes them between two threads through a sequence counter, odd
 * while a write is under way and even otherwise. A reader accepts its copy only if the counter was
 * even and has not moved.
 */
#include "engine/audio/fade.h"

namespace eng::audio {

float Fade::value(double now) const {
    // Checking the duration first also keeps the division below away from zero.
    if (duration <= 0.0 || now >= start + duration) return to;
    if (now <= start) return from;
    return from + (to - from) * static_cast<float>((now - start) / duration);
}

// Starting from the current value lets a fade be redirected midway without a jump.
Fade Fade::towards(double now, float target, double seconds) const { return Fade{value(now), target, now, seconds}; }

void FadeCell::store(const Fade& fade) {
    const unsigned s = sequence_.load(std::memory_order_relaxed);
    sequence_.store(s + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    from_.store(fade.from, std::memory_order_relaxed);
    to_.store(fade.to, std::memory_order_relaxed);
    start_.store(fade.start, std::memory_order_relaxed);
    duration_.store(fade.duration, std::memory_order_relaxed);
    sequence_.store(s + 2, std::memory_order_release);
}

bool FadeCell::load(Fade& out) const {
    const unsigned before = sequence_.load(std::memory_order_acquire);
    const Fade read{from_.load(std::memory_order_relaxed), to_.load(std::memory_order_relaxed),
                    start_.load(std::memory_order_relaxed), duration_.load(std::memory_order_relaxed)};
    std::atomic_thread_fence(std::memory_order_acquire);
    // An odd or changed counter means the four fields may mix two fades.
    if ((before & 1U) != 0 || sequence_.load(std::memory_order_relaxed) != before) return false;
    out = read;
    return true;
}

}  // namespace eng::audio
