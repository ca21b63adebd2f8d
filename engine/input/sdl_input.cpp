/*
 * Translates SDL's mouse, finger and key events into calls on the TouchInput. A press claims a
 * device, and moves and releases pass only for the holder that claimed it. finger_held_ and
 * mouse_down_ record who holds what, so feed() must see the events in the order they happened.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

namespace eng::input {

// Device 0 can be held by a finger or by the mouse; the others only by a finger.
bool SdlInput::device_free(int device) const {
    return !finger_held_[static_cast<std::size_t>(device)] && !(device == 0 && mouse_down_);
}

// Gives -1 for a finger that found no free device when it went down; its moves and its lift are
// then ignored. The held flag is checked too, since finger_ keeps old ids after a lift.
int SdlInput::device_of_finger(std::int64_t finger) const {
    for (int d = 0; d < device_count; ++d)
        if (finger_held_[static_cast<std::size_t>(d)] && finger_[static_cast<std::size_t>(d)] == finger) return d;
    return -1;
}

void SdlInput::feed(const SDL_Event& e, WindowSize window) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from fingers are already seen as fingers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !device_free(0)) break;
            mouse_down_ = true;
            input_.push_down(0, {static_cast<double>(e.button.x), static_cast<double>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Moves pass with the button up as well; only a finger on device 0 silences the mouse.
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_held_[0]) break;
            input_.push_move(0, {static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press that was accepted, so no push_up goes out
            // without its push_down.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_) break;
            mouse_down_ = false;
            input_.push_up(0);
            break;
        case SDL_FINGERDOWN: {
            // The reverse case: touches that SDL makes up from the mouse are already seen as mouse
            // events.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            for (int d = 0; d < device_count; ++d) {
                if (!device_free(d)) continue;
                finger_held_[static_cast<std::size_t>(d)] = true;
                finger_[static_cast<std::size_t>(d)] = e.tfinger.fingerId;
                // Fractions become window pixels: 0.25 across a window 800 wide is 200.
                input_.push_down(d, {e.tfinger.x * window.width, e.tfinger.y * window.height});
                break;
            }
            break;
        }
        case SDL_FINGERMOTION:
            if (const int d = device_of_finger(e.tfinger.fingerId); d >= 0)
                input_.push_move(d, {e.tfinger.x * window.width, e.tfinger.y * window.height});
            break;
        case SDL_FINGERUP:
            if (const int d = device_of_finger(e.tfinger.fingerId); d >= 0) {
                // push_up carries no position, so the place of the lift is sent first as a move.
                input_.push_move(d, {e.tfinger.x * window.width, e.tfinger.y * window.height});
                finger_held_[static_cast<std::size_t>(d)] = false;
                input_.push_up(d);
            }
            break;
        case SDL_KEYDOWN:
            // A key held down counts once, however often the system repeats it.
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: input_.push_back(); break;
                case SDLK_TAB: input_.push_key("tab"); break;
                case SDLK_HOME: input_.push_key("home"); break;
                case SDLK_LCTRL:
                case SDLK_RCTRL: input_.push_key("ctrl"); break;
                case SDLK_LALT:
                case SDLK_RALT: input_.push_key_held("alt", true); break;
                default: break;
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_LALT || e.key.keysym.sym == SDLK_RALT) input_.push_key_held("alt", false);
            break;
        default: break;
    }
}

}  // namespace eng::input
