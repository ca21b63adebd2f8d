#include "apps/burrowland/options.h"

#include <CLI/CLI.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <regex>

#include "apps/burrowland/paths.h"
#include "burrowland/build_settings.h"
#include "engine/core/log.h"
#include "engine/platform/locale.h"
#include "game/dialogs/dialog_layouts.h"
#include "game/shell/play_time.h"

namespace app {
namespace {

// At 30 steps a second this is about 33.3 million seconds, or 386 days.
constexpr std::int64_t max_frames = 1'000'000'000;  // a year of steps
constexpr int max_window_side = 8192;

// A whole number within [min, max]; the error states the range in plain digits.
template <class T>
T whole_number(const std::string& flag, const std::string& text, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: for "12x" from_chars reads 12 and stops at the x. Empty
    // text and numbers too large for T come back as an error, and a minus sign is not accepted for
    // an unsigned T.
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        throw CLI::ValidationError(flag, "expects a whole number from " + std::to_string(min) + " to " +
                                             std::to_string(max) + ", not " + text);
    return value;
}

// A file the game writes for someone to read (a trace): a regular file, or a
// new one in a folder that exists. A FIFO would hold the game until a reader
// came, a folder or a device would take the lines silently.
std::string output_file_error(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return path + " is not a regular file (a folder, a FIFO or a device)";
        return ::access(path.c_str(), W_OK) == 0 ? "" : path + " cannot be written";
    }
    if (errno != ENOENT) return path + ": " + std::strerror(errno);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return "the folder of " + path + " does not exist";
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0 ? "" : path + " cannot be made";
}

const CLI::Validator output_file(output_file_error, "FILE");

// The daily play times the grown-ups' room offers, "0, 15, ... or 60".
std::string offered_play_times() {
    std::string out;
    for (std::size_t i = 0; i < game::play_limits.size(); ++i)
        out += (i == 0 ? "" : i + 1 == game::play_limits.size() ? " or " : ", ") + std::to_string(game::play_limits[i]);
    return out;
}

int daily_play_time(const std::string& text) {
    int minutes = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    const auto& offered = game::play_limits;
    if (error != std::errc{} || end != text.data() + text.size() ||
        std::find(offered.begin(), offered.end(), minutes) == offered.end())
        throw CLI::ValidationError("--play-limit", "expects " + offered_play_times() + " (minutes), not " + text);
    return minutes;
}

// The layout editor writes into the tables of a source tree of the game, and nowhere else.
bool is_source_tree(const std::string& dir) {
    std::error_code ec;
    for (game::LayoutKind kind : {game::LayoutKind::buttons, game::LayoutKind::texts, game::LayoutKind::pictures})
        if (!std::filesystem::is_regular_file(game::layout_source_path(dir, kind), ec)) return false;
    return true;
}

}  // namespace

std::optional<eng::DateTime> parse_date_time(const std::string& text) {
    static const std::regex date_re(R"((\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2}))");
    std::smatch m;
    if (!std::regex_match(text, m, date_re)) return std::nullopt;
    int v[6];
    // The pattern allows at most four digits a group, so stoi cannot overflow or meet a
    // non-number.
    for (int i = 0; i < 6; ++i) v[i] = std::stoi(m[i + 1]);
    const eng::DateTime t = eng::DateTime::from_civil(v[0], v[1], v[2], v[3], v[4], v[5]);
    const auto c = t.civil();
    // A date that does not exist (2024-02-30) does not come back the same.
    if (c.year != v[0] || c.month != v[1] || c.day != v[2] || c.hour != v[3] || c.minute != v[4] || c.second != v[5])
        return std::nullopt;
    return t;
}

