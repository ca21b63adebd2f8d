#pragma once
// Internal state of the Renderer, shared by its source files.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_mask.h"

namespace eng::gfx {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct Sprite {
    TexturePtr texture;
    int texture_w = 0;
    SpriteMask mask;
    float origin_x = 0;
    float origin_y = 0;
    bool precise = false;
};

struct Renderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    TexturePtr white;  // one white pixel: untextured shapes use it so that every draw honours its blend mode
    TexturePtr surface;
    Size surface_px;
    float view_x = 0, view_y = 0, view_w = 0, view_h = 0;  // w = 0: the whole target

    bool drawing_on_window = true;
    Transform transform;  // of the current target
    bool blend = true;
    bool auto_present = true;

    // Indexed by id; a freed id stays empty so that an old id never names a new sprite.
    std::vector<std::optional<Sprite>> sprites;
    std::vector<SDL_Vertex> scratch;

    ~Impl();
    const Sprite* sprite(int id) const;
    Sprite* sprite(int id);
    // Makes `target` (nullptr: the window) current with the given transform.
    void set_target(SDL_Texture* target, const Transform& t);
    // Triangles in target pixels; a null texture draws plain colour.
    void submit(SDL_Texture* texture, const SDL_Vertex* v, int n, const int* idx, int m, SDL_BlendMode mode);
    // A textured quad from corners in current units and uv bounds.
    void quad(SDL_Texture* texture, const std::array<Point, 4>& corners, float u0, float v0, float u1, float v1,
              SDL_Color color, SDL_BlendMode mode);
    // One frame of a sprite over the corners, with the blending of shapes.
    void frame_quad(const Sprite& s, int frame, const std::array<Point, 4>& corners, SDL_Color color);
    SDL_BlendMode shape_blend() const;
    Image read_pixels(SDL_Texture* target, int w, int h);
};

SDL_Color to_color(int bgr, float alpha);

}  // namespace eng::gfx
