#pragma once
// The window as the player left it: its size and whether it was full screen,
// kept in "window.ini" of the data folder and used at the next start unless
// the command line says otherwise.
#include "engine/storage/file_area.h"

namespace app {

struct WindowState {
    int width = 1280, height = 720;
    bool fullscreen = false;
};

inline constexpr const char* window_state_file = "window.ini";

// The saved state, or `fallback` for what the file lacks or holds out of range.
WindowState load_window_state(const eng::storage::FileArea& files, WindowState fallback);
// False when it could not be written.
bool save_window_state(const eng::storage::FileArea& files, const WindowState& state);

}  // namespace app
