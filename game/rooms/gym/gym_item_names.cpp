#include "game/rooms/gym/gym_item_names.h"

#include "game/rooms/gym/gym_layout.h"

namespace game {

std::string get_name_action_snd(int item, std::string_view current_mod) {
    if (item < 0 || item >= gym::item_count) return "";
    std::string name = gym::position_gym[static_cast<std::size_t>(item)].name;
    if (item == gym::item_fitball && current_mod != "en") name += ' ';
    return name;
}

std::string item_voice_line(int item, std::string_view current_mod) {
    return gym::item_line_prefix + get_name_action_snd(item, current_mod);
}

}  // namespace game
