#pragma once
// Cheerful looping tunes written as data: a chord per bar and a melody of
// eighth notes. The notes that ring past the end of the loop are wrapped round
// to its start, so the loop joins without a click or a gap.
#include <string>
#include <vector>

#include "tools/assetgen/sound/synth.h"

namespace assetgen::sound {

struct TuneRecipe {
    double bpm = 112;
    int key_midi = 60;                // the tonic of the major key
    std::vector<int> chords;          // one chord a bar: the scale degree of its root, 0-based
    std::vector<std::string> melody;  // one string a bar, eight eighth notes: '1'..'9' scale degrees
                                      // counted from the tonic ('8' is the tonic an octave up), '.' rests
    double melody_gain = 0.5;
};

// The whole loop, exactly bars x 4 beats long.
Pcm looping_tune(const TuneRecipe& recipe);

// A lullaby from the same recipe: the melody on a soft music box over the
// chords held as a quiet hum, with no beat; as long and as seamless.
Pcm lullaby_tune(const TuneRecipe& recipe);

}  // namespace assetgen::sound
