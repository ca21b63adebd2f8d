#pragma once
// SDL's events into the touch devices and keys. The mouse is device 0; each
// finger takes the lowest device from 0 to 4 that nothing holds, and keeps it
// until it is lifted. Backspace, Escape and the Android back key are the back key.
#include <array>
#include <cstdint>

#include "engine/input/touch_input.h"

union SDL_Event;

namespace eng::input {

class SdlInput {
public:
    explicit SdlInput(TouchInput& input) : input_(input) {}
    // `window` is the window's size, which finger positions (0 to 1 of it) need.
    void feed(const SDL_Event& event, WindowSize window);

private:
    int device_of_finger(std::int64_t finger) const;
    bool device_free(int device) const;

    TouchInput& input_;
    bool mouse_down_ = false;
    std::array<bool, device_count> finger_held_{};
    std::array<std::int64_t, device_count> finger_{};
};

}  // namespace eng::input
