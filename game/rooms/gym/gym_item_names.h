#pragma once
// The names the gym's voice lines are built from: "tablet_sport_hamster_" +
// the item's name. The voice packs keep the fitball's name with a trailing
// blank ("fitball "), so in every language but English its line is looked up
// with the blank.
#include <string>
#include <string_view>

namespace game {

// The item's name in the language `current_mod`; empty for an index outside 0 to 15.
std::string get_name_action_snd(int item, std::string_view current_mod);

// The item's voice line in that language.
std::string item_voice_line(int item, std::string_view current_mod);

}  // namespace game
