// The gym's sounds, in the gym's sound folder: every piece's opening and
// closing or its tap, the sparkle of something coming out, the equipment's
// own noises, the hamster's idle squeaks and a sound for each exercise in
// step with its animation, and the room's bouncy loop (the game plays it
// quietly). The English voice lines come from rooms/gym/voice_lines.txt.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/sound_jobs.h"
#include "tools/assetgen/rooms/gym/gym_art.h"
#include "tools/assetgen/rooms/gym/gym_jobs.h"
#include "tools/assetgen/sound/synth.h"
#include "tools/assetgen/sound/tune.h"

namespace assetgen::art {

namespace {

using namespace assetgen::sound;

// ---- small recipes built on the synthesiser's ----

Pcm clank(double pitch) {
    Pcm pcm = silence(0.4);
    mix_in(pcm, marimba(1400 * pitch, 0.3, 3.0), 0, 0.6);
    mix_in(pcm, marimba(2100 * pitch, 0.2, 3.0), 0.005, 0.35);
    mix_in(pcm, click(1.6 * pitch), 0, 0.6);
    return pcm;
}

Pcm boing(double pitch) {
    Pcm pcm = silence(0.35);
    mix_in(pcm, squeak(260 * pitch, 820 * pitch, 0.22), 0, 0.7);
    mix_in(pcm, pop(0.7 * pitch), 0, 0.5);
    return pcm;
}

Pcm rumble(double seconds, std::uint32_t seed) { return swish(seconds, 70, 320, seed); }
Pcm whoosh(double seconds, std::uint32_t seed) { return swish(seconds, 900, 3800, seed); }
Pcm hup(double pitch) { return squeak(850 * pitch, 1250 * pitch, 0.12); }

Pcm zipper(bool opening, std::uint32_t seed) {
    Pcm pcm = silence(0.45);
    for (int i = 0; i < 14; ++i) mix_in(pcm, click(2.4 + (opening ? 0.04 : -0.04) * i), 0.02 + i * 0.022, 0.45);
    mix_in(pcm, swish(0.32, 1200, 4000, seed), 0.02, 0.35);
    return pcm;
}

Pcm sparkle() {
    Pcm pcm = silence(0.9);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) mix_in(pcm, marimba(notes[i], 0.5, 1.5), i * 0.07, 0.5);
    mix_in(pcm, marimba(2637.0, 0.5, 0.5), 0.3, 0.25);
    return pcm;
}

Pcm rope_swing() {
    Pcm pcm = silence(0.8);
    mix_in(pcm, swish(0.5, 200, 900, 71), 0, 0.7);
    mix_in(pcm, creak(0.3, 72), 0.15, 0.3);
    return pcm;
}

Pcm hoop_rattle() {
    Pcm pcm = silence(0.8);
    for (int i = 0; i < 6; ++i) mix_in(pcm, click(1.3 + 0.1 * (i % 3)), i * 0.07, 0.5 - 0.05 * i);
    mix_in(pcm, boing(0.7), 0.05, 0.5);
    return pcm;
}

Pcm cup_ding() {
    Pcm pcm = silence(0.8);
    mix_in(pcm, marimba(2637.0, 0.7, 2.5), 0, 0.6);
    mix_in(pcm, marimba(3136.0, 0.5, 2.5), 0.08, 0.35);
    return pcm;
}

Pcm punch() {
    Pcm pcm = silence(0.6);
    mix_in(pcm, thump(0.7), 0, 1.0);
    mix_in(pcm, swish(0.2, 300, 1200, 81), 0, 0.4);
    mix_in(pcm, creak(0.25, 82), 0.15, 0.2);
    return pcm;
}

Pcm scooter_ride() {
    Pcm pcm = silence(1.2);
    mix_in(pcm, rumble(1.0, 91), 0, 0.6);
    mix_in(pcm, marimba(2093.0, 0.3, 2.0), 0.05, 0.4);
    mix_in(pcm, marimba(2093.0, 0.3, 2.0), 0.25, 0.4);
    return pcm;
}

Pcm skate_roll() {
    Pcm pcm = silence(1.0);
    mix_in(pcm, rumble(0.8, 93), 0, 0.6);
    mix_in(pcm, click(0.8), 0.75, 0.7);
    return pcm;
}

// ---- the furniture ----

Pcm furniture(const std::string& base, bool opening) {
    Pcm pcm = silence(0.5);
    if (base.find("locker") != std::string::npos) {
        mix_in(pcm, furniture_sound(Material::hinge, opening, 51), 0, 0.8);
        mix_in(pcm, clank(opening ? 1.2 : 0.9), opening ? 0.02 : 0.28, 0.45);
    } else if (base.find("bag") != std::string::npos) {
        mix_in(pcm, zipper(opening, 53), 0, 1);
    } else {
        mix_in(pcm, furniture_sound(Material::cardboard, opening, base.find("box1") != std::string::npos ? 55 : 57), 0,
               1);
    }
    return finished(pcm);
}

// A tap on a piece that only wiggles (or swings), by slot.
Pcm tap_sound(int slot) {
    switch (slot) {
        case game::gym::slot_punching_bag: return punch();
        case 10: return rope_swing();
        case 11: return hoop_rattle();
        default: return cup_ding();  // the cups, 12 to 14
    }
}

// The noise of a piece of equipment a tap brings with its line.
Pcm item_effect(int item) {
    switch (item) {
        case 2: return scooter_ride();
        case 3: return skate_roll();
        default: return clank(0.8);  // the barbell
    }
}

// ---- the hamster ----

// What an exercise sounds like: a beat of the equipment's own sound with a
// little effort squeak, in step with the animation.
struct Beat {
    double start, period;
    int times;
    Pcm (*sound)(int beat);
    double squeak_at;  // within the beat; negative: no squeak
};

Pcm light_clank(int) { return clank(1.5); }
Pcm ball_bounce(int i) { return boing(0.8 + 0.05 * (i % 2)); }
Pcm long_ride(int) { return scooter_ride(); }
Pcm skate(int) { return skate_roll(); }
Pcm landing(int) { return thump(1.0); }
Pcm heavy_clank(int) { return clank(0.8); }
Pcm soft_swish(int i) { return swish(0.3, 400, 1500, 100u + unsigned(i)); }
Pcm fast_whoosh(int i) { return whoosh(0.14, 110u + unsigned(i)); }
Pcm rope_whip(int i) {
    Pcm pcm = whoosh(0.12, 120u + unsigned(i));
    mix_in(pcm, click(1.2), 0.2, 0.5);
    return pcm;
}
Pcm spring(int i) { return boing(1.2 + 0.05 * (i % 2)); }
Pcm roll(int i) { return rumble(0.5, 130u + unsigned(i)); }
Pcm big_boing(int) { return boing(0.6); }
Pcm swing(int i) { return whoosh(0.3, 140u + unsigned(i)); }
Pcm twirl(int i) { return whoosh(0.2, 150u + unsigned(i)); }
Pcm throw_and_catch(int i) {
    Pcm pcm = whoosh(0.3, 160u + unsigned(i));
    mix_in(pcm, boing(0.7), 0.9, 0.6);
    return pcm;
}

const Beat kExercises[gym::kItemCount] = {
    {0.45, 0.75, 4, light_clank, 0.0},     // dumbbells: a clink at the top of each curl
    {0.4, 0.6, 5, ball_bounce, 0.1},       // fitball: bounce after bounce
    {0.3, 1.6, 2, long_ride, 0.2},         // kick scooter: the wheels and the bell
    {0.3, 1.5, 2, skate, -1},              // skateboard: rolling, then the tail's clack
    {1.1, 1.9, 2, landing, -0.3},          // crossfit box: up and down again
    {1.2, 1.7, 2, heavy_clank, -0.7},      // barbell: up with a heave, down with a clank
    {0.5, 1.3, 3, soft_swish, 0.2},        // mat: stretching side to side
    {0.0, 0.4, 9, fast_whoosh, -1},        // hoop: round and round
    {0.5, 0.6, 5, rope_whip, -1},          // skipping rope: the swish and the landing
    {0.5, 0.85, 4, spring, 0.0},           // expander: the springs stretch
    {1.1, 0.5, 4, roll, -1},               // ab roller: rolling out and back
    {1.1, 0.8, 3, roll, 0.1},              // foam roller
    {0.75, 0.9, 3, big_boing, 0.0},        // jumping shoes
    {0.45, 0.9, 4, swing, 0.1},            // kettlebell
    {0.65, 0.5, 6, twirl, -1},             // ribbon
    {0.6, 1.5, 2, throw_and_catch, -0.2},  // ball: thrown up and caught
};

Pcm exercise_sound(int item) {
    const Beat& b = kExercises[item];
    Pcm pcm = silence(3.6);
    for (int i = 0; i < b.times; ++i) {
        const double at = b.start + i * b.period;
        mix_in(pcm, b.sound(i), at, 0.8);
        if (b.squeak_at > -0.99) mix_in(pcm, hup(1.0 + 0.04 * (i % 3)), std::max(0.0, at + b.squeak_at), 0.35);
    }
    return finished(pcm);
}

Pcm idle_sound(int n) {
    Pcm pcm = silence(0.5);
    switch (n) {
        case 0:  // a content little squeak
            mix_in(pcm, squeak(1100, 1300, 0.09), 0.02, 0.6);
            mix_in(pcm, squeak(1150, 1400, 0.09), 0.16, 0.6);
            break;
        case 1:  // a big stretch, then a yawn
            mix_in(pcm, squeak(900, 1500, 0.25), 0.0, 0.6);
            mix_in(pcm, squeak(1200, 700, 0.3), 0.25, 0.5);
            break;
        default:  // jogging: tap tap tap
            for (int i = 0; i < 4; ++i) mix_in(pcm, thump(2.2), i * 0.1, 0.5);
            mix_in(pcm, hup(1.1), 0.05, 0.4);
    }
    return finished(pcm);
}

// A bouncy warm-up tune.
TuneRecipe gym_tune() {
    TuneRecipe r;
    r.bpm = 128;
    r.key_midi = 65;
    r.chords = {0, 3, 4, 0, 5, 3, 1, 4};
    r.melody = {"1.3.5.3.", "4.6.8.6.", "5.5.7.5.", "8...5...", "6.8.6.5.", "4.4.6.4.", "2.4.6.5.", "5.7.9..."};
    r.melody_gain = 0.45;
    return r;
}

}  // namespace

