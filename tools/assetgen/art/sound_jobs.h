#pragma once
// What every room's sounds share: a job that encodes one Ogg file, the finish
// every effect gets, and the opening and closing sounds of furniture by what
// it is made of. Voice lines are not here: their words are in voice_lines/.
#include <cstdint>
#include <functional>
#include <string>

#include "tools/assetgen/job_runner.h"
#include "tools/assetgen/sound/level.h"
#include "tools/assetgen/sound/synth.h"
#include "tools/assetgen/sound/tune.h"

namespace assetgen::art {

// The sound that `make` gives, levelled to the loudness of its kind.
Job ogg_job(std::string path, std::function<sound::Pcm()> make, sound::Kind kind = sound::Kind::effect);
// A looping tune, levelled to the loops' loudness.
Job loop_job(std::string path, sound::TuneRecipe recipe);

// With soft edges.
sound::Pcm finished(sound::Pcm pcm);

enum class Material { hinge, slide, lid, cardboard, leaves };

// The opening or closing of a piece of furniture made of `material`.
sound::Pcm furniture_sound(Material material, bool opening, std::uint32_t seed);

}  // namespace assetgen::art
