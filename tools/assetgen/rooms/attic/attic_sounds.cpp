// The attic's sounds: its pieces opening and closing, the room's music loop
// and the sound of each old machine as the hamster plays with it, timed with
// its action. Its voice lines are in rooms/attic/voice_lines.txt.
#include <set>
#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/sound_jobs.h"
#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/rooms/attic/attic_hamster.h"
#include "tools/assetgen/rooms/attic/attic_jobs.h"
#include "tools/assetgen/sound/synth.h"
#include "tools/assetgen/sound/tune.h"

namespace assetgen::art {

namespace {

using namespace assetgen::sound;

// The notes of C major, for the little tunes.
constexpr double kC5 = 523.25, kD5 = 587.33, kE5 = 659.25, kF5 = 698.46, kG5 = 783.99, kA5 = 880.0, kC6 = 1046.5;

// Each pair is a start in seconds and a pitch in hertz. The gain applies to every note, and a
// caller that mixes the result in scales it again: armour's fanfare ends up at 0.6 * 0.7 = 0.42.
Pcm tune(const std::vector<std::pair<double, double>>& notes, double length, double gain = 0.6) {
    Pcm pcm = silence(length);
    for (const auto& [at, hz] : notes) mix_in(pcm, marimba(hz, 0.6), at, gain);
    return pcm;
}

Pcm armour() {
    Pcm pcm = silence(4.0);
    for (double at : {0.2, 0.7}) mix_in(pcm, bell(1400, 0.4), at, 0.4);  // the helmet goes on
    for (int i = 0; i < 4; ++i) {                                        // the march: clank, clank
        mix_in(pcm, bell(900 + 100 * (i % 2), 0.25), 2.2 + i * 0.35, 0.35);
        mix_in(pcm, thump(1.2), 2.2 + i * 0.35, 0.5);
    }
    // The fanfare has its own buffer but is mixed in at 0, so its times count from the start of
    // the effect. Its last note, at 1.75, comes before the first clank at 2.2.
    mix_in(pcm, tune({{1.2, kC5}, {1.35, kE5}, {1.5, kG5}, {1.75, kC6}}, 2.4), 0, 0.7);  // a fanfare
    return finished(pcm);
}

Pcm camera() {
    Pcm pcm = silence(3.0);
    for (double at : {1.1, 2.1}) {
        // The shutter clicks 0.05 s ahead of each flash, at 1.05 and 2.05.
        mix_in(pcm, click(1.6), at - 0.05, 0.9);
        mix_in(pcm, squeak(2400, 3600, 0.3), at, 0.3);  // the flash charging up again
        mix_in(pcm, swish(0.15, 3000, 7000, unsigned(at * 10)), at, 0.4);
    }
    return finished(pcm);
}

Pcm cuckoo_clock() {
    Pcm pcm = silence(3.2);
    // The ticks fall at 0, 0.5 and so on up to 2.5. The step of 0.5 is exact in binary, so adding
    // it up does not drift.
    for (double at = 0.0; at < 3.0; at += 0.5) mix_in(pcm, click(2.4), at, 0.25);  // tick, tock
    for (double at : {0.8, 1.8}) {                                                 // cuck-oo!
        mix_in(pcm, squeak(880, 860, 0.22), at, 0.9);
        mix_in(pcm, squeak(700, 680, 0.3), at + 0.28, 0.9);
    }
    return finished(pcm);
}

Pcm fan() {
    Pcm pcm = buzz(3.6, 90, 5);
    mix_in(pcm, swish(3.2, 400, 1800, 9), 0.3, 0.6);
    mix_in(pcm, click(1.2), 0.0, 0.8);
    return finished(pcm);
}

Pcm gramophone() {
    // A little waltz on the record, with its crackle.
    Pcm pcm = tune({{0.5, kC5},
                    {0.8, kE5},
                    {1.1, kG5},
                    {1.4, kE5},
                    {1.7, kF5},
                    {2.0, kA5},
                    {2.3, kC6},
                    {2.6, kA5},
                    {2.9, kG5},
                    {3.2, kE5},
                    {3.5, kD5},
                    {3.8, kC5}},
                   4.4, 0.55);
    // The notes come every 0.3 s, so three make a waltz bar of 0.9 s and the twelve fill four
    // bars. The crackle starts before the first note and lies faintly under them all.
    mix_in(pcm, crackle(4.2, 14, 3), 0.1, 0.12);
    return finished(pcm);
}

Pcm blender() {
    Pcm pcm = buzz(2.4, 210, 17);
    Pcm out = silence(3.2);
    mix_in(out, pcm, 0.4, 1.0);
    for (double at : {0.8, 1.4, 2.0}) mix_in(out, pop(0.7), at, 0.4);  // splash, splosh
    return finished(out);
}

Pcm inkwell() {
    // The quill scratches all through the letter; a happy jingle shows it.
    Pcm pcm = silence(attic::kInkwellSeconds);
    // The last argument follows the time, so it changes from one scratch to the next. These times
    // are fixed: changing kInkwellSeconds alters the length of the buffer but moves neither the
    // scratches nor the jingle at 5.9, which must still fit inside it.
    for (double at = 0.6; at < 5.4; at += 0.32) mix_in(pcm, swish(0.18, 3000, 6500, unsigned(at * 100)), at, 0.35);
    for (double at : {0.5, 2.3, 4.1}) mix_in(pcm, pop(1.4), at, 0.3);  // dipping into the ink
    mix_in(pcm, tune({{5.9, kE5}, {6.05, kG5}, {6.2, kC6}}, 7.0), 0, 0.7);
    return finished(pcm);
}

Pcm kerosene_lamp() {
    Pcm pcm = silence(3.8);
    mix_in(pcm, swish(0.2, 2500, 6000, 33), 0.5, 0.8);  // the match
    mix_in(pcm, pop(0.5), 0.75, 0.6);                   // the flame catches
    // The factors 1, 1.25 and 1.5 make a rising major chord, 1568, 1960 and 2352 Hz, one bell
    // every 0.2 s as the lamp lights up.
    for (int i = 0; i < 3; ++i) mix_in(pcm, bell(1568 * (1 + i * 0.25), 1.2), 1.0 + i * 0.2, 0.25);
    mix_in(pcm, swish(2.4, 200, 700, 35), 1.0, 0.2);  // its soft roar
    return finished(pcm);
}

Pcm lever_arm() {
    Pcm pcm = silence(3.2);
    mix_in(pcm, creak(0.5, 41), 0.5, 0.7);
    mix_in(pcm, thump(0.8), 1.0, 0.9);
    mix_in(pcm, bell(1760, 1.4), 1.1, 0.6);  // ding!
    return finished(pcm);
}

Pcm mace() {
    Pcm pcm = silence(3.6);
    mix_in(pcm, squeak(400, 700, 0.5), 0.3, 0.5);                                   // hup!
    for (double at : {1.0, 1.6, 2.2}) mix_in(pcm, squeak(500, 450, 0.2), at, 0.3);  // wobble, wobble
    mix_in(pcm, thump(0.7), 3.1, 1.0);
    mix_in(pcm, swish(0.5, 300, 900, 45), 3.2, 0.4);  // phew
    return finished(pcm);
}

Pcm mousetrap() {
    Pcm pcm = silence(3.0);
    // The click and the thump start together at 0.9 to make one snap; the squeal follows 0.15 s
    // later.
    mix_in(pcm, click(0.6), 0.9, 1.0);  // SNAP
    mix_in(pcm, thump(1.6), 0.9, 0.8);
    mix_in(pcm, squeak(900, 1600, 0.25), 1.05, 0.6);                                                          // eek!
    for (int i = 0; i < 4; ++i) mix_in(pcm, squeak(1100 - i * 60, 1300 - i * 60, 0.1), 2.0 + i * 0.16, 0.4);  // hee hee
    return finished(pcm);
}

Pcm armchair() {
    Pcm pcm = silence(4.2);
    mix_in(pcm, thump(0.5), 0.5, 0.8);  // flump into the cushion
    mix_in(pcm, swish(0.4, 200, 800, 51), 0.5, 0.4);
    for (double at : {1.0, 2.0, 3.0}) mix_in(pcm, creak(0.4, unsigned(at * 7)), at, 0.3);  // rocking
    for (double at : {1.6, 2.8}) mix_in(pcm, squeak(300, 240, 0.6), at, 0.25);             // a little snore
    return finished(pcm);
}

Pcm rope() {
    Pcm pcm = silence(4.0);
    mix_in(pcm, creak(0.6, 61), 0.4, 0.5);
    mix_in(pcm, squeak(600, 1400, 0.8), 0.7, 0.7);  // wheee!
    for (double at : {1.4, 2.4}) mix_in(pcm, swish(0.5, 300, 1200, unsigned(at * 10)), at, 0.5);
    mix_in(pcm, thump(1.0), 3.8, 0.6);
    return finished(pcm);
}

Pcm samovar() {
    Pcm pcm = silence(4.0);
    // The argument cycles through 0.5, 0.65, 0.8 and 0.95 so that the bubbles differ. The last
    // starts at 1.6, after the pouring has begun.
    for (int i = 0; i < 14; ++i) mix_in(pcm, pop(0.5 + (i % 4) * 0.15), 0.3 + i * 0.1, 0.35);  // bubbling
    mix_in(pcm, swish(0.8, 700, 2500, 71), 1.0, 0.6);                                          // pouring
    mix_in(pcm, swish(0.3, 1500, 3500, 73), 2.8, 0.4);                                         // a sip
    mix_in(pcm, squeak(900, 1300, 0.3), 3.2, 0.35);                                            // ahh
    return finished(pcm);
}

Pcm inflatable_ball() {
    Pcm pcm = silence(3.6);
    for (int i = 0; i < 4; ++i) {
        // After a lead-in of 0.4 s each bounce takes 0.7 s, and its sound comes 0.65 s into it: at
        // 1.05, 1.75, 2.45 and 3.15. The thump below uses the same sum, so change both together.
        mix_in(pcm, squeak(300, 700, 0.25), 0.4 + i * 0.7 + 0.65, 0.7);  // boing
        mix_in(pcm, thump(1.4), 0.4 + i * 0.7 + 0.65, 0.4);
    }
    return finished(pcm);
}

Pcm tesla_coil() {
    Pcm pcm = buzz(3.4, 60, 81);
    Pcm out = silence(3.8);
    mix_in(out, pcm, 0.3, 0.35);
    mix_in(out, crackle(2.8, 30, 83), 0.7, 0.9);
    return finished(out);
}

Pcm alarm() {
    Pcm pcm = silence(3.4);
    // Strikes alternate between 2200 and 2000 Hz every 0.07 s, from 0.4 to 0.4 + 36 * 0.07 = 2.92.
    for (int i = 0; i < 37; ++i) mix_in(pcm, bell(i % 2 ? 2000 : 2200, 0.15), 0.4 + i * 0.07, 0.4);  // ring-a-ring
    return finished(pcm);
}

using Recipe = Pcm (*)();
// The order is that of the game's item table, since add_attic_sound_jobs pairs the two by index.
constexpr Recipe kEffects[] = {armour,  camera,        cuckoo_clock,    fan,        gramophone, blender,
                               inkwell, kerosene_lamp, lever_arm,       mace,       mousetrap,  armchair,
                               rope,    samovar,       inflatable_ball, tesla_coil, alarm};
// This catches a missing or extra recipe but not two swapped ones, which would be written under
// each other's file names.
static_assert(std::size(kEffects) == attic::kItemCount);

// An explorer's tune: curious and bouncy, never in a hurry.
TuneRecipe attic_tune() {
    // Eight chords stand beside eight melody strings of eight characters each. MIDI note 57 is the
    // A below middle C.
    TuneRecipe r;
    r.bpm = 96;
    r.key_midi = 57;
    r.chords = {0, 5, 3, 4, 0, 5, 1, 4};
    r.melody = {"1.3.5.6.", "5...3...", "4.6.8.6.", "5...2...", "3.5.8.9.", "8.6.5.3.", "2.4.6.4.", "5...5.7."};
    r.melody_gain = 0.45;
    return r;
}

// Any kind not listed sounds like a hinge, so a new kind compiles without a case here.
Material material_of(attic::Kind kind) {
    switch (kind) {
        case attic::Kind::box: return Material::cardboard;
        case attic::Kind::drawer: return Material::slide;
        case attic::Kind::nest:
        case attic::Kind::poster: return Material::leaves;
        case attic::Kind::safe: return Material::lid;
        default: return Material::hinge;
    }
}

}  // namespace

void add_attic_sound_jobs(std::vector<Job>& jobs) {
    const std::string folder(attic::kSoundFolder);
    jobs.push_back(loop_job(folder + game::attic::background_loop + ".ogg", attic_tune()));
    std::set<std::string> made;
    std::uint32_t seed = 300;
    for (const game::attic::Piece& p : game::attic::pieces) {
        if (std::string(p.sound).empty() || !made.insert(p.sound).second) continue;
        const Material material = material_of(p.kind);
        for (bool opening : {true, false}) {
            if (!p.open_close && !opening) continue;  // one sound for both
            const char* suffix = opening ? game::attic::open_sound : game::attic::close_sound;
            const std::string name = std::string(p.sound) + (p.open_close ? suffix : "");
            jobs.push_back(ogg_job(folder + name + ".ogg",
                                   [material, opening, seed] { return furniture_sound(material, opening, seed); }));
            ++seed;
        }
    }
    for (int item = 0; item < attic::kItemCount; ++item)
        jobs.push_back(ogg_job(folder + game::attic::items[std::size_t(item)].effect + ".ogg", kEffects[item]));
}

}  // namespace assetgen::art
