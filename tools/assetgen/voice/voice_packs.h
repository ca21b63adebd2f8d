#pragma once
// Builds the voice packs: every voice line spoken in each language but
// English, one tar archive per language and the pack index that lists them.
// Spoken lines are cached by what made them (the words, the voice, the
// recipe), so that a run with nothing changed speaks nothing.
#include <filesystem>
#include <vector>

#include "tools/assetgen/output.h"
#include "tools/assetgen/voice/voice_lines.h"

namespace assetgen::voice {

// The version every pack of this generator carries.
inline constexpr int kPackVersion = 1;

// "<code>.tar" for each language and "index.json". `cache` holds the spoken lines between runs.
OutFiles build_voice_packs(const std::vector<VoiceLine>& lines, const std::filesystem::path& cache, unsigned threads);

}  // namespace assetgen::voice
