#pragma once
// Driving the manual backend from a test: waits for the decoder thread with a
// generous timeout instead of sleeping and hoping.
#include <functional>
#include <vector>

#include "engine/audio/mixer.h"

namespace eng::audio::fixture {

// Polls until the condition holds or ten seconds have passed; returns whether it held.
bool wait_for(const std::function<bool()>& condition);

// Mixes `seconds` of output in 10 ms pieces, each only once the instance has it
// decoded, so that no piece is cut by a slow decoder. For looping instances,
// which always have more to decode.
std::vector<float> mix_buffered(Mixer& mixer, PlayId play, double seconds);

// Mixes until the instance has ended (or the timeout); returns what was mixed.
std::vector<float> mix_until_ended(Mixer& mixer, PlayId play);

// Frames in which the left channel is not silent: the length of what was heard,
// whatever gaps a slow decoder left.
long sounding_frames(const std::vector<float>& stereo);

struct Levels {
    double left_rms;
    double right_rms;
    double left_frequency;  // from zero crossings
};
Levels measure(const std::vector<float>& stereo, int rate);

}  // namespace eng::audio::fixture
