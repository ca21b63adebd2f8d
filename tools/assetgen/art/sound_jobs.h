#pragma once
// What every room's sounds share: a job that encodes one Ogg file, the finish
// every effect gets, and the opening and closing sounds of furniture by what
// it is made of. Voice lines are not here: their words are in voice_lines/.
#include <cstdint>
#include <functional>
#include <string>

#include "tools/assetgen/job_runner.h"
#include "tools/assetgen/sound/synth.h"

namespace assetgen::art {

Job ogg_job(std::string path, std::function<sound::Pcm()> make);

// Normalised to `peak`, with soft edges.
sound::Pcm finished(sound::Pcm pcm, double peak = 0.85);

enum class Material { hinge, slide, lid, cardboard, leaves };

// The opening or closing of a piece of furniture made of `material`.
sound::Pcm furniture_sound(Material material, bool opening, std::uint32_t seed);

}  // namespace assetgen::art
