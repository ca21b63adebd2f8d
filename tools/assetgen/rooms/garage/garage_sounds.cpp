// The garage's sounds: its furniture opening and closing, by what each kind
// is made of; the sixteen items' effects, each timed with the hamster's action
// with it (they start together); and the room's music, a loop that joins.
#include <set>
#include <string>
#include <tuple>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/sound_jobs.h"
#include "tools/assetgen/rooms/garage/garage_art.h"
#include "tools/assetgen/rooms/garage/garage_jobs.h"
#include "tools/assetgen/sound/synth.h"
#include "tools/assetgen/sound/tune.h"

namespace assetgen::art {

namespace {

using namespace assetgen::sound;
using game::garage::Kind;

Material material_of(Kind kind) {
    switch (kind) {
        case Kind::box: return Material::cardboard;
        case Kind::drawer: return Material::slide;
        case Kind::pail: return Material::lid;
        case Kind::bag: return Material::leaves;
        default: return Material::hinge;
    }
}

// A little tune of rising notes: something went well.
void jingle(Pcm& pcm, double at) {
    const double notes[] = {784, 988, 1175, 1568};
    for (int i = 0; i < 4; ++i) mix_in(pcm, marimba(notes[i], 0.5), at + i * 0.1, 0.45);
}

// Timed from the start of the action; it ends with its last sound, before the
// action does, so that the same item handed over again sounds again.
Pcm effect(int item) {
    Pcm pcm = silence(0.1);
    const std::uint32_t seed = 300u + unsigned(item) * 17;
    switch (item) {
        case 0:  // the bat: three swings, each a whoosh and a crack as it hits
            for (const double t : {1.2, 3.6, 6.0}) {
                mix_in(pcm, swish(0.3, 400, 2500, seed), t + 0.4, 0.6);
                mix_in(pcm, click(0.6), t + 0.62, 1.0);
                mix_in(pcm, pop(1.4), t + 0.65, 0.4);
            }
            jingle(pcm, 8.4);
            break;
        case 1:  // the boat: lapping water and a little putt-putt motor
            mix_in(pcm, motor(5.0, 9, 110, seed), 0.8, 0.35);
            for (double t = 0.5; t < 6.0; t += 0.5) mix_in(pcm, swish(0.4, 300, 900, seed + unsigned(t * 10)), t, 0.35);
            break;
        case 2:  // the broom: a sweep on every stroke
            for (double t = 0.2; t < 8.4; t += 0.4)
                mix_in(pcm, swish(0.3, 1500, 5000, seed + unsigned(t * 10)), t, 0.5);
            jingle(pcm, 8.8);
            break;
        case 3:  // the calipers: the slide ticks along, then "just right"
            for (double t = 0.5; t < 1.3; t += 0.08) mix_in(pcm, click(2.0), t, 0.5);
            mix_in(pcm, marimba(1760, 0.8), 1.45, 0.6);
            break;
        case 4:  // the vacuum: its hum, and a gulp for each dust bunny
            mix_in(pcm, motor(5.4, 55, 600, seed), 0.6, 0.4);
            mix_in(pcm, hiss(5.4, 2500, seed), 0.6, 0.25);
            for (const double t : {1.6, 3.2, 4.8}) mix_in(pcm, pop(0.8), t + 0.35, 0.8);
            break;
        case 5:  // the compressor: the pump, air rushing in, and the ball bouncing away
            mix_in(pcm, motor(1.2, 14, 130, seed), 0.1, 0.5);
            mix_in(pcm, hiss(1.0, 4000, seed), 0.3, 0.3);
            for (const double t : {1.9, 2.9, 3.4}) mix_in(pcm, pop(0.5), t, 0.7);
            break;
        case 6:  // the remote: the little car whizzing to and fro
            for (const auto& [t, from, to] :
                 {std::tuple{0.2, 500.0, 900.0}, {1.5, 900.0, 600.0}, {2.6, 600.0, 950.0}, {3.6, 950.0, 500.0}})
                mix_in(pcm, squeak(from, to, 1.0), t, 0.4);
            mix_in(pcm, motor(4.8, 60, 400, seed), 0.2, 0.25);
            break;
        case 7:  // the extinguisher: the fire crackles until the foam puts it out
            for (double t = 0.05; t < 3.4; t += 0.13) mix_in(pcm, click(0.5 + (int(t * 40) % 5) * 0.1), t, 0.4);
            mix_in(pcm, hiss(3.0, 5000, seed), 1.0, 0.6);
            jingle(pcm, 4.2);
            break;
        case 8:  // the rod: the cast, the splash, the reel, the fish out with a splash
            mix_in(pcm, swish(0.35, 600, 3000, seed), 0.2, 0.6);
            mix_in(pcm, swish(0.3, 300, 1200, seed + 1), 0.85, 0.6);
            for (double t = 1.8; t < 2.6; t += 0.06) mix_in(pcm, click(2.4), t, 0.35);
            mix_in(pcm, swish(0.4, 300, 1500, seed + 2), 2.6, 0.7);
            jingle(pcm, 3.2);
            break;
        case 9:  // the chair: clack as it unfolds, a creak as the hamster sits down
            mix_in(pcm, thump(1.5), 0.7, 0.6);
            mix_in(pcm, thump(1.8), 0.95, 0.6);
            mix_in(pcm, creak(0.5, seed), 1.45, 0.5);
            mix_in(pcm, squeak(700, 400, 0.5), 2.0, 0.3);
            break;
        case 10:  // the burner: the igniter clicks, the flame roars softly, the pot starts to steam
            mix_in(pcm, click(1.5), 0.6, 0.7);
            mix_in(pcm, click(1.5), 0.75, 0.7);
            mix_in(pcm, hiss(4.0, 900, seed), 0.8, 0.45);
            mix_in(pcm, squeak(1500, 1700, 2.0), 2.4, 0.25);
            break;
        case 11:  // the toolbox: its clank, four knocks of the hammer, and "done"
            mix_in(pcm, click(0.7), 0.8, 0.8);
            mix_in(pcm, click(0.9), 0.9, 0.6);
            for (int i = 0; i < 4; ++i) mix_in(pcm, thump(1.3 + i * 0.05), 1.45 + i * 0.7, 0.9);
            jingle(pcm, 4.0);
            break;
        case 12:  // the mower: its engine, with grass flying
            mix_in(pcm, motor(6.5, 13, 95, seed), 0.1, 0.7);
            for (double t = 0.4; t < 6.3; t += 0.35)
                mix_in(pcm, swish(0.2, 2000, 6000, seed + unsigned(t * 10)), t, 0.2);
            break;
        case 13:  // the tap: its wheel squeaks open, the water runs, and up come the flowers
            mix_in(pcm, squeak(900, 1200, 0.3), 0.4, 0.4);
            mix_in(pcm, hiss(5.4, 1800, seed), 0.8, 0.55);
            for (const double t : {2.0, 3.6}) mix_in(pcm, pop(1.2), t + 0.5, 0.6);
            jingle(pcm, 6.6);
            break;
        case 14:  // the torch: click on, a shimmer as it lights things up, click off
            mix_in(pcm, click(1.8), 0.4, 0.8);
            for (int i = 0; i < 6; ++i) mix_in(pcm, marimba(1319 * (1 + (i % 3) * 0.25), 0.6, 0.5), 1.2 + i * 0.4, 0.3);
            mix_in(pcm, click(1.6), 4.4, 0.8);
            break;
        case 15:  // the cone: set down, then a little car beeps past round it
            mix_in(pcm, thump(1.2), 0.5, 0.7);
            mix_in(pcm, motor(3.2, 50, 350, seed), 0.8, 0.3);
            for (const double t : {1.0, 1.25, 3.1, 3.35}) mix_in(pcm, squeak(880, 880, 0.18), t, 0.5);
            break;
    }
    return finished(pcm);
}

// A bouncy workshop tune, played under the room at a little over half its level.
const TuneRecipe kGarageTune{
    .bpm = 118,
    .key_midi = 60,
    .chords = {0, 4, 5, 3, 0, 4, 3, 4},
    .melody = {"1.3.5.3.", "5.7.9.7.", "6.5.6.8.", "4...6...", "3.5.8.5.", "7.5.7.9.", "6.4.2.4.", "5...5..."},
    .melody_gain = 0.4,
};

}  // namespace

void add_garage_sound_jobs(std::vector<Job>& jobs) {
    const std::string folder(garage::kSoundFolder);
    jobs.push_back(loop_job(folder + game::garage::background_loop + ".ogg", kGarageTune));
    for (int item = 0; item < garage::kItemCount; ++item)
        jobs.push_back(
            ogg_job(folder + game::garage::items[std::size_t(item)].effect + ".ogg", [item] { return effect(item); }));
    std::set<Kind> kinds;
    for (const auto& piece : game::garage::pieces)
        if (*game::garage::sound_prefix(piece.kind)) kinds.insert(piece.kind);
    std::uint32_t seed = 200;
    for (const Kind kind : kinds)
        for (const bool opening : {true, false}) {
            const std::string name = std::string(game::garage::sound_prefix(kind)) +
                                     (opening ? game::garage::open_sound : game::garage::close_sound);
            jobs.push_back(ogg_job(folder + name + ".ogg", [kind, opening, seed] {
                return furniture_sound(material_of(kind), opening, seed);
            }));
            ++seed;
        }
}

}  // namespace assetgen::art
