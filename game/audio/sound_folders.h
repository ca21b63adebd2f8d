#pragma once
// Where the sound manager looks for a sound given by bare name.
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/file_area.h"

namespace game {

// The folders searched, in order, for the current language `current_mod`:
// the rooms' folders, the shared effects, the language's voice pack, then
// the common sounds and the menu's.
std::vector<std::string> sound_folders(const std::string& current_mod);

// The file area's path (folder, name, ".ogg") of the first folder holding the
// sound, or nothing.
std::optional<std::string> find_sound_file(const eng::storage::FileArea& files, const std::string& name,
                                           const std::string& current_mod);

}  // namespace game
