#include "tests/assets/sound_measure.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ogg_decoder.h"

namespace asset_check {

std::optional<DecodedSound> decode_sound(const std::string& path, std::string& error) {
    auto decoder = eng::audio::OggDecoder::open({path, path, nullptr}, error);
    if (!decoder) return std::nullopt;
    DecodedSound sound;
    sound.rate = decoder->info().rate;
    constexpr int kChunk = 4096;
    std::vector<float> stereo(kChunk * 2);
    for (;;) {
        const long frames = decoder->read_stereo(kChunk, stereo.data());
        if (frames < 0) {
            error = "damaged stream";
            return std::nullopt;
        }
        if (frames == 0) break;
        for (long i = 0; i < frames; ++i) sound.samples.push_back(stereo[std::size_t(i) * 2]);
    }
    return sound;
}

std::size_t longest_full_scale_run(const std::vector<float>& samples) {
    constexpr float kFullScale = 0.99f;
    std::size_t longest = 0, run = 0;
    for (float s : samples) {
        run = std::fabs(s) >= kFullScale ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

double join_click(const std::vector<float>& loop) {
    constexpr std::size_t kAround = 512;  // about 10 ms on either side of the join
    const std::size_t n = loop.size();
    if (n < 2 * kAround + 2) return 0;
    // The second difference at sample i, the loop read round and round: large
    // where the waveform turns sharply, as at a jump.
    auto corner = [&](std::size_t i) { return std::fabs(loop[(i + 1) % n] - 2 * loop[i] + loop[(i + n - 1) % n]); };
    // The two corners that straddle the join against the ordinary corners next to it.
    std::vector<float> near;
    for (std::size_t k = 1; k <= kAround; ++k) near.push_back(corner(k)), near.push_back(corner(n - 1 - k));
    const std::size_t at = near.size() * 9 / 10;
    std::nth_element(near.begin(), near.begin() + std::ptrdiff_t(at), near.end());
    const double ordinary = std::max(near[at], 1e-6f);
    return std::max(corner(n - 1), corner(0)) / ordinary;
}

}  // namespace asset_check
