#pragma once
// A single-producer single-consumer ring of stereo frames (L R floats): the
// decoder thread writes, the audio callback reads, and neither ever waits.
#include <atomic>
#include <cstddef>
#include <vector>

namespace eng::audio {

class FrameRing {
public:
    // The capacity is rounded up to a power of two.
    explicit FrameRing(std::size_t capacity_frames);

    std::size_t capacity() const { return mask_ + 1; }
    std::size_t buffered() const;

    // Producer side: returns the frames taken (fewer when the ring is full).
    std::size_t free_frames() const { return capacity() - buffered(); }
    std::size_t push(const float* frames, std::size_t count);
    // Producer side, for writing in place: the free frames that follow each
    // other in memory (up to where the ring wraps), then commit() of those written.
    float* write_area(std::size_t& frames);
    void commit(std::size_t frames);

    // Consumer side: returns the frames copied to out.
    std::size_t pop(float* out, std::size_t count);

    // Empties the ring; only while neither side uses it.
    void clear();

private:
    void copy_in(std::size_t at, const float* frames, std::size_t count);
    void copy_out(std::size_t at, float* out, std::size_t count) const;

    std::vector<float> data_;
    std::size_t mask_;
    // Frames ever written and read; their difference is the fill level.
    std::atomic<std::size_t> written_{0};
    std::atomic<std::size_t> read_{0};
};

}  // namespace eng::audio
