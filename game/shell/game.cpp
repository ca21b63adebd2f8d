#include "game/shell/game.h"

#include "engine/audio/mixer.h"
#include "engine/input/touch_input.h"
#include "engine/storage/file_area.h"
#include "engine/storage/secure_store.h"
#include "game/shell/settings.h"

namespace game {

// own_mixer_ is declared before mixer, so it already exists when mixer's initialiser fills it.
Game::Game(eng::Runtime& runtime, eng::storage::FileArea& file_area, RunConfig config)
    : own_store_(std::make_unique<eng::storage::SecureStore>(file_area)),
      own_input_(std::make_unique<eng::input::TouchInput>()),
      rt(runtime),
      files(file_area),
      store(*own_store_),
      services(config.services),
      renderer(config.renderer),
      mixer(config.mixer ? *config.mixer
                         : *(own_mixer_ = std::make_unique<eng::audio::Mixer>(
                                 eng::audio::MixerOptions{eng::audio::Backend::test}))),
      input(*own_input_),
      project_directory(std::move(config.project_directory)),
      rooms(config.register_rooms ? config.register_rooms(runtime) : Rooms{}) {
    // Game::of reads this pointer, so it works only from here on; config.register_rooms has
    // already run without it.
    rt.set_context(this);
    if (services.remote_assets)
        services.remote_assets->set_poster([&rt = rt](eng::ValueMap e) { rt.post_async(std::move(e)); });
}

Game::~Game() = default;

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

void Game::keep_records() { save_map(*this, files::playtime, g.playtime); }

void Game::start() {
    if (services.os == eng::platform::Os::android && services.asset_copy) {
        services.asset_copy->start([this](eng::ValueMap e) { rt.post_async(std::move(e)); });
    }
    rt.start(rooms.rm_start);
}

}  // namespace game
