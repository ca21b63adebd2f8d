#pragma once
// The age gate's own texts: English, and German, Spanish, French, Italian,
// Polish and Portuguese; every other language shows the English ones.
#include <string_view>

namespace game {

struct AgeGateTexts {
    std::string_view explanation;
    std::string_view confirm;  // the gate's button
    std::string_view link;     // the privacy policy
    std::string_view heading;  // of the year picker
    std::string_view ok;       // the picker's confirming label
    std::string_view cancel;
};

const AgeGateTexts& age_gate_texts(std::string_view current_mod);

}  // namespace game
