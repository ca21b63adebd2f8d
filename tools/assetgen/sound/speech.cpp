#include "tools/assetgen/sound/speech.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <stdexcept>

namespace assetgen::sound {

namespace {

// The friendly variant adds breathiness and a softer timbre to the chosen language.
constexpr const char* kVariant = "+f3";
constexpr double kPeak = 0.89;
constexpr double kSilence = 0.01;

std::mutex& library_mutex() {
    static std::mutex mutex;
    return mutex;
}

int synth_callback(short* samples, int count, espeak_EVENT* events) {
    if (samples == nullptr) return 0;
    auto* pcm = static_cast<Pcm*>(events->user_data);
    for (int i = 0; i < count; ++i) pcm->samples.push_back(samples[i] / 32768.0f);
    return 0;
}

int initialise_once() {
    static const int rate = [] {
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (r > 0) espeak_SetSynthCallback(synth_callback);
        return r;
    }();
    return rate;
}

}  // namespace

Pcm speak(const std::string& text, const VoiceSettings& settings) {
    std::lock_guard lock(library_mutex());
    const int rate = initialise_once();
    if (rate <= 0) throw std::runtime_error("espeak-ng did not start");
    const std::string voice = settings.voice + kVariant;
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK && espeak_SetVoiceByName(settings.voice.c_str()) != EE_OK)
        throw std::runtime_error("espeak-ng has no voice " + settings.voice);
    espeak_SetParameter(espeakRATE, settings.words_per_minute, 0);
    espeak_SetParameter(espeakPITCH, settings.pitch, 0);
    espeak_SetParameter(espeakRANGE, settings.pitch_range, 0);

    Pcm pcm;
    pcm.rate = rate;
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &pcm);
    if (result != EE_OK || espeak_Synchronize() != EE_OK) throw std::runtime_error("espeak-ng could not speak: " + text);
    trim(pcm, kSilence);
    if (pcm.samples.empty()) throw std::runtime_error("espeak-ng spoke nothing for: " + text);
    normalise(pcm, kPeak);
    fade_edges(pcm, 0.005);
    return pcm;
}

}  // namespace assetgen::sound
