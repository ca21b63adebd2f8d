// The kitchen's sounds: every piece's opening and closing sound, the room's
// music loop and the hamster's own noises go to the kitchen's sound folder.
// Its voice lines are in rooms/kitchen/voice_lines.txt.
#include <set>
#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/sound_jobs.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"
#include "tools/assetgen/rooms/kitchen/kitchen_jobs.h"
#include "tools/assetgen/sound/synth.h"
#include "tools/assetgen/sound/tune.h"

namespace assetgen::art {

namespace {

using namespace assetgen::sound;

// The tests run in order and the first match wins, as substrings anywhere in the name: a base with
// both "box" and "drawer" in it becomes cardboard. A new piece whose name matches nothing sounds
// like a hinge.
Material material_of(const std::string& base) {
    for (const char* lid : {"pot", "frying_pan", "kettle", "trash_can"})
        if (base.find(lid) != std::string::npos) return Material::lid;
    if (base.find("box") != std::string::npos) return Material::cardboard;
    if (base.find("drawer") != std::string::npos) return Material::slide;
    if (base.find("leaves") != std::string::npos) return Material::leaves;
    return Material::hinge;
}

// Every bite a crunch and a smack, then a little tune that says how it was.
Pcm eating_sound(int food) {
    // The remainder gives 3 to 5 bites, which share 1.7 seconds so that chewing ends before the
    // closing tune. Food 4 takes 4 bites of 0.425 seconds, the last starting at 1.275.
    const int bites = 3 + food % 3;
    const double bite = 1.7 / bites;
    Pcm pcm = silence(2.6);
    for (int i = 0; i < bites; ++i) {
        // At most five bites against a step of 7 per food keeps the seeds apart: food 0 uses 40 to
        // 42, food 1 uses 47 to 50.
        mix_in(pcm, swish(0.09, 900, 3200, 40u + unsigned(food * 7 + i)), i * bite + bite * 0.3, 0.7);
        mix_in(pcm, pop(0.6 + 0.05 * i), i * bite + bite * 0.45, 0.4);
    }
    const bool tasty = kitchen::kFoods.at(std::size_t(food)).taste == kitchen::Taste::tasty;
    const double notes_up[] = {784, 988, 1175}, notes_down[] = {392, 349, 311};
    for (int i = 0; i < 3; ++i) mix_in(pcm, marimba(tasty ? notes_up[i] : notes_down[i], 0.5), 1.9 + i * 0.12, 0.5);
    mix_in(pcm, tasty ? squeak(700, 1200, 0.25) : squeak(500, 300, 0.35), 1.85, 0.35);
    return finished(pcm);
}

// The hamster's noise as an idle starts.
Pcm idle_sound(int n) {
    Pcm pcm;
    switch (n) {
        case 0:  // a content little squeak
            pcm = silence(0.4);
            mix_in(pcm, squeak(1100, 1300, 0.09), 0.02, 0.6);
            mix_in(pcm, squeak(1150, 1400, 0.09), 0.16, 0.6);
            break;
        case 1:  // a happy hop
            pcm = silence(0.5);
            mix_in(pcm, squeak(800, 1500, 0.22), 0.0, 0.8);
            mix_in(pcm, marimba(1319, 0.3), 0.2, 0.4);
            break;
        default:  // it has seen a food coming
            pcm = squeak(600, 1250, 0.3);
    }
    return finished(pcm);
}

// A gentle kitchen waltz-like loop, quiet under the room (the game plays it at a quarter).
TuneRecipe kitchen_tune() {
    TuneRecipe r;
    r.bpm = 104;
    r.key_midi = 62;
    r.chords = {0, 3, 4, 0, 5, 3, 1, 4};
    r.melody = {"3.5.8.5.", "6...4...", "5.7.9.7.", "8...5...", "6.5.3.6.", "4.6.8.6.", "2.4.6.4.", "5...7..."};
    r.melody_gain = 0.45;
    return r;
}

}  // namespace

void add_kitchen_sound_jobs(std::vector<Job>& jobs) {
    const std::string folder(kitchen::kSoundFolder);
    jobs.push_back(loop_job(folder + game::kitchen::background_loop + ".ogg", kitchen_tune()));
    std::set<std::string> bases;
    for (const kitchen::Slot& slot : kitchen::kSlots) bases.insert(slot.snd_base);
    std::uint32_t seed = 100;
    for (const std::string& base : bases)
        for (bool opening : {true, false}) {
            const Material material = material_of(base);
            jobs.push_back(
                ogg_job(folder + base + (opening ? game::kitchen::open_sound : game::kitchen::close_sound) + ".ogg",
                        [material, opening, seed] { return furniture_sound(material, opening, seed); }));
            ++seed;
        }
    const std::string ham = folder + game::kitchen::hamster_sound_prefix;
    for (int n = 0; n < game::kitchen::idles_with_sound; ++n)
        jobs.push_back(ogg_job(ham + kitchen::idle_animation(n) + ".ogg", [n] { return idle_sound(n); }));
    for (int food = 0; food < kitchen::kFoodCount; ++food)
        jobs.push_back(ogg_job(ham + kitchen::meal_animation(food) + ".ogg", [food] { return eating_sound(food); }));
}

}  // namespace assetgen::art