void add_gym_sound_jobs(std::vector<Job>& jobs) {
    using namespace game::gym;
    const std::string folder(gym::kSoundFolder);
    jobs.push_back(loop_job(folder + background_loop + ".ogg", gym_tune()));
    std::set<std::string> opening, tapped;
    for (int slot = 0; slot < slot_count; ++slot) {
        const FurnitureSlot& s = rectangle_bbox[std::size_t(slot)];
        if (s.kind == SlotKind::ordinary) {
            opening.insert(s.snd_base);
        } else if (tapped.insert(s.snd_base).second) {
            jobs.push_back(ogg_job(folder + s.snd_base + ".ogg", [slot] { return finished(tap_sound(slot)); }));
        }
    }
    for (const std::string& base : opening)
        for (bool open : {true, false})
            jobs.push_back(ogg_job(folder + base + (open ? open_sound : close_sound) + ".ogg",
                                   [base, open] { return furniture(base, open); }));
    jobs.push_back(ogg_job(folder + emergence_sound + ".ogg", [] { return finished(sparkle()); }));
    for (const ItemEffect& e : item_effects)
        jobs.push_back(ogg_job(folder + e.sound + ".ogg", [item = e.item] { return finished(item_effect(item)); }));
    for (int n = 0; n < idle_count; ++n)
        jobs.push_back(ogg_job(folder + idle_sound_prefix + std::to_string(n) + ".ogg", [n] { return idle_sound(n); }));
    for (int item = 0; item < gym::kItemCount; ++item)
        jobs.push_back(ogg_job(folder + action_sound_prefix + std::to_string(item) + ".ogg",
                               [item] { return exercise_sound(item); }));
}

}  // namespace assetgen::art
