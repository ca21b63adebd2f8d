#include "game/shell/game.h"

namespace game {

Game::Game(eng::Runtime& runtime, eng::storage::FileArea& file_area, RunConfig config)
    : rt(runtime),
      files(file_area),
      store(file_area),
      services(config.services),
      renderer(config.renderer),
      mixer(config.mixer ? *config.mixer
                         : *(own_mixer_ = std::make_unique<eng::audio::Mixer>(
                                 eng::audio::MixerOptions{eng::audio::Backend::test}))),
      project_directory(std::move(config.project_directory)),
      rooms(config.register_rooms ? config.register_rooms(runtime) : Rooms{}) {
    rt.set_context(this);
}

eng::FileFinder file_finder(const Game& game) {
    return [&files = game.files](const std::string& rel) -> std::optional<std::string> {
        auto path = files.find(rel);
        return path ? std::optional<std::string>(path->string()) : std::nullopt;
    };
}

void Game::step() {
    rt.step();
    mixer.advance_steps(1);
}

void Game::start() {
    if (services.os == eng::platform::Os::android && services.asset_copy) {
        services.asset_copy->start([this](eng::ValueMap e) { rt.post_async(std::move(e)); });
    }
    rt.start(rooms.rm_start);
}

}  // namespace game
