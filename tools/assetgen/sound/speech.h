#pragma once
// Voice lines spoken by espeak-ng: a friendly, higher, unhurried voice,
// trimmed of leading and trailing silence, with soft edges (sound/level.h
// brings them to the voice's loudness).
#include <string>

#include "tools/assetgen/sound/synth.h"

namespace assetgen::sound {

struct VoiceSettings {
    std::string voice = "en";  // an espeak-ng language voice name
    int words_per_minute = 135;
    int pitch = 72;  // 0 to 100, espeak-ng's default is 50
};

// Speaks `text` (UTF-8) with the espeak-ng program, started without a shell.
// Safe to call from several threads. Throws when espeak-ng cannot speak.
Pcm speak(const std::string& text, const VoiceSettings& settings = {});

}  // namespace assetgen::sound