std::optional<int> parse_options(int argc, char** argv, Options& out) {
    CLI::App cli{"Burrowland: a hamster's house to explore"};
    const std::string data = default_data_dir();
    cli.footer(
        "Where its files are:\n"
        "  settings and records  " +
        data +
        "/setting.json, metrica.json, visiting.json, upd.map, playtime.json\n"
        "  voice packs           " +
        data +
        "/sound/<language>/\n"
        "  logs                  " +
        data +
        "/crash.log (the latest debug lines; crash.log.1 those of the run before), analytics.jsonl\n"
        "  the window            " +
        data +
        "/window.ini\n"
        "  assets                " +
        default_assets_dir(argv[0]) +
        "\n"
        "(--data-dir and --assets move them.)");
    std::string log_level = "info";
    cli.set_version_flag("--version", "Burrowland " + std::string(burrowland::build::version));
    std::string window, os = "desktop", frames, seed;
    cli.add_flag("--headless", out.headless,
                 "No window: offscreen drawing by our own rasteriser, silent audio device; steps as fast as it can");
    cli.add_option("--window", window, "Window size in pixels, WxH (default: as last time, else 1280x720)");
    cli.add_flag("--fullscreen", out.fullscreen,
                 "Start full screen (F11 or Alt+Enter toggles it; default: as last time)");
    auto* frames_opt =
        cli.add_option("--frames", frames,
                       "Quit after N steps, 1 to " + std::to_string(max_frames) +
                           ", also past a script's end (default: play until closed, or until the script's end)");
    auto* seed_opt = cli.add_option("--seed", seed,
                                    "Seed of the random generator, 0 to " +
                                        std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                                        " (default: a new one each run)");
    auto* data_opt = cli.add_option("--data-dir", out.data_dir,
                                    "Folder of settings, records, voice packs and logs (default " + data + ")");
    cli.add_option("--assets", out.assets,
                   "Folder of the generated assets (default " + default_assets_dir(argv[0]) + ")");
    cli.add_option("--os", os, "The system to behave as: desktop, android or ios (default desktop)")
        ->check(CLI::IsMember({"desktop", "android", "ios"}));
    cli.add_option("--device-lang", out.device_lang,
                   "The device's language: a code or a locale (de, EN, pt-BR, de_DE.UTF-8; default: as gettext takes "
                   "it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG)");
    cli.add_option(
        "--pack-url", out.pack_url,
        "Where the voice packs are: an http, https or file URL (default " + default_packs_dir(argv[0]) + ")");
    cli.add_flag("--offline", out.offline, "The device has no network");
    cli.add_option("--script", out.script,
                   "Play the commands of a script file, then quit (unless --frames asks for more steps)")
        ->check(CLI::ExistingFile);
    cli.add_option("--frame-report", out.frame_report,
                   "At the end, write the steps a second, the frames dropped and shown and the longest gap between "
                   "two frames drawn, as JSON")
        ->check(output_file);
    cli.add_option("--audio-trace", out.audio_trace, "Write a JSON line for every sound played, stopped or faded")
        ->check(output_file);
    cli.add_option("--log-level", log_level,
                   "The lowest level of log lines printed: debug, info, warning or error (default info)")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
    cli.add_flag("--print-paths", out.print_paths, "Print the asset and data folders and the executable as JSON");
    cli.add_option("--render-cover", out.render_cover, "Write the cover picture of a house room: ROOM FILE")
        ->expected(2);
    cli.add_option("--render-covers", out.render_covers, "Write the cover picture of every house room into a folder");
    std::string clock;
    namespace build = burrowland::build;
    cli.add_option("--consent", out.consent,
                   "Whether the consent service asks for the age gate: none or ask-age (default " +
                       std::string(build::consent) + ")")
        ->check(CLI::IsMember({"none", "ask-age"}));
    cli.add_option("--remote-config", out.remote_config_url,
                   "Address of the remote configuration (default: config/remote_config.json of the assets)");
    cli.add_option("--update-url", out.update_url,
                   "Address that names the latest version (default: config/latest_version.json of the assets)");
    cli.add_option("--clock", clock,
                   "The date and time the game's clock stands at: \"YYYY-MM-DD HH:MM:SS\" (default: the system's)");
    std::string play_limit;
    auto* play_limit_opt =
        cli.add_option("--play-limit", play_limit,
                       "The daily play time in minutes, " + offered_play_times() +
                           " (0: none), kept as the grown-ups' room's setting (default: as set there)");
    cli.add_option("--platform-trace", out.platform_trace,
                   "Write a JSON line for every call the game makes on the outside services")
        ->check(output_file);
    cli.add_option("--layout-editor", out.layout_editor,
                   "Developers: turn on the dialog layout editor (Tab, drag, Home), writing into the source tree DIR");
    try {
        cli.parse(argc, argv);
        if (!window.empty()) {
            static const std::regex size_re(R"((\d{1,5})x(\d{1,5}))");
            std::smatch m;
            const auto side_ok = [](const std::string& side) {
                return std::stoi(side) >= 1 && std::stoi(side) <= max_window_side;
            };
            if (!std::regex_match(window, m, size_re) || !side_ok(m[1]) || !side_ok(m[2]))
                throw CLI::ValidationError("--window", "expects WxH with sides from 1 to " +
                                                           std::to_string(max_window_side) + ", for example 1920x1080");
            out.window_w = std::stoi(m[1]);
            out.window_h = std::stoi(m[2]);
        }
        if (!clock.empty()) {
            out.clock = parse_date_time(clock);
            if (!out.clock) throw CLI::ValidationError("--clock", "expects \"YYYY-MM-DD HH:MM:SS\"");
        }
        if (*frames_opt) out.frames = whole_number<std::int64_t>("--frames", frames, 1, max_frames);
        if (*seed_opt)
            out.seed = whole_number<std::uint64_t>("--seed", seed, 0, std::numeric_limits<std::uint64_t>::max());
        if (*play_limit_opt) out.play_limit = daily_play_time(play_limit);
        if (*data_opt && out.data_dir.empty()) throw CLI::ValidationError("--data-dir", "expects a folder, not \"\"");
        if (!out.layout_editor.empty() && !is_source_tree(out.layout_editor))
            throw CLI::ValidationError("--layout-editor", out.layout_editor +
                                                              " is not a source tree of the game (no "
                                                              "game/dialogs/layouts/ tables)");
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (!out.render_cover.empty() || !out.render_covers.empty()) {
        // A cover is the room at its reference frame, drawn like a headless run.
        out.headless = true;
        out.window_w = 1024;
        out.window_h = 575;
    }
    out.log_level = *eng::log::level_named(log_level);
    out.window_given = !window.empty();
    eng::platform::parse_os(os, out.os);
    if (!out.device_lang.empty() && !eng::platform::parse_locale_language(out.device_lang)) {
        std::fprintf(stderr, "--device-lang expects a language code or a locale such as de, pt-BR or de_DE.UTF-8\n");
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
