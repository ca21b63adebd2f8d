#pragma once
// The settings and records the game keeps in its data folder, with their
// defaults, and the two operations that load and save them.
#include <string_view>

#include "engine/core/value.h"

namespace game {

class Game;

namespace files {
constexpr std::string_view setting = "setting.json";
constexpr std::string_view metrica = "metrica.json";
constexpr std::string_view visiting = "visiting.json";
constexpr std::string_view upd_map = "upd.map";
constexpr std::string_view first_start = "first_start.txt";
constexpr std::string_view consent_info = "consent_info";
constexpr std::string_view playtime = "playtime.json";
}  // namespace files

const eng::ValueMap& setting_defaults();
const eng::ValueMap& metrica_defaults();
const eng::ValueMap& upd_map_defaults();

// Loads the five map files into their globals (defaults where a file is
// missing or damaged, missing keys completed), counts this run and saves.
void get_setting(Game& game);

// Copies music, sound and current_mod into "setting.json" and saves it.
void save_settings(Game& game);

// Saves one of the persisted maps whole (setting, metrica, visiting, upd.map, playtime).
void save_map(Game& game, std::string_view file, const eng::ValueMap& map);

// Sets a milestone of "metrica.json" and saves, once: a milestone already
// reached is never written again.
void set_milestone(Game& game, const char* key);

}  // namespace game
