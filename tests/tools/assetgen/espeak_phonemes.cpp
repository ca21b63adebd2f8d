#include "tests/tools/assetgen/espeak_phonemes.h"

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace assetgen_test {
namespace {

int discard_sound(short*, int, espeak_EVENT*) { return 0; }

// As the espeak-ng program takes its -v: a voice's name, else a language ("fr-fr").
void choose_voice(const std::string& voice) {
    if (espeak_SetVoiceByName(voice.c_str()) == EE_OK) return;
    espeak_VOICE wanted{};
    wanted.languages = voice.c_str();
    if (espeak_SetVoiceByProperties(&wanted) != EE_OK) throw std::runtime_error("espeak-ng has no voice " + voice);
}

void start_espeak() {
    static const bool started = [] {
        if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) <= 0)
            throw std::runtime_error("libespeak-ng did not start");
        espeak_SetSynthCallback(discard_sound);
        return true;
    }();
    (void)started;
}

}  // namespace

std::string spoken_phonemes(const std::string& text, const std::string& voice, Notation notation) {
    start_espeak();
    choose_voice(voice);
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* trace = open_memstream(&buffer, &size);
    if (!trace) throw std::runtime_error("no memory stream for the phonemes");
    espeak_SetPhonemeTrace(notation == Notation::ipa ? espeakPHONEMES_IPA : espeakPHONEMES_SHOW, trace);
    // As the espeak-ng program reads its text: phonemes in [[...]] allowed.
    const espeak_ERROR spoke = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                            espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
    espeak_Synchronize();
    espeak_SetPhonemeTrace(0, nullptr);
    std::fclose(trace);
    std::string out(buffer, size);
    std::free(buffer);
    if (spoke != EE_OK) throw std::runtime_error("espeak-ng could not speak: " + text);
    return out;
}

}  // namespace assetgen_test
