#pragma once
// One voice line spoken in one language and encoded, as it goes into "sound/"
// (English) or into a voice pack.
#include <string>

#include "tools/assetgen/voice/voice_lines.h"

namespace assetgen::voice {

// Bumped whenever speaking or encoding changes, so that the voice packs'
// cache (keyed by it) makes every line again.
inline constexpr const char* kSpeechRecipe =
    "espeak-ng +f3 135 wpm pitch 72, trim, vorbis q0.4 levelled to -16 LUFS under -1 dBTP; 2";

// The path of a line in the asset folder ("sound/x.ogg") or in a pack ("x.ogg").
std::string asset_path(const VoiceLine& line);
std::string pack_file(const VoiceLine& line);

// The Ogg Vorbis bytes of the line in the language; `serial_path` names the
// file for the stream serial.
std::string spoken_ogg(const VoiceLine& line, const std::string& code, const std::string& serial_path);

}  // namespace assetgen::voice
