#include "game/audio/sound_folders.h"

#include "game/shell/house_rooms.h"

namespace game {

std::vector<std::string> sound_folders(const std::string& current_mod) {
    std::vector<std::string> folders;
    // No two rooms' folders hold a sound of the same name, so their order does not matter.
    for (const house::HouseRoom* r : house::house_rooms()) folders.emplace_back(r->sound_folder);
    for (std::string shared :
         {std::string("misc/sound/"), "sound/" + current_mod + "/", std::string("sound/"), std::string("menu/")})
        folders.push_back(std::move(shared));
    return folders;
}

std::optional<std::string> find_sound_file(const eng::storage::FileArea& files, const std::string& name,
                                           const std::string& current_mod) {
    for (const std::string& folder : sound_folders(current_mod)) {
        if (auto path = files.find(folder + name + ".ogg")) return path->string();
    }
    return std::nullopt;
}

}  // namespace game
