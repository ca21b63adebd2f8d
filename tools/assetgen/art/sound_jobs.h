#pragma once
// What every room's sounds share: a job that encodes one Ogg file, the finish
// every effect gets, an English voice line for "sound/" (a language's voice
// pack in "sound/<code>/" is searched first and so overrides it), and the
// opening and closing sounds of furniture by what it is made of.
#include <cstdint>
#include <functional>
#include <string>

#include "tools/assetgen/job_runner.h"
#include "tools/assetgen/sound/synth.h"

namespace assetgen::art {

inline constexpr const char* kVoiceFolder = "sound/";

Job ogg_job(std::string path, std::function<sound::Pcm()> make);

// Normalised to `peak`, with soft edges.
sound::Pcm finished(sound::Pcm pcm, double peak = 0.85);

// The English voice line `name`, spoken by the hamster.
Job voice_job(const std::string& name, const std::string& words);

enum class Material { hinge, slide, lid, cardboard, leaves };

// The opening or closing of a piece of furniture made of `material`.
sound::Pcm furniture_sound(Material material, bool opening, std::uint32_t seed);

}  // namespace assetgen::art
