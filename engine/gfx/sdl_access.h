#pragma once
// SDL-level access for the executable (event handling); game code never includes this.
#include <SDL.h>

#include "engine/gfx/renderer.h"

namespace eng::gfx {

SDL_Window* sdl_window(Renderer& renderer);
// Null when our own rasteriser draws (no accelerated renderer).
SDL_Renderer* sdl_renderer(Renderer& renderer);

}  // namespace eng::gfx
