#pragma once
// What the X server shows of a window (Xlib's names stay in its own file:
// they clash with the tests').
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::gfx::test {

// The top left w x h pixels of the window on its X server, as 0xRRGGBB; empty when it is no X window.
std::vector<std::uint32_t> x_server_pixels(SDL_Window* window, int w, int h);

}  // namespace eng::gfx::test
