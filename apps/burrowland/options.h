#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/platform.h"

namespace app {

struct Options {
    bool headless = false;
    int window_w = 1280, window_h = 720;
    bool window_given = false;  // --window: the saved window size does not count
    bool fullscreen = false;
    eng::log::Level log_level = eng::log::Level::info;
    std::optional<std::int64_t> frames;  // quit after this many steps
    std::optional<std::uint64_t> seed;
    std::string data_dir;  // empty: the user's data folder
    std::string assets;    // empty: the build's asset folder
    eng::platform::Os os = eng::platform::Os::desktop;
    std::string device_lang;  // a language code or a locale name; empty: from the environment's locale
    std::string pack_url;     // where the voice packs are; empty: the packs this build generated
    bool offline = false;
    std::string script;
    bool print_paths = false;
    std::string frame_report;  // at the end: steps a second, frames dropped and shown, the longest gap
    std::string audio_trace;   // a JSON line per play, stop, end and gain change
    // A house room and a PNG file: writes the room's cover and quits (headless, 1024 x 575).
    std::vector<std::string> render_cover;
    std::string render_covers;  // a folder
    // The outside services; empty: the settings of the build.
    std::string consent;                 // "none" or "ask-age"
    std::string remote_config_url;       // where the remote configuration is fetched
    std::string update_url;              // where the latest version is named
    std::optional<eng::DateTime> clock;  // the date and time the game's clock stands at
    std::string platform_trace;          // a JSON line per call made on the outside services
    std::optional<int> play_limit;       // the daily play time in minutes (0: none); unset: as the setting
    // The source tree whose dialog layout tables the editor rewrites; empty: no editor.
    std::string layout_editor;
};

// Parses the command line. Returns the exit code to leave with at once (0
// after --help, 2 for a bad command line, with the message printed), or
// nullopt to run.
std::optional<int> parse_options(int argc, char** argv, Options& out);

// A date and time written "YYYY-MM-DD HH:MM:SS"; nullopt for anything else.
std::optional<eng::DateTime> parse_date_time(const std::string& text);

}  // namespace app
