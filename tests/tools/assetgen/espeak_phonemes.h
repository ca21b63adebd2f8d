#pragma once
// What espeak-ng says for a text, read from its phoneme trace while it
// speaks (libespeak-ng in this process): the same translation, tone changes
// and language switches as the generator's espeak-ng program makes.
#include <string>

namespace assetgen_test {

enum class Notation { mnemonics, ipa };

// The phonemes, one line per clause; a word read as another language stands
// between its language's code and the voice's own, as "(en)wVn(cmn)".
std::string spoken_phonemes(const std::string& text, const std::string& voice, Notation notation);

}  // namespace assetgen_test
