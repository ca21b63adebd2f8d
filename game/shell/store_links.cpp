/*
 * Picks the addresses the game opens by the system it runs on. They come from the build settings,
 * except the store page outside iOS, which is made from the package name the device reports.
 */
#include "game/shell/store_links.h"

#include "burrowland/build_settings.h"
#include "game/shell/game.h"

namespace game {
namespace {

namespace build = burrowland::build;

std::string by_system(const Game& game, std::string_view ios, std::string_view other) {
    // Every system but iOS takes the second address, so desktop and Android share it.
    return std::string(game.services.os == eng::platform::Os::ios ? ios : other);
}

}  // namespace

std::string store_link(Game& game) {
    if (game.services.os == eng::platform::Os::ios) return std::string(build::app_store_url);
    return "market://details?id=" + game.services.device->package_name();
}

std::string developer_page(Game& game) {
    return by_system(game, build::developer_page_ios, build::developer_page_other);
}

std::string privacy_policy_link(Game& game) {
    return by_system(game, build::privacy_url_ios, build::privacy_url_other);
}

std::string terms_of_use_link(Game& game) { return by_system(game, build::terms_url_ios, build::terms_url_other); }

}  // namespace game
