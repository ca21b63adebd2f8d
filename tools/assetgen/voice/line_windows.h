#pragma once
// The voice lines the hamster says while it acts (an item's name, a taste's
// verdict), each with the time its action leaves it: the line has to be over
// before the action is, or the hamster would go back to idling mid-sentence
// and the next line would start over it. Every room's art says how long its
// actions last; the voice generators check each line they speak against it.
#include <string>
#include <vector>

#include "tools/assetgen/voice/voice_lines.h"

namespace assetgen::voice {

struct LineWindow {
    std::string line;    // the voice line's sound name
    std::string action;  // the hamster's animation it is said in
    double from;         // seconds into the action when it starts
    double action_seconds;
    // The action lasts longer than its line on purpose (an exercise lasts past
    // the camera's approach), not just as long as the line needs.
    bool longer_by_design = false;
};

// The hamster's animation of an item's action: "action_3".
std::string action_name(int item);

// Every room's lines that are said while the hamster acts.
const std::vector<LineWindow>& line_windows();

// Throws, naming the line, the language and the times, when the line spoken
// in that language (`seconds` long) outlasts an action it is said in.
void check_line_fits(const VoiceLine& line, const std::string& code, double seconds);

}  // namespace assetgen::voice
