#include "game/shell/game.h"

namespace game {

Game::Game(eng::Runtime& runtime, eng::storage::FileArea& file_area, RunConfig config)
    : rt(runtime),
      files(file_area),
      store(file_area),
      services(config.services),
      renderer(config.renderer),
      project_directory(std::move(config.project_directory)),
      rooms(register_rooms(runtime)) {
    rt.set_context(this);
}

eng::FileFinder file_finder(const Game& game) {
    return [&files = game.files](const std::string& rel) -> std::optional<std::string> {
        auto path = files.find(rel);
        return path ? std::optional<std::string>(path->string()) : std::nullopt;
    };
}

void Game::start() {
    if (services.os == eng::platform::Os::android && services.asset_copy) {
        services.asset_copy->start([this](eng::ValueMap e) { rt.post_async(std::move(e)); });
    }
    rt.start(rooms.rm_start);
}

}  // namespace game
