#include "apps/burrowland/app.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "apps/burrowland/desktop_window.h"
#include "apps/burrowland/frame_pacing.h"
#include "apps/burrowland/paths.h"
#include "apps/burrowland/window_state.h"
#include "burrowland/build_settings.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/core/renderer_graphics.h"
#include "engine/core/runtime.h"
#include "engine/gfx/renderer.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/analytics_log.h"
#include "engine/platform/call_trace.h"
#include "engine/platform/crash_log.h"
#include "engine/platform/desktop.h"
#include "engine/platform/desktop_remote_config.h"
#include "engine/platform/desktop_update.h"
#include "engine/platform/http_fetch.h"
#include "engine/platform/locale.h"
#include "engine/platform/voice_packs.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/file_area.h"
#include "game/house/render_cover.h"
#include "game/input/room_touch.h"
#include "game/lang/device_language.h"
#include "game/lang/ui_text_table.h"
#include "game/shell/game.h"
#include "game/shell/script_runner.h"
#include "game/start/rooms.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// An asset folder holds the built-in sprites and sounds that every run starts
// with, among them the placeholders that stand in for any broken asset:
// without them a start shows nothing but error notices.
constexpr const char* asset_folder_signs[] = {"builtin/spr_gear.png", "builtin/skeleton_fake.json"};

bool is_asset_folder(const std::string& dir) {
    std::error_code ec;
    for (const char* sign : asset_folder_signs)
        if (!fs::is_regular_file(fs::path(dir) / sign, ec)) return false;
    return true;
}

// The window system the game can open a window on: a start without one says
// so instead of drawing somewhere nobody sees.
bool has_display() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

// Complements has_display, which reads just the environment: SDL may still have settled on a
// driver that shows nothing. The answer means something only once the renderer was created; with
// no video driver running SDL returns null, which counts as unseen too.
bool drawing_unseen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

int no_display() {
    std::fprintf(stderr, "no display: run it on a desktop, or add --headless to play without a window\n");
    return 2;
}

// The packs that this build generated, so that a fresh checkout works with no server.
std::string default_pack_url(const char* argv0) {
    return eng::platform::file_url(fs::absolute(default_packs_dir(argv0)).string());
}

// An address given on the command line, else the build's, else a file of the asset folder.
std::string service_url(const std::string& given, std::string_view built, const std::string& assets,
                        const char* asset_file) {
    // The first non-empty source wins: with no --update-url and an empty build setting, the result
    // is the file URL of config/latest_version.json under the assets.
    if (!given.empty()) return given;
    if (!built.empty()) return std::string(built);
    return eng::platform::file_url((fs::path(assets) / asset_file).string());
}

}  // namespace

