// The sounds: the button click, the sign's saw and hammer, the start-up
// jingle, the cheerful music loops of the house and the built-in music, and
// the evening house's lullaby and sleepy "zzz".
#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/builtin_names.h"
#include "tools/assetgen/art/coming_soon_timing.h"
#include "tools/assetgen/art/sound_jobs.h"
#include "tools/assetgen/sound/synth.h"
#include "tools/assetgen/sound/tune.h"

namespace assetgen::art {

namespace {

using namespace assetgen::sound;

Pcm saw_and_hammer() {
    Pcm pcm = silence(kSignActionSeconds);
    for (double stroke : {0.0, 0.17}) mix_in(pcm, swish(0.16, 1800, 4200, 21 + unsigned(stroke * 100)), stroke, 0.45);
    for (double knock : kSignKnocks) {
        mix_in(pcm, thump(1.3), knock, 0.9);
        mix_in(pcm, click(2.0), knock, 0.35);
    }
    fade_edges(pcm, 0.005);
    return pcm;
}

Pcm logo_jingle() {
    Pcm pcm = silence(1.6);
    mix_in(pcm, pop(1.0), 0.05, 0.8);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) mix_in(pcm, marimba(notes[i], 1.0), 0.3 + i * 0.11, 0.5);
    for (int i = 0; i < 3; ++i) mix_in(pcm, marimba(2093.0 * (1 + i * 0.25), 0.4, 0.3), 0.85 + i * 0.08, 0.15);
    fade_edges(pcm, 0.01);
    return pcm;
}

// I V vi IV three times, then I V IV V to lead back to the start.
TuneRecipe house_tune() {
    TuneRecipe r;
    r.bpm = 112;
    r.key_midi = 60;
    // Chords count from 0, so 4 is V, while the melody's digits count from 1. Each chord goes with
    // one melody string of eight places, so keep both lists equally long: here 16 each. The last
    // string, 2 and 5, fits its V chord.
    r.chords = {0, 4, 5, 3, 0, 4, 5, 3, 0, 4, 5, 3, 0, 4, 3, 4};
    r.melody = {"5.3.5.8.", "7...5...", "6.5.3.6.", "5...4...", "3.4.5.5.", "4.3.2.5.", "3.5.6.8.", "8...6.4.",
                "8.7.8.5.", "5.7.9.7.", "6.8.6.3.", "4.6.8.6.", "5.3.1.3.", "2.5.7.5.", "4.6.5.4.", "2...5..."};
    return r;
}

TuneRecipe music_box_tune() {
    TuneRecipe r;
    r.bpm = 100;
    r.key_midi = 65;
    r.chords = {0, 3, 4, 0, 5, 3, 4, 4};
    r.melody = {"1.3.5.3.", "4.6.8.6.", "5.4.3.2.", "3...1...", "6.5.6.8.", "8.6.4.6.", "5.7.9.7.", "5...2..."};
    r.melody_gain = 0.45;
    return r;
}

TuneRecipe playtime_tune() {
    TuneRecipe r;
    r.bpm = 126;
    r.key_midi = 67;
    r.chords = {0, 0, 3, 4, 0, 5, 3, 4};
    // The tune of Twinkle, Twinkle, Little Star, except that the last bar climbs to 5 over V
    // instead of resting, so that it leads into the repeat.
    r.melody = {"1.1.5.5.", "6.6.5...", "4.4.3.3.", "2.2.1...", "5.5.4.4.", "3.3.2...", "5.5.4.4.", "3.2.5..."};
    return r;
}

// A slow, quiet lullaby in F: I IV I V, vi IV I V I, the melody drifting down to rest.
TuneRecipe lullaby() {
    TuneRecipe r;
    r.bpm = 66;
    r.key_midi = 65;
    r.chords = {0, 3, 0, 4, 5, 3, 4, 0};
    r.melody = {"5...3...", "4...6...", "5...3.1.", "2.......", "3...5...", "6...4...", "3.2.1.2.", "1......."};
    r.melody_gain = 0.4;
    return r;
}

// A sleepy "zzz": a soft breath in through the nose, then a little whistle out.
Pcm snore() {
    Pcm pcm = silence(1.4);
    mix_in(pcm, hiss(0.6, 380, 41), 0.0, 0.5);
    mix_in(pcm, squeak(1050, 620, 0.55), 0.7, 0.35);
    mix_in(pcm, hiss(0.5, 900, 43), 0.7, 0.15);
    fade_edges(pcm, 0.02);
    return pcm;
}

}  // namespace

void add_sound_jobs(std::vector<Job>& jobs) {
    jobs.push_back(loop_job("menu/snd_menu_bg.ogg", house_tune()));
    jobs.push_back(ogg_job(
        "menu/snd_lullaby.ogg", [] { return lullaby_tune(lullaby()); }, Kind::loop));
    jobs.push_back(ogg_job("misc/sound/snd_zzz.ogg", snore));
    jobs.push_back(loop_job(builtin_path("menu_snd", 1, ".ogg"), music_box_tune()));
    jobs.push_back(loop_job(builtin_path("actions_snd", 1, ".ogg"), playtime_tune()));
    jobs.push_back(ogg_job(builtin_path("snd_logo", 1, ".ogg"), logo_jingle));
    jobs.push_back(ogg_job("menu/snd_click.ogg", [] { return click(); }));
    jobs.push_back(ogg_job("misc/sound/pylka_i_molotok2.ogg", saw_and_hammer));
}

}  // namespace assetgen::art
