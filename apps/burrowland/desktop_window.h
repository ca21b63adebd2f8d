#pragma once
// The game's window on the desktop, between SDL and the game: F11 and
// Alt+Enter toggle full screen, the mouse pointer hides after a few seconds
// without motion, the window's size and full-screen state are kept for the
// next start, and the game goes to the background while the window is
// minimised, hidden or left for another window. Everything else (touches,
// keys, the back key) goes on to the game's input.
#include <chrono>

#include "apps/burrowland/window_state.h"
#include "engine/gfx/renderer.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/app_state.h"

namespace app {

class DesktopWindow {
public:
    // `files` keeps the window's state; `remember`: a real window, whose state is kept.
    DesktopWindow(eng::gfx::Renderer& renderer, const eng::storage::FileArea& files, bool remember);
    ~DesktopWindow();

    // Takes SDL's pending events; false once the window was closed.
    bool pump(eng::input::SdlInput& input);
    // Waits a little for an event, for a loop in the background.
    void wait_for_events() const;
    bool background() const { return app_state_.background(); }
    void toggle_fullscreen();

private:
    void remember_size();

    using clock = std::chrono::steady_clock;
    static constexpr auto pointer_rest = std::chrono::seconds(3);

    eng::gfx::Renderer& renderer_;
    const eng::storage::FileArea& files_;
    bool remember_;
    WindowState state_;
    eng::platform::AppState app_state_;
    clock::time_point last_motion_ = clock::now();
    bool pointer_shown_ = true;
};

}  // namespace app
