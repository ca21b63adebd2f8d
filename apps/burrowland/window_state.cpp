/*
 * Reads and writes the window's size and full-screen flag as numbers in one ini section, replacing
 * unusable sizes on load.
 */
#include "apps/burrowland/window_state.h"

#include "engine/storage/ini_file.h"

namespace app {
namespace {

constexpr int smallest = 320, largest = 8192;

// Tested before the cast, since converting a double outside int's range is undefined; NaN fails
// both comparisons and gives the fallback.
int in_range(double v, int fallback) { return v >= smallest && v <= largest ? static_cast<int>(v) : fallback; }

}  // namespace

WindowState load_window_state(const eng::storage::FileArea& files, WindowState fallback) {
    const auto ini = eng::storage::IniFile::load(files, window_state_file);
    WindowState s;
    // Each side is judged alone: a saved 200 x 900 with fallback 1280 x 720 loads as 1280 x 900.
    s.width = in_range(ini.get_real("window", "width", fallback.width), fallback.width);
    s.height = in_range(ini.get_real("window", "height", fallback.height), fallback.height);
    s.fullscreen = ini.get_real("window", "fullscreen", fallback.fullscreen ? 1 : 0) != 0;
    return s;
}

bool save_window_state(const eng::storage::FileArea& files, const WindowState& state) {
    eng::storage::IniFile ini;
    ini.set_real("window", "width", state.width);
    ini.set_real("window", "height", state.height);
    ini.set_real("window", "fullscreen", state.fullscreen ? 1 : 0);
    return ini.save(files, window_state_file);
}

}  // namespace app
