#pragma once
// Internal state of the Renderer, shared by its source files.
#include <SDL.h>

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gfx/png.h"
#include "engine/gfx/raster.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/soft_canvas.h"
#include "engine/gfx/sprite_mask.h"
#include "engine/gfx/workers.h"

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
    SpriteMask mask;  // its layout from the start, its bits with the pixels
    float origin_x = 0;
    float origin_y = 0;
    bool precise = false;
    // A PNG read but not decoded yet: decoded when a frame first draws from
    // it, together with that frame's other new pictures, or when its pixels
    // are looked into.
    std::optional<PngFile> png;
    std::string path;            // of the PNG, for the message if its pixels are bad
    bool premultiplied = false;  // the PNG's colours are multiplied by their alpha
    bool decode_queued = false;
};

// A PNG's pixels as our textures hold them, with the mask and the alpha
// squares; `ok` false when they turned out bad (then transparent).
struct Decoded {
    PixelImage pixels;
    SpriteMask mask;
    bool ok = false;
    std::string error;
};
Decoded decode(const Sprite& s);

struct Renderer::Impl {
    SDL_Window* window = nullptr;
    int windowed_w = 0, windowed_h = 0;  // the window's own size while it is full screen
    // Null when no accelerated renderer is at hand (always headless): then our
    // own rasteriser draws into the surface's pixels and the window's surface.
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Workers> workers;  // our rasteriser's and the decoders' threads
    std::unique_ptr<SoftCanvas> soft;
    PixelImage window_shadow;                // the window's pixels when its surface has another format
    Retained window_memory, surface_memory;  // what our rasteriser last drew into them

    Texture white;  // one white pixel: untextured shapes use it so that every draw honours its blend mode
    Texture surface;
    Size surface_px;
    // Our rasteriser draws the surface straight into the window's pixels while
    // it is shown there whole, pixel for pixel (the usual case): no copy, and
    // one picture of the window's size less. Then the window's drawing starts
    // from the surface: the surface's own copy into the window is no drawing at
    // all, and whatever else is drawn onto the window lies over the surface,
    // which is then drawn whole the next time.
    bool surface_in_window = false;
    // A capture of the surface in the window whose pixels are still the window's own (-1: none).
    int window_capture = -1;
    PixelView last_window;  // the window's pixels as last seen
    // Gives the window's capture pixels of its own.
    void keep_window_capture();
    // Before drawing into the window while its capture is still in it: the
    // capture drawn in place and nothing else is no drawing at all; anything
    // else gives the capture its own copy first.
    void draw_over_window_capture();
    // The pixels, every one opaque.
    std::vector<std::uint32_t> opaque_copy(const PixelView& from);
    // Of the window's pixels, those drawn since the window was last shown:
    // only they are sent to the screen.
    Damage unshown;
    PresentStats stats;
    // An accelerated renderer draws every frame whole: a frame whose drawing is
    // that of the last frame shown (the same hash of every call) shows nothing new.
    std::uint64_t frame_hash = 0, shown_hash = 0;
    bool show_next = true;  // the next frame is shown, like the last or not
    void hash_drawing(const void* bytes, std::size_t n);
    float view_x = 0, view_y = 0, view_w = 0, view_h = 0;  // w = 0: the whole target

    bool smooth = true;  // textures filtered bilinear
    bool drawing_on_window = true;
    Transform transform;  // of the current target
    bool blend = true;
    bool auto_present = true;
    bool drawing = true;  // off while frames are dropped

    // By id. A freed sprite is erased (a long session loads rooms' pictures
    // again and again) and its id never comes back, so that an old id never
    // names a new sprite; a sprite stays in place while triangles wait for its pixels.
    std::unordered_map<int, Sprite> sprites;
    int next_sprite = 0;
    int add_sprite(Sprite s) {
        sprites.emplace(next_sprite, std::move(s));
        return next_sprite++;
    }
    std::vector<SDL_Vertex> scratch;
    std::vector<RasterVertex> raster_scratch;
    std::vector<int> decode_queue;  // sprites drawn from that wait for their pixels

    ~Impl();
    const Sprite* sprite(int id) const;
    Sprite* sprite(int id);
    // The sprite with its pixels, decoded now if they were still to come; null for none.
    Sprite* decoded(int id);
    // Decodes the PNGs of the queued sprites, on every thread.
    void decode_queued();
    // Gives the sprite the pixels decoded from its PNG.
    void install(Sprite& s, Decoded&& d);
    bool has_surface() const { return surface_px.w > 0; }
    // The surface's pixels as our rasteriser draws them: the window's own, or its picture's.
    PixelView surface_pixels();
    // Puts the surface into the window's pixels when it fits them, else into its own picture.
    void place_surface();
    // Whether a copy of the surface into the window at (x, y, w, h) puts every pixel where it is.
    bool in_place(float x, float y, float w, float h, float alpha, bool blend_on) const;
    // Gives the surface a picture of its own, a copy of the window's pixels that hold it, from now on.
    void surface_out_of_window();
    bool surface_kept_apart = false;  // until its size changes
    void note_unshown(const Damage& drawn);
    // A texture of w x h ARGB8888 pixels (empty: zero), or a render target.
    bool make_texture(Texture& out, int w, int h, std::vector<std::uint32_t> argb, bool target);
    // Makes `target` (nullptr: the window) current with the given transform.
    void set_target(Texture* target, const Transform& t);
    Size target_size() const;
    // Draws what our rasteriser has queued; a no-op on accelerated renderers.
    void flush();
    // Sends what was drawn into the window since it was last shown; nothing when nothing was.
    void show_window();
    PixelView window_pixels();
    // Triangles in target pixels; a null texture draws plain colour. True when
    // they wait in our rasteriser for the texture's pixels.
    bool submit(const Texture* texture, const RasterVertex* v, int n, const int* idx, int m, RasterBlend mode);
    // The sprite's triangles: its pixels decoded first on an accelerated renderer, queued for decoding on ours.
    void submit_sprite(int id, Sprite& s, const RasterVertex* v, int n, const int* idx, int m, RasterBlend mode);
    // A textured quad from corners in current units and uv bounds.
    void quad(const Texture* texture, const std::array<Point, 4>& corners, float u0, float v0, float u1, float v1,
              std::uint32_t argb, RasterBlend mode);
    // Its corners through the current transform, with the uv bounds and colour.
    std::array<RasterVertex, 4> quad_vertices(const std::array<Point, 4>& corners, float u0, float v0, float u1,
                                              float v1, std::uint32_t argb) const;
    // One frame of sprite `id` over the corners, with the blending of shapes.
    void frame_quad(int id, int frame, const std::array<Point, 4>& corners, std::uint32_t argb);
    RasterBlend shape_blend() const;
    Image read_pixels(Texture* target, int w, int h);
};

// 0xAARRGGBB of a blue-green-red colour and an alpha of 0..1.
std::uint32_t to_argb(int bgr, float alpha);

}  // namespace eng::gfx
