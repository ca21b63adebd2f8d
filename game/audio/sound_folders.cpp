#include "game/audio/sound_folders.h"

namespace game {

std::vector<std::string> sound_folders(const std::string& current_mod) {
    return {
        "burrow_land/kitchen/sound/",
        "burrow_land/gym/sounds/",
        "burrow_land/attic/sound/",
        "burrow_land/garage/sound/",
        "misc/sound/",
        "sound/" + current_mod + "/",
        "sound/",
        "menu/",
    };
}

std::optional<std::string> find_sound_file(const eng::storage::FileArea& files, const std::string& name,
                                           const std::string& current_mod) {
    for (const std::string& folder : sound_folders(current_mod)) {
        if (auto path = files.find(folder + name + ".ogg")) return path->string();
    }
    return std::nullopt;
}

}  // namespace game