int run(const Options& o, const char* argv0) {
    eng::log::set_level(o.log_level);
    const std::string data_dir = o.data_dir.empty() ? default_data_dir() : o.data_dir;
    const std::string assets = o.assets.empty() ? default_assets_dir(argv0) : o.assets;
    if (o.print_paths) {
        std::printf("%s\n", nlohmann::json{{"assets", fs::absolute(assets).string()},
                                           {"data", fs::absolute(data_dir).string()},
                                           {"executable", executable_path(argv0)}}
                                .dump()
                                .c_str());
        return 0;
    }

    if (!is_asset_folder(assets)) {
        std::fprintf(stderr, "--assets: %s is not an asset folder (it has no %s and %s)\n", assets.c_str(),
                     asset_folder_signs[0], asset_folder_signs[1]);
        return 2;
    }

    std::optional<game::Script> script;
    if (!o.script.empty()) {
        game::ScriptError error;
        const auto text = eng::read_regular_file(o.script);
        script = text ? game::parse_script(*text, error) : std::nullopt;
        if (!script) {
            std::fprintf(stderr, "%s:%d: %s\n", o.script.c_str(), error.line,
                         text ? error.message.c_str() : "cannot be read");
            return 2;
        }
    }

    eng::storage::FileArea files(data_dir, assets);
    const eng::storage::DataFolderLock lock(data_dir);
    if (lock.state() == eng::storage::DataFolderLock::State::busy) {
        std::fprintf(stderr, "another Burrowland is already playing with the data folder %s\n", data_dir.c_str());
        return 1;
    }
    if (lock.state() == eng::storage::DataFolderLock::State::unavailable) {
        std::fprintf(stderr, "the data folder %s cannot be locked against a second game (%s)\n", data_dir.c_str(),
                     lock.reason().c_str());
        return 1;
    }
    std::optional<eng::platform::CrashLog> crash_log;
    if (files.writable_ok()) crash_log.emplace(fs::path(data_dir) / "crash.log");
    const eng::platform::CrashLogSink sink(crash_log ? &*crash_log : nullptr);
    if (!files.writable_ok()) eng::log::line("the data folder " + data_dir + " cannot be written");

    if (!o.headless && !has_display()) {
        return no_display();
    }
    // A window opens as the player left it, unless the command line says otherwise.
    WindowState window_state{o.window_w, o.window_h, o.fullscreen};
    if (!o.headless && !o.window_given) window_state = load_window_state(files, window_state);
    window_state.fullscreen = window_state.fullscreen || o.fullscreen;
    auto renderer =
        eng::gfx::Renderer::create({o.headless, window_state.width, window_state.height, "Burrowland", true});
    if (!renderer || (!o.headless && drawing_unseen())) {
        return renderer || !o.headless ? no_display() : 1;
    }
    if (!o.headless && window_state.fullscreen) renderer->set_fullscreen(true);
    eng::RendererGraphics graphics(*renderer);
    eng::Runtime rt(&graphics);
    if (o.seed) rt.random().set_fixed_seed(*o.seed);
    if (o.clock) rt.clock().set(*o.clock);

    namespace build = burrowland::build;
    std::optional<eng::platform::CallTrace> trace;
    if (!o.platform_trace.empty()) trace.emplace(o.platform_trace);
    eng::platform::CallTrace* traced = trace ? &*trace : nullptr;
    // The environment may ask for several languages: the first the game has, as gettext would take it.
    const std::string lang =
        o.device_lang.empty()
            ? eng::platform::preferred_language(
                  eng::platform::environment_languages(),
                  [](std::string_view code) { return game::is_game_language(game::game_code_of(code)); })
            : eng::platform::language_of_locale(o.device_lang);
    eng::platform::DesktopDevice device(lang, !o.offline,
                                        {std::string(build::package_name), std::string(build::web_store_url),
                                         std::string(build::feedback_url), !o.headless},
                                        traced);
    eng::platform::VoicePackOptions pack_options;
    pack_options.data_root = data_dir;
    pack_options.shipped_index = fs::path(assets) / "packs" / "index.json";
    pack_options.base_url = o.pack_url.empty() ? default_pack_url(argv0) : o.pack_url;
    pack_options.offline = o.offline;
    eng::platform::VoicePacks remote_assets(pack_options);
    eng::platform::DesktopConsent consent((o.consent.empty() ? build::consent : o.consent) == "ask-age",
                                          std::string(build::consent_state), traced);
    eng::platform::DesktopAssetCopy asset_copy(assets);
    eng::platform::AnalyticsLog analytics(fs::path(data_dir) / "analytics.jsonl", rt.clock());
    eng::platform::DesktopRemoteConfig remote_config(
        service_url(o.remote_config_url, build::remote_config_url, assets, "config/remote_config.json"), traced);
    eng::platform::DesktopUpdate update(
        service_url(o.update_url, build::update_url, assets, "config/latest_version.json"), std::string(build::version),
        device, traced);
    // A headless run steps as fast as it can: its sounds take the game's time
    // (30 steps a second), so that its trace is what a child would hear.
    eng::audio::Mixer mixer({o.headless ? eng::audio::Backend::test : eng::audio::Backend::device});
    if (!o.audio_trace.empty()) mixer.set_trace_file(o.audio_trace);
    game::Game game(rt, files,
                    {{o.os, &device, &remote_assets, &consent, &asset_copy, &analytics, &remote_config, &update},
                     renderer.get(),
                     &mixer,
                     o.layout_editor,
                     &game::register_rooms});
    game.play_limit = o.play_limit;

    if (!o.render_cover.empty()) {
        const eng::RoomId room = rt.find_room(o.render_cover[0]);
        const bool ok = room != eng::no_room && game::render_cover(game, room, o.render_cover[1]);
        if (!ok) std::fprintf(stderr, "no cover of %s could be written\n", o.render_cover[0].c_str());
        return ok ? 0 : 1;
    }
    if (!o.render_covers.empty()) {
        const bool ok = game::render_covers(game, o.render_covers);
        if (!ok) std::fprintf(stderr, "not every cover could be written into %s\n", o.render_covers.c_str());
        return ok ? 0 : 1;
    }

    eng::input::SdlInput sdl_input(game.input);
    DesktopWindow window(*renderer, files, !o.headless);
    std::optional<game::ScriptRunner> runner;
    if (script) {
        // F11 is the window's key, as it is on the keyboard.
        game::ScriptInput input = game::script_input(game);
        input.key = [&window, to_game = input.key](const std::string& key) {
            if (key == "f11")
                window.toggle_fullscreen();
            else
                to_game(key);
        };
        runner.emplace(game, std::move(*script), std::move(input));
    }
    int exit_code = 0;
    game.start();
    FramePacing pacing(!o.headless);
    bool was_away = false;
    for (std::int64_t steps = 0; !o.frames || steps < *o.frames;) {
        if (!window.pump(sdl_input)) break;
        auto state = game::ScriptRunner::State::step;
        if (runner) {
            state = runner->advance();
            // The script's end quits, unless --frames asks for more steps: then the game plays on by itself.
            if (state == game::ScriptRunner::State::finished) {
                if (!o.frames) break;
                runner.reset();
                state = game::ScriptRunner::State::step;
            }
            if (state == game::ScriptRunner::State::failed) {
                std::fprintf(stderr, "%s: %s\n", o.script.c_str(), runner->message().c_str());
                exit_code = 1;
                break;
            }
        }
        // In the background the game neither steps nor draws and its sound pauses; it resumes where it was.
        const bool away = window.background() || state == game::ScriptRunner::State::background;
        mixer.set_background(away);
        // A phone may end a game in the background without a word: it keeps its records first.
        if (away && !was_away) game.keep_records();
        was_away = away;
        if (away) {
            if (!o.headless && !runner) window.wait_for_events();
            pacing.restart();
            // A script's frames away count as steps, so that --frames bounds them too.
            if (state == game::ScriptRunner::State::background) ++steps;
            continue;
        }
        renderer->set_drawing(pacing.draws_next());
        game.step();
        ++steps;
        pacing.stepped(renderer->present_stats().presents);
        if (rt.ended()) break;
    }
    game.keep_records();
    if (!o.frame_report.empty() && !pacing.write(o.frame_report)) {
        std::fprintf(stderr, "--frame-report: %s cannot be written\n", o.frame_report.c_str());
        exit_code = 1;
    }
    return exit_code;
}

}  // namespace app
