#pragma once
// Measures of a decoded sound that a listener would notice: clipping and a
// click where a loop starts over.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace asset_check {

// The first channel of the whole sound, decoded by the engine's Ogg decoder,
// or nothing with the reason in `error`.
struct DecodedSound {
    int rate = 0;
    std::vector<float> samples;
    double seconds() const { return rate ? double(samples.size()) / rate : 0.0; }
};
std::optional<DecodedSound> decode_sound(const std::string& path, std::string& error);

// The longest run of consecutive samples at full scale (magnitude 0.99 or more):
// a clipped sound holds there flat, a clean one only touches it, if ever.
std::size_t longest_full_scale_run(const std::vector<float>& samples);

// How sharp the corner is where the loop starts over, relative to the ordinary
// corners in the 10 ms around it (their 90th percentile of the second
// difference): about 1 or below for a seamless join, far above for a click.
double join_click(const std::vector<float>& loop);

}  // namespace asset_check
