// The window, the application surface and presentation.
#include "engine/gfx/renderer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/gfx/renderer_impl.h"
#include "engine/gfx/sdl_access.h"

namespace eng::gfx {
namespace {

void log_sdl(const std::string& what) { log::line("gfx: " + what + ": " + SDL_GetError()); }

// What the renderer's OpenGL says it is, or empty for a renderer of another kind.
std::string gl_renderer_name(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
        return {};
    // The renderer's context is the current one once it is made.
    using GetString = const unsigned char* (*)(unsigned int);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int gl_renderer = 0x1F01;
    const unsigned char* name = get_string ? get_string(gl_renderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// Null without an accelerated renderer: our own rasteriser draws then, also
// when SDL_RENDER_DRIVER asks for SDL's software one, which is far slower, and
// (unless `software_gl` allows it) when the graphics driver draws OpenGL on
// the processor: ours costs a fraction of it.
SDL_Renderer* accelerated_renderer(SDL_Window* window, bool vsync, bool software_gl) {
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    SDL_RendererInfo info;
    if (r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    if (const std::string gl = r ? gl_renderer_name(r) : ""; !software_gl && is_software_gl(gl)) {
        log::line("gfx: the OpenGL renderer is " + gl + ", which draws on the processor: drawing with our own");
        SDL_DestroyRenderer(r);
        return nullptr;
    }
    if (!r) log_sdl("no accelerated renderer, drawing in software");
    return r;
}

// Threads of our rasteriser and the decoders besides the caller's: by
// default one a core, at most eight in all.
int helper_threads(int threads) {
    if (threads <= 0) threads = std::min(static_cast<int>(std::thread::hardware_concurrency()), 8);
    return std::max(threads, 1) - 1;
}

// The layout of our rasteriser's pixels (0xAARRGGBB); the window shows them opaque.
constexpr Uint32 pixel_format = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 opaque_format = SDL_PIXELFORMAT_RGB888;

}  // namespace

bool is_software_gl(std::string_view renderer) {
    // Mesa's llvmpipe and softpipe, its old swrast ("Software Rasterizer"), Google's SwiftShader.
    constexpr std::string_view software[] = {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader"};
    std::string lower(renderer);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::any_of(std::begin(software), std::end(software),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

Renderer::Impl::~Impl() {
    sprites.clear();
    surface = {};
    white = {};
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Renderer> Renderer::create(const RendererOptions& options) {
    if (options.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keep the window's pixels in plain memory; otherwise SDL shows them through an
        // OpenGL texture, which costs several milliseconds a frame for nothing.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log_sdl("cannot start video");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!impl->window) {
        log_sdl("cannot open window");
        return nullptr;
    }
    if (!options.headless || options.accelerated_headless)
        impl->renderer = accelerated_renderer(impl->window, options.vsync, options.accelerated_headless);
    // Our rasteriser shows its pixels in the window straight, not through an
    // OpenGL texture that SDL would otherwise make (with a software OpenGL, the costliest part).
    if (!impl->renderer) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    // Threads for our rasteriser and its decoding; an accelerated renderer decodes as it draws.
    impl->workers = std::make_unique<Workers>(impl->renderer ? 0 : helper_threads(options.raster_threads));
    impl->smooth = options.smooth;
    if (!impl->renderer)
        impl->soft = std::make_unique<SoftCanvas>(
            *impl->workers, CanvasOptions{.smooth = options.smooth, .redraw_all = options.redraw_all});
    if (!impl->make_texture(impl->white, 1, 1, {0xFFFFFFFFu}, false)) {
        log_sdl("cannot create a texture");
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

bool Renderer::accelerated() const { return impl_->renderer != nullptr; }

SDL_Window* sdl_window(Renderer& renderer) { return renderer.impl().window; }
SDL_Renderer* sdl_renderer(Renderer& renderer) { return renderer.impl().renderer; }

Size Renderer::window_size() const {
    // Not SDL_GetRendererOutputSize: that gives the size of the current target texture.
    Size s;
    SDL_GetWindowSizeInPixels(impl_->window, &s.w, &s.h);
    return s;
}

void Renderer::set_fullscreen(bool on) {
    if (on == fullscreen()) return;
    auto& d = *impl_;
    d.flush();
    if (on) {
        SDL_GetWindowSize(d.window, &d.windowed_w, &d.windowed_h);
        // The size first: with some drivers the drawing area keeps the window's
        // old size when only the full-screen flag changes.
        SDL_Rect screen{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(d.window), &screen) == 0)
            SDL_SetWindowSize(d.window, screen.w, screen.h);
        SDL_SetWindowFullscreen(d.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        // The window system resizes the window on its own time: the next frame
        // is drawn at the screen's size, unless it takes longer than a moment.
        for (int tries = 0; tries < 50; ++tries) {
            SDL_PumpEvents();
            int w = 0, h = 0;
            SDL_GetWindowSize(d.window, &w, &h);
            if (w == screen.w && h == screen.h) break;
            SDL_Delay(10);
        }
    } else {
        SDL_SetWindowFullscreen(d.window, 0);
        if (d.windowed_w > 0) SDL_SetWindowSize(d.window, d.windowed_w, d.windowed_h);
    }
}

bool Renderer::fullscreen() const { return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Renderer::show_pointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void Renderer::set_window_size(int w, int h) {
    impl_->flush();  // the window's pixels move
    SDL_SetWindowSize(impl_->window, w, h);
}

void Renderer::resize_surface(int w, int h) {
    if (w < 1 || h < 1) return;
    if (impl_->has_surface() && impl_->surface_px.w == w && impl_->surface_px.h == h) return;
    if (!impl_->drawing_on_window) impl_->set_target(nullptr, {});
    impl_->flush();  // triangles drawn from the old surface are still queued
    auto& d = *impl_;
    d.surface = {};
    d.surface_px = {};
    d.surface_memory.forget();
    d.surface_in_window = d.surface_kept_apart = false;
    if (d.soft) {
        // Its pixels come when it is drawn: the window's own, or a picture of its own (surface_pixels).
        d.surface.pixels.w = w;
        d.surface.pixels.h = h;
        d.surface.pixels.version = new_picture_version();
    } else if (!d.make_texture(d.surface, w, h, {}, true)) {
        log_sdl("cannot create the application surface");
        return;
    }
    d.surface_px = {w, h};
}

bool Renderer::surface_exists() const { return impl_->has_surface(); }
Size Renderer::surface_size() const { return impl_->surface_px; }

void Renderer::set_view(float x, float y, float w, float h) {
    impl_->view_x = x;
    impl_->view_y = y;
    impl_->view_w = w;
    impl_->view_h = h;
}

void Renderer::begin_frame() {
    auto& d = *impl_;
    const Size target = d.has_surface() ? d.surface_px : window_size();
    const bool whole = d.view_w <= 0 || d.view_h <= 0;
    const Transform t =
        whole ? Transform{} : view_transform(d.view_x, d.view_y, d.view_w, d.view_h, target.w, target.h);
    if (d.soft && d.has_surface()) d.place_surface();
    d.set_target(d.has_surface() ? &d.surface : nullptr, t);
}

void Renderer::clear(int bgr, float alpha) {
    auto& d = *impl_;
    if (!d.drawing) return;
    const std::uint32_t argb = to_argb(bgr, alpha);
    if (d.soft) {
        // A copy over the whole target, in its pixels rather than room units.
        const Size s = d.target_size();
        const Transform view = d.transform;
        d.transform = {};
        d.quad(nullptr, rect_corners(0, 0, static_cast<float>(s.w), static_cast<float>(s.h)), 0, 0, 1, 1, argb,
               RasterBlend::copy);
        d.transform = view;
        return;
    }
    SDL_SetRenderDrawColor(d.renderer, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                           static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
    SDL_RenderClear(d.renderer);
    d.hash_drawing(&argb, sizeof argb);
}

PicturePlacement Renderer::surface_placement() const {
    const Size win = window_size();
    return place_picture(win.w, win.h, impl_->surface_px.w, impl_->surface_px.h);
}

void Renderer::present() {
    auto& d = *impl_;
    if (!d.auto_present) return;
    if (d.has_surface()) {
        begin_window_drawing();
        clear(0);
        const PicturePlacement at = surface_placement();
        // Copied, not blended: rooms clear the surface opaque, and a copy is far cheaper in software.
        draw_surface(static_cast<float>(at.left), static_cast<float>(at.top), static_cast<float>(at.width),
                     static_cast<float>(at.height), 1, false);
    }
    flip();
}

void Renderer::set_auto_present(bool on) { impl_->auto_present = on; }
bool Renderer::auto_present() const { return impl_->auto_present; }

void Renderer::begin_window_drawing() { impl_->set_target(nullptr, {}); }

void Renderer::draw_surface(float x, float y, float w, float h, float alpha, bool blend_on) {
    auto& d = *impl_;
    // The surface cannot be drawn into itself.
    if (!d.has_surface() || !d.drawing_on_window || !d.drawing) return;
    if (d.surface_in_window) {
        // In place it hides whatever was drawn before and leaves the surface as it is.
        if (d.in_place(x, y, w, h, alpha, blend_on)) {
            d.soft->discard();
            return;
        }
        d.surface_out_of_window();
    }
    d.surface_pixels();
    const auto corners = rect_corners(x, y, x + w, y + h);
    d.quad(&d.surface, corners, 0, 0, 1, 1, to_argb(16777215, alpha),
           blend_on ? RasterBlend::blend : RasterBlend::copy);
}

void Renderer::flip() {
    auto& d = *impl_;
    d.set_target(nullptr, {});
    if (!d.soft) {
        if (!d.drawing) return;
        const bool same = d.frame_hash == d.shown_hash && !d.show_next;
        d.shown_hash = d.frame_hash;
        d.frame_hash = 0;
        if (same) return;  // the picture shown is this one already
        SDL_RenderPresent(d.renderer);
        d.show_next = false;
        const Size win = window_size();
        d.stats.presents++;
        d.stats.rectangles++;
        d.stats.pixels += static_cast<std::int64_t>(win.w) * win.h;
        return;
    }
    d.flush();
    d.show_window();
}

void Renderer::set_drawing(bool on) { impl_->drawing = on; }

void Renderer::show_whole_window() {
    auto& d = *impl_;
    d.show_next = true;
    if (!d.soft) return;
    SDL_Surface* window = SDL_GetWindowSurface(d.window);
    if (!window) return;
    d.unshown.reset(window->w, window->h);
    d.unshown.everything();
}

const PresentStats& Renderer::present_stats() const { return impl_->stats; }

void Renderer::Impl::note_unshown(const Damage& drawn) {
    if (unshown.width() != drawn.width() || unshown.height() != drawn.height())
        unshown.reset(drawn.width(), drawn.height());
    unshown.add(drawn);
}

void Renderer::Impl::show_window() {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    // Nothing drawn into the window at its size since it was last shown: the screen shows it as it is.
    if (!s || unshown.width() != s->w || unshown.height() != s->h || unshown.empty()) return;
    // A few rectangles: a window system sends each in a request of its own.
    constexpr std::size_t most_rectangles = 64;
    std::vector<SDL_Rect> rects;
    for (const Damage::Rect& r : unshown.rectangles(most_rectangles)) {
        rects.push_back({r.x, r.y, r.w, r.h});
        stats.pixels += static_cast<std::int64_t>(r.w) * r.h;
        if (window_shadow.pixels.empty()) continue;
        const std::uint32_t* from = window_shadow.pixels.data() + static_cast<std::ptrdiff_t>(r.y) * s->w + r.x;
        auto* to = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(r.y) * s->pitch +
                   static_cast<std::ptrdiff_t>(r.x) * s->format->BytesPerPixel;
        SDL_ConvertPixels(r.w, r.h, opaque_format, from, s->w * 4, s->format->format, to, s->pitch);
    }
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    stats.presents++;
    stats.rectangles += static_cast<std::int64_t>(rects.size());
    unshown.reset(s->w, s->h);
}

int Renderer::capture_surface() {
    auto& d = *impl_;
    if (!d.has_surface()) return -1;
    if (d.soft) {
        // A capture comes before a room change, whose new scene needs a layer of
        // its own: the old one lets its memory go first, so that the two are never held at once.
        d.surface_memory.drop_layer();
        if (!d.drawing_on_window) d.flush();
        const PixelView from = d.surface_pixels();
        Sprite s;
        s.mask = opaque_mask(from.w, from.h);
        s.texture_w = from.w;
        if (d.surface_in_window) {
            // The window's pixels are the picture for as long as they stay as they are: a room change
            // draws the capture in place and lets it go, and it is copied only if the window changes first.
            d.keep_window_capture();
            s.texture.pixels.w = from.w;
            s.texture.pixels.h = from.h;
            s.texture.pixels.version = new_picture_version();
        } else {
            d.make_texture(s.texture, from.w, from.h, d.opaque_copy(from), false);
        }
        const int id = d.add_sprite(std::move(s));
        if (d.surface_in_window) d.window_capture = id;
        set_sprite_origin(id, from.w / 2.0f, from.h / 2.0f);
        return id;
    }
    Image image = d.read_pixels(&d.surface, d.surface_px.w, d.surface_px.h);
    // The capture stands for the picture the player saw, which is opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    const int id = create_from_image(image, 1);
    if (id >= 0) set_sprite_origin(id, image.width / 2.0f, image.height / 2.0f);
    return id;
}

Image Renderer::read_surface_pixels() {
    auto& d = *impl_;
    if (!d.has_surface()) return {};
    return d.read_pixels(&d.surface, d.surface_px.w, d.surface_px.h);
}

Image Renderer::read_window_pixels() {
    const Size win = window_size();
    return impl_->read_pixels(nullptr, win.w, win.h);
}

Image Renderer::Impl::read_pixels(Texture* target, int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (soft) {
        flush();
        const PixelView from = target ? surface_pixels() : window_pixels();
        if (from.w < w || from.h < h) return {};
        SDL_ConvertPixels(w, h, target ? pixel_format : opaque_format, from.pixels, from.pitch * 4,
                          SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4);
        return image;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target ? target->sdl.get() : nullptr);
    // An explicit rectangle: SDL clips it, so the buffer can never overflow.
    const SDL_Rect rect{0, 0, w, h};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        log_sdl("cannot read pixels");
        image = {};
    }
    SDL_SetRenderTarget(renderer, previous);
    return image;
}

bool Renderer::Impl::make_texture(Texture& out, int w, int h, std::vector<std::uint32_t> argb, bool target) {
    if (soft) {
        out.pixels.w = w;
        out.pixels.h = h;
        out.pixels.version = new_picture_version();
        if (argb.empty())
            out.pixels.pixels.assign(static_cast<size_t>(w) * h, 0);
        else
            out.pixels.pixels = std::move(argb);
        return true;
    }
    out.pixels.version = new_picture_version();  // what draws from it is told apart by it
    out.sdl.reset(
        SDL_CreateTexture(renderer, pixel_format, target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, w, h));
    if (!out.sdl || (!argb.empty() && SDL_UpdateTexture(out.sdl.get(), nullptr, argb.data(), w * 4) != 0)) {
        out.sdl.reset();
        return false;
    }
    SDL_SetTextureScaleMode(out.sdl.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

void Renderer::Impl::set_target(Texture* target, const Transform& t) {
    flush();
    if (!soft) {
        const std::uint64_t which = target ? target->pixels.version : 0;
        hash_drawing(&which, sizeof which);
        SDL_SetRenderTarget(renderer, target ? target->sdl.get() : nullptr);
        // The whole window, as big as it is now: SDL can keep the viewport of
        // the window's old size after a change to full screen.
        if (!target) SDL_RenderSetViewport(renderer, nullptr);
    }
    drawing_on_window = target == nullptr;
    transform = t;
}

Size Renderer::Impl::target_size() const {
    if (!drawing_on_window) return surface_px;
    Size s;
    SDL_GetWindowSizeInPixels(window, &s.w, &s.h);
    return s;
}

void Renderer::Impl::flush() {
    if (!soft) return;
    decode_queued();
    if (!soft->queued()) {
        soft->discard();
        return;
    }
    if (window_capture >= 0 && (drawing_on_window || surface_in_window)) draw_over_window_capture();
    if (!soft->queued()) {
        soft->discard();
        return;
    }
    if (!drawing_on_window) {
        soft->flush(surface_pixels(), &surface_memory, surface_in_window ? nullptr : &surface.pixels);
    } else if (surface_in_window) {
        // Over the surface: the window no longer holds the surface alone, whose next drawing is whole.
        soft->flush(window_pixels());
        if (soft->drawn()) surface_memory.forget();
    } else {
        soft->flush(window_pixels(), &window_memory, nullptr, &surface_memory);
    }
    if (const Damage* drawn = soft->drawn(); drawn && (drawing_on_window || surface_in_window)) note_unshown(*drawn);
}

std::vector<std::uint32_t> Renderer::Impl::opaque_copy(const PixelView& from) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(from.w) * from.h);
    // In bands on every thread.
    constexpr int rows = 64;
    workers->run((from.h + rows - 1) / rows, [&](int band) {
        for (int y = band * rows; y < std::min((band + 1) * rows, from.h); ++y) {
            const std::uint32_t* row = from.pixels + static_cast<std::ptrdiff_t>(y) * from.pitch;
            std::uint32_t* out = argb.data() + static_cast<std::ptrdiff_t>(y) * from.w;
            for (int x = 0; x < from.w; ++x) out[x] = row[x] | 0xFF000000u;
        }
    });
    return argb;
}

void Renderer::Impl::keep_window_capture() {
    Sprite* capture = sprite(window_capture);
    window_capture = -1;
    if (!capture) return;
    // The same version: triangles that wait for its pixels were queued with it.
    const std::uint64_t version = capture->texture.pixels.version;
    capture->texture.pixels.pixels = opaque_copy(last_window);
    capture->texture.pixels.version = version;
}

void Renderer::Impl::draw_over_window_capture() {
    const Sprite* capture = sprite(window_capture);
    const PixelView win = window_pixels();
    if (!capture || !soft->holds_only_a_copy_in_place(capture->texture.pixels, win.w, win.h)) {
        keep_window_capture();
        return;
    }
    // The window holds the capture already, but for being opaque; the surface drawn in it then is drawn whole next.
    soft->discard();
    surface_memory.forget();
    constexpr int rows = 64;
    workers->run((win.h + rows - 1) / rows, [&](int band) {
        for (int y = band * rows; y < std::min((band + 1) * rows, win.h); ++y) {
            std::uint32_t* row = win.pixels + static_cast<std::ptrdiff_t>(y) * win.pitch;
            for (int x = 0; x < win.w; ++x) row[x] |= 0xFF000000u;
        }
    });
}

PixelView Renderer::Impl::surface_pixels() {
    if (surface_in_window) return window_pixels();
    PixelImage& p = surface.pixels;
    if (p.pixels.empty() && p.w > 0 && p.h > 0) {
        p.pixels.assign(static_cast<std::size_t>(p.w) * p.h, 0);
        surface_memory.forget();
    }
    return p.view();
}

void Renderer::Impl::place_surface() {
    const PixelView win = window_pixels();
    const bool in_window = !surface_kept_apart && win.pixels && window_shadow.pixels.empty() && win.w == surface_px.w &&
                           win.h == surface_px.h;
    if (in_window == surface_in_window) return;
    flush();
    surface_memory.forget();
    window_memory.forget();
    surface_in_window = in_window;
    // The window holds it now: its own picture lets its memory go.
    if (in_window) std::vector<std::uint32_t>().swap(surface.pixels.pixels);
}

bool Renderer::Impl::in_place(float x, float y, float w, float h, float alpha, bool blend_on) const {
    return !blend_on && (to_argb(16777215, alpha) >> 24) == 255 && x == 0 && y == 0 &&
           w == static_cast<float>(surface_px.w) && h == static_cast<float>(surface_px.h);
}

void Renderer::Impl::surface_out_of_window() {
    const PixelView win = window_pixels();
    PixelImage& p = surface.pixels;
    p.pixels.resize(static_cast<std::size_t>(p.w) * p.h);
    for (int y = 0; y < p.h; ++y)
        std::copy_n(win.pixels + static_cast<std::ptrdiff_t>(y) * win.pitch, p.w,
                    p.pixels.data() + static_cast<std::ptrdiff_t>(y) * p.w);
    p.version = new_picture_version();
    surface_in_window = false;
    surface_kept_apart = true;
    surface_memory.forget();
    window_memory.forget();
}

PixelView Renderer::Impl::window_pixels() {
    // SDL lets the window's pixels go when it makes them anew at another size: a capture still in them is copied first.
    if (window_capture >= 0) {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window, &w, &h);
        if (w != last_window.w || h != last_window.h) keep_window_capture();
    }
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) return last_window = {};
    // SDL makes the window a new surface when its size changes; ours is marked,
    // so that what was drawn into the old one is not taken for its pixels.
    if (s->userdata != this) {
        window_memory.forget();
        if (surface_in_window) surface_memory.forget();
        s->userdata = this;
    }
    const Uint32 format = s->format->format;
    if (format == pixel_format || format == opaque_format) {
        window_shadow = {};
        return last_window = {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
    }
    // Any other layout: draw into our own pixels, converted when the window is shown.
    if (window_shadow.w != s->w || window_shadow.h != s->h) {
        window_shadow.w = s->w;
        window_shadow.h = s->h;
        window_shadow.pixels.assign(static_cast<size_t>(s->w) * s->h, 0xFF000000u);
    }
    return last_window = window_shadow.view();
}

}  // namespace eng::gfx
