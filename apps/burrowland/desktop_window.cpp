#include "apps/burrowland/desktop_window.h"

#include <SDL.h>

namespace app {

DesktopWindow::DesktopWindow(eng::gfx::Renderer& renderer, const eng::storage::FileArea& files, bool remember)
    : renderer_(renderer), files_(files), remember_(remember) {
    const eng::gfx::Size size = renderer.window_size();
    state_ = {size.w, size.h, renderer.fullscreen()};
}

DesktopWindow::~DesktopWindow() {
    if (remember_) save_window_state(files_, state_);
}

bool DesktopWindow::pump(eng::input::SdlInput& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        app_state_.feed(e);
        if (e.type == SDL_MOUSEMOTION) {
            last_motion_ = clock::now();
            if (!pointer_shown_) renderer_.show_pointer(pointer_shown_ = true);
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) remember_size();
        // The window system lost what the window showed (it was covered, or shown anew): it gets it all again.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) renderer_.show_whole_window();
        if (e.type == SDL_KEYDOWN && !e.key.repeat &&
            (e.key.keysym.sym == SDLK_F11 || ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                                              (e.key.keysym.mod & KMOD_ALT)))) {
            toggle_fullscreen();
            continue;
        }
        const eng::gfx::Size window = renderer_.window_size();
        input.feed(e, {window.w, window.h});
    }
    if (pointer_shown_ && clock::now() - last_motion_ > pointer_rest) renderer_.show_pointer(pointer_shown_ = false);
    return true;
}

// With a null event SDL leaves what arrived in the queue, so the next pump still sees it.
void DesktopWindow::wait_for_events() const { SDL_WaitEventTimeout(nullptr, 100); }

void DesktopWindow::toggle_fullscreen() {
    state_.fullscreen = !renderer_.fullscreen();
    renderer_.set_fullscreen(state_.fullscreen);
    if (remember_) save_window_state(files_, state_);
}

// The window's own size, not the full screen's.
void DesktopWindow::remember_size() {
    // Skipping full-screen sizes keeps the windowed size for when full screen is left.
    if (renderer_.fullscreen()) return;
    const eng::gfx::Size size = renderer_.window_size();
    state_.width = size.w;
    state_.height = size.h;
}

}  // namespace app
