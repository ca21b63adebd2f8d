/*
 * Keeps four separate reasons for being in the background, so that the end of one does not bring
 * the game forward while another still holds.
 */
#include "engine/platform/app_state.h"

#include <SDL.h>

namespace eng::platform {

bool AppState::feed(const SDL_Event& e) {
    const bool before = background();
    if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) sent_away_ = true;
    if (e.type == SDL_APP_WILLENTERFOREGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) sent_away_ = false;
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
            case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
            case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
            default: break;
        }
    }
    // A window that loses focus and is then minimised gives true for the first event and false for
    // the second.
    return background() != before;
}

}  // namespace eng::platform
