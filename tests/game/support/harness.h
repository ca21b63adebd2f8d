#pragma once
// A whole game in a temporary data folder with test services, stepped by the
// test. With a renderer it draws headless; without one it draws nothing.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/image.h"
#include "engine/core/log.h"
#include "engine/core/renderer_graphics.h"
#include "engine/core/runtime.h"
#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "engine/platform/testing.h"
#include "engine/storage/file_area.h"
#include "game/input/room_touch.h"
#include "game/shell/game.h"
#include "game/start/rooms.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

namespace fs = std::filesystem;

struct HarnessOptions {
    eng::platform::Os os = eng::platform::Os::desktop;
    bool draw = false;  // a headless renderer
    int window_w = 1280, window_h = 720;
    // Another remote-asset service than the test one (a real one, for downloads from a test server).
    eng::platform::RemoteAssets* remote_assets = nullptr;
    bool redraw_all = false;  // the renderer draws every frame whole
    bool smooth = true;       // textures filtered bilinear, else nearest
    // The source tree of the dialog layout editor; empty: no editor, as for a child.
    std::string project_directory = {};
};

// Writes a built-in sprite strip of `frames` frames into an asset folder.
inline void write_builtin_strip(const fs::path& assets, const std::string& name, int frames) {
    eng::Image img{8 * frames, 8, std::vector<std::uint8_t>(static_cast<std::size_t>(8 * frames * 8 * 4), 255)};
    fs::create_directories(assets / "builtin");
    eng::gfx::write_png(img, (assets / "builtin" / (name + "_strip" + std::to_string(frames) + ".png")).string());
}

class Harness {
public:
    explicit Harness(HarnessOptions options = {}, const fs::path* data_dir = nullptr)
        : options_(options), data_(data_dir ? *data_dir : own_data_.path()) {
        eng::log::set_quiet(true);
        if (options.draw) {
            renderer_ = eng::gfx::Renderer::create({.headless = true,
                                                    .width = options.window_w,
                                                    .height = options.window_h,
                                                    .title = "test",
                                                    .resizable = false,
                                                    .redraw_all = options.redraw_all,
                                                    .smooth = options.smooth});
            graphics_ = std::make_unique<eng::RendererGraphics>(*renderer_);
        } else {
            null_graphics_ = std::make_unique<eng::NullGraphics>(options.window_w, options.window_h);
        }
    }

    // Builds the game; call after preparing the data and asset folders.
    game::Game& boot() {
        rt_ = std::make_unique<eng::Runtime>(graphics_ ? static_cast<eng::Graphics*>(graphics_.get())
                                                       : null_graphics_.get());
        rt_->random().set_fixed_seed(7);
        files_ = std::make_unique<eng::storage::FileArea>(data_, assets_.path());
        game_ = std::make_unique<game::Game>(
            *rt_, *files_,
            game::RunConfig{{options_.os, &device, options_.remote_assets ? options_.remote_assets : &remote_assets,
                             &consent, &asset_copy, &analytics, &remote_config, &update},
                            renderer_.get(),
                            &mixer_,
                            options_.project_directory,
                            &game::register_rooms});
        game_->start();
        return *game_;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) game_->step();
    }
    // Steps until the room is `name` or `limit` steps passed; the steps taken.
    int steps_until_room(const std::string& name, int limit = 1000) {
        int n = 0;
        while (room() != name && n < limit) {
            game_->step();
            ++n;
        }
        return n;
    }
    std::string room() const { return std::string(rt_->room_name()); }

    // Touches in room coordinates and the back key, through the game's own input
    // queue; each takes effect at the next step.
    void down(double x, double y, int device = 0) { game::touch_down(*game_, device, x, y); }
    void move(double x, double y, int device = 0) { game::touch_move(*game_, device, x, y); }
    void up(int device = 0) { game::touch_up(*game_, device); }
    void back() { game::press_back(*game_); }
    // A tap as a script makes it: down, one step, then up (seen at the next step).
    void tap(double x, double y, int device = 0) {
        down(x, y, device);
        steps(1);
        up(device);
    }

    eng::Runtime& rt() { return *rt_; }
    game::Game& game() { return *game_; }
    game::Globals& g() { return game_->g; }
    const fs::path& data() const { return data_; }
    const fs::path& assets() const { return assets_.path(); }
    eng::storage::FileArea& files() { return *files_; }
    // The test backend: sounds play for their real length in steps, silently.
    eng::audio::Mixer& mixer() { return mixer_; }

    eng::platform::TestDevice device;
    eng::platform::TestRemoteAssets remote_assets;
    eng::platform::TestConsent consent;
    eng::platform::TestAssetCopy asset_copy;
    eng::platform::TestAnalytics analytics;
    eng::platform::TestRemoteConfig remote_config;
    eng::platform::TestUpdate update;

private:
    HarnessOptions options_;
    TempDir own_data_, assets_;
    fs::path data_;
    std::unique_ptr<eng::gfx::Renderer> renderer_;
    std::unique_ptr<eng::RendererGraphics> graphics_;
    std::unique_ptr<eng::NullGraphics> null_graphics_;
    eng::audio::Mixer mixer_{eng::audio::MixerOptions{eng::audio::Backend::test}};
    std::unique_ptr<eng::Runtime> rt_;
    std::unique_ptr<eng::storage::FileArea> files_;
    std::unique_ptr<game::Game> game_;
};

}  // namespace testing_support
