#pragma once
// Every sound leaves the generator at the loudness of its kind (the targets
// of loudness/loudness.h): scaled to it, with a limiter holding the peaks
// under the ceiling where the scaling alone would take them above it, and
// checked once more as a player decodes the file.
#include <cstdint>
#include <string>

#include "tools/assetgen/sound/synth.h"

namespace assetgen::sound {

enum class Kind { voice, effect, loop };

double target_lufs(Kind kind);

// The sound levelled and encoded as Ogg Vorbis. The encoding's own error can
// take a peak higher than the samples had it; such a sound is limited harder
// and encoded again. Throws for a silent sound, which has no loudness, and
// for one whose peaks stay over the ceiling however hard it is limited.
std::string levelled_ogg(Pcm pcm, Kind kind, std::uint32_t serial);

}  // namespace assetgen::sound
