#pragma once
// The store and web addresses the game opens, chosen for the system it runs
// on from the settings of the build (burrowland/build_settings.h).
#include <string>

namespace game {

class Game;

// The game's own store page: on iOS the App Store page, elsewhere the store
// link of the package the platform reports.
std::string store_link(Game& game);
// The maker's other games in the store.
std::string developer_page(Game& game);
std::string privacy_policy_link(Game& game);
std::string terms_of_use_link(Game& game);

}  // namespace game
