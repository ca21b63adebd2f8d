#pragma once
// Internal state of the Renderer, shared by its source files.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gfx/raster.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/soft_canvas.h"
#include "engine/gfx/sprite_mask.h"

namespace eng::gfx {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// What sprites and the surface are drawn from: an SDL texture on an
// accelerated renderer, the pixels themselves for our rasteriser.
struct Texture {
    TexturePtr sdl;
    PixelImage pixels;
};

struct Sprite {
    Texture texture;
    int texture_w = 0;
    SpriteMask mask;
    float origin_x = 0;
    float origin_y = 0;
    bool precise = false;
};

struct Renderer::Impl {
    SDL_Window* window = nullptr;
    int windowed_w = 0, windowed_h = 0;  // the window's own size while it is full screen
    // Null when no accelerated renderer is at hand (always headless): then our
    // own rasteriser draws into the surface's pixels and the window's surface.
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SoftCanvas> soft;
    PixelImage window_shadow;                // the window's pixels when its surface has another format
    Retained window_memory, surface_memory;  // what our rasteriser last drew into them

    Texture white;  // one white pixel: untextured shapes use it so that every draw honours its blend mode
    Texture surface;
    Size surface_px;
    float view_x = 0, view_y = 0, view_w = 0, view_h = 0;  // w = 0: the whole target

    bool drawing_on_window = true;
    Transform transform;  // of the current target
    bool blend = true;
    bool auto_present = true;

    // Indexed by id; a freed id stays empty so that an old id never names a new sprite.
    std::vector<std::optional<Sprite>> sprites;
    std::vector<SDL_Vertex> scratch;
    std::vector<RasterVertex> raster_scratch;

    ~Impl();
    const Sprite* sprite(int id) const;
    Sprite* sprite(int id);
    bool has_surface() const { return surface.sdl || !surface.pixels.pixels.empty(); }
    // A texture of w x h ARGB8888 pixels (null: uninitialised), or a render target.
    bool make_texture(Texture& out, int w, int h, const void* argb, bool target);
    // Makes `target` (nullptr: the window) current with the given transform.
    void set_target(Texture* target, const Transform& t);
    Size target_size() const;
    // Draws what our rasteriser has queued; a no-op on accelerated renderers.
    void flush();
    PixelView window_pixels();
    // Triangles in target pixels; a null texture draws plain colour.
    void submit(const Texture* texture, const RasterVertex* v, int n, const int* idx, int m, RasterBlend mode);
    // A textured quad from corners in current units and uv bounds.
    void quad(const Texture* texture, const std::array<Point, 4>& corners, float u0, float v0, float u1, float v1,
              std::uint32_t argb, RasterBlend mode);
    // One frame of a sprite over the corners, with the blending of shapes.
    void frame_quad(const Sprite& s, int frame, const std::array<Point, 4>& corners, std::uint32_t argb);
    RasterBlend shape_blend() const;
    Image read_pixels(Texture* target, int w, int h);
};

// 0xAARRGGBB of a blue-green-red colour and an alpha of 0..1.
std::uint32_t to_argb(int bgr, float alpha);

}  // namespace eng::gfx
