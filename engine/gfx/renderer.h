#pragma once
// Drawing: the window, the application surface that each room draws into,
// sprites, rectangles, lines and textured triangle lists.
//
// Coordinates: while a frame is drawn into the surface (begin_frame), every
// position is in room units and goes through the view; while drawing onto the
// window (begin_window_drawing), positions are window pixels.
// Colours are blue-green-red integers (16777215 white, 255 red).
// Without an accelerated renderer (in headless runs, and windowed on machines
// without one) our own rasteriser draws, following the GPU's rules of
// coverage, sampling and blending, so that both give the same picture; it
// draws queued triangles when the picture is needed (a target change, a read,
// a flip), on several threads, and of a frame like the last only the pixels
// that changed; the surface is drawn straight into the window's pixels when
// it fills the window, and a flip sends the screen only what changed.
// Textures are filtered bilinear (or sampled nearest).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/image.h"
#include "engine/core/picture_placement.h"

namespace eng::gfx {

struct RendererOptions {
    bool headless = false;  // offscreen video driver and our own rasteriser
    int width = 1024;       // window size in pixels
    int height = 575;
    std::string title = "Burrowland";
    bool resizable = true;
    // Headless, but through an accelerated renderer when the system has one
    // (the offscreen driver over EGL): to compare with what windowed runs show.
    bool accelerated_headless = false;
    // Threads of our rasteriser; 0: one a core, at most eight.
    int raster_threads = 0;
    // Our rasteriser draws every frame whole, instead of only the pixels whose
    // triangles changed since the last one (the pictures are the same).
    bool redraw_all = false;
    // Textures drawn with bilinear filtering; false: the nearest texel.
    bool smooth = true;
    // An accelerated renderer shows each frame at the display's refresh.
    bool vsync = true;
};

// Whether an OpenGL renderer of this name (GL_RENDERER) draws on the processor.
bool is_software_gl(std::string_view renderer);

struct Size {
    int w = 0;
    int h = 0;
};

// What flip() has sent to the screen so far: a frame in which nothing changed
// sends nothing, and of the others only the rectangles that changed.
struct PresentStats {
    std::int64_t presents = 0;  // frames sent
    std::int64_t rectangles = 0;
    std::int64_t pixels = 0;
};

// Inclusive pixel rectangle inside a sprite frame (0, 0 is the frame's top left).
struct BBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

// How textured triangles combine with what lies below.
enum class Blend { normal, additive, multiply, screen };

// How a sprite frame is drawn: position, scale, rotation, tint and alpha.
struct SpriteDraw {
    float x = 0, y = 0;
    float xscale = 1, yscale = 1;  // negative values flip
    float angle = 0;               // degrees, counterclockwise on screen
    int bgr = 16777215;
    float alpha = 1;
};

class Renderer {
public:
    // Opens the window (or the headless offscreen one). Returns nullptr and
    // writes a debug line when SDL cannot give a window with render targets.
    static std::unique_ptr<Renderer> create(const RendererOptions& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when our own rasteriser draws (always headless, or no GPU).
    bool accelerated() const;

    // --- window -----------------------------------------------------------
    // Size in pixels, queried from SDL each call (so a resize is seen at once).
    Size window_size() const;
    void set_window_size(int w, int h);
    // Full screen at the desktop's own resolution, or back to the window.
    void set_fullscreen(bool on);
    bool fullscreen() const;
    // The mouse pointer over the window.
    void show_pointer(bool shown);

    // --- application surface ----------------------------------------------
    // Creates or resizes the surface (contents are lost on a size change).
    void resize_surface(int w, int h);
    bool surface_exists() const;
    Size surface_size() const;  // 0 x 0 without a surface
    // Where present() shows the surface in the window.
    PicturePlacement surface_placement() const;
    // The room rectangle that maps onto the whole surface.
    void set_view(float x, float y, float w, float h);

    // Starts a frame: the target is the surface and positions are room units.
    // Without a surface the frame is drawn straight into the window, with the
    // view stretched over the whole window.
    void begin_frame();
    // Fills the whole current target, ignoring blending.
    void clear(int bgr, float alpha = 1);
    // Ends a frame: unless automatic presentation is off, copies the surface
    // centred into the window on black margins and shows the window.
    void present();
    void set_auto_present(bool on);
    bool auto_present() const;

    // Manual presentation: target the window (positions in window pixels),
    // draw the surface into it, show it.
    void begin_window_drawing();
    void draw_surface(float x, float y, float w, float h, float alpha, bool blend_on);
    // Shows what the window's drawing changed: nothing at all when it changed nothing.
    void flip();
    // Off: frames go by undrawn (a late one dropped): drawing draws nothing,
    // flip shows nothing, and the window keeps its last picture.
    void set_drawing(bool on);
    // The screen lost the window's picture (it was covered, or shown anew): the next flip sends it whole.
    void show_whole_window();
    const PresentStats& present_stats() const;

    // --- sprites (ids are small ints, -1 is none) ---------------------------
    // Loads a PNG as a horizontal strip of `frames` equal frames; -1 and one
    // debug line when the file is missing or no valid PNG. A `premultiplied`
    // file's colours are straightened as it is decoded.
    int load_png(const std::string& path, int frames = 1, bool premultiplied = false);
    // Also used for texture pages (one frame). -1 for an empty image.
    int create_from_image(const Image& image, int frames = 1);
    void free_sprite(int id);
    bool sprite_exists(int id) const;
    // Textures held by sprites (the surface is not counted).
    int live_texture_count() const;

    int sprite_width(int id) const;  // of one frame
    int sprite_height(int id) const;
    int sprite_frames(int id) const;
    void set_sprite_origin(int id, float x, float y);
    float sprite_origin_x(int id) const;
    float sprite_origin_y(int id) const;
    // Union over all frames of the non-transparent pixels; the whole frame
    // for a sprite without any visible pixel.
    BBox sprite_bbox(int id) const;
    // From now on point_in_sprite tests the pixels of the frame, not the bbox.
    void enable_precise_mask(int id);
    bool precise_mask(int id) const;
    // The pixel (px, py) of the frame (which wraps) has any opacity.
    bool pixel_opaque(int id, int frame, int px, int py) const;
    // (lx, ly) relative to the sprite's origin, in unscaled sprite pixels.
    bool point_in_sprite(int id, int frame, float lx, float ly) const;

    // --- drawing into the current target ------------------------------------
    // Rotation and scale are about the sprite's origin. The frame wraps.
    void draw_sprite(int id, int frame, const SpriteDraw& how);
    // The frame stretched over the rectangle (x, y, w, h), ignoring the origin.
    void draw_sprite_stretched(int id, int frame, float x, float y, float w, float h, int bgr = 16777215,
                               float alpha = 1);
    void fill_rect(float x1, float y1, float x2, float y2, int bgr, float alpha = 1);
    void draw_line(float x1, float y1, float x2, float y2, float width, int bgr, float alpha = 1);
    // Off: sprites, rectangles and lines replace the target's pixels, alpha included.
    void set_blend(bool on);
    bool blend() const;
    // Textured triangles (sprite id -1: untextured). `vertices` holds
    // vertex_count records of x, y, u, v, r, g, b, a (u, v in 0..1 of the
    // whole texture, colours 0..1); `indices` holds index_count vertex numbers.
    void draw_geometry(int texture, const float* vertices, int vertex_count, const int* indices, int index_count,
                       Blend blend);

    // --- capture and pixels -------------------------------------------------
    // A new opaque sprite of the surface's pixels with its origin at the
    // centre; -1 without a surface.
    int capture_surface();
    // Empty image without a surface.
    Image read_surface_pixels();
    // What was last drawn into the window (the software renderer keeps it after flip).
    Image read_window_pixels();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::gfx
