// The window, the application surface and presentation.
#include "engine/gfx/renderer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/gfx/renderer_impl.h"
#include "engine/gfx/sdl_access.h"

namespace eng::gfx {
namespace {

void log_sdl(const std::string& what) { log::line("gfx: " + what + ": " + SDL_GetError()); }

SDL_Renderer* make_renderer(SDL_Window* window, bool headless) {
    constexpr Uint32 targets = SDL_RENDERER_TARGETTEXTURE;
    if (!headless) {
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | targets)) return r;
        log_sdl("no accelerated renderer, using the software one");
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | targets);
}

}  // namespace

Renderer::Impl::~Impl() {
    sprites.clear();
    surface.reset();
    white.reset();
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
    impl->renderer = make_renderer(impl->window, options.headless);
    if (!impl->renderer) {
        log_sdl("cannot create renderer");
        return nullptr;
    }
    const Uint32 white_pixel = 0xFFFFFFFF;
    impl->white.reset(SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    if (!impl->white || SDL_UpdateTexture(impl->white.get(), nullptr, &white_pixel, 4) != 0) {
        log_sdl("cannot create a texture");
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

SDL_Window* sdl_window(Renderer& renderer) { return renderer.impl().window; }
SDL_Renderer* sdl_renderer(Renderer& renderer) { return renderer.impl().renderer; }

Size Renderer::window_size() const {
    // Not SDL_GetRendererOutputSize: that gives the size of the current target texture.
    Size s;
    SDL_GetWindowSizeInPixels(impl_->window, &s.w, &s.h);
    return s;
}

void Renderer::set_window_size(int w, int h) { SDL_SetWindowSize(impl_->window, w, h); }

void Renderer::resize_surface(int w, int h) {
    if (w < 1 || h < 1) return;
    if (impl_->surface && impl_->surface_px.w == w && impl_->surface_px.h == h) return;
    if (!impl_->drawing_on_window) impl_->set_target(nullptr, {});
    impl_->surface.reset(SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!impl_->surface) {
        log_sdl("cannot create the application surface");
        impl_->surface_px = {};
        return;
    }
    SDL_SetTextureScaleMode(impl_->surface.get(), SDL_ScaleModeNearest);
    impl_->surface_px = {w, h};
}

bool Renderer::surface_exists() const { return impl_->surface != nullptr; }
Size Renderer::surface_size() const { return impl_->surface_px; }

void Renderer::set_view(float x, float y, float w, float h) {
    impl_->view_x = x;
    impl_->view_y = y;
    impl_->view_w = w;
    impl_->view_h = h;
}

void Renderer::begin_frame() {
    auto& d = *impl_;
    const Size target = d.surface ? d.surface_px : window_size();
    const bool whole = d.view_w <= 0 || d.view_h <= 0;
    const Transform t = whole ? Transform{}
                              : view_transform(d.view_x, d.view_y, d.view_w, d.view_h, target.w, target.h);
    d.set_target(d.surface.get(), t);
}

void Renderer::clear(int bgr, float alpha) {
    const SDL_Color c = to_color(bgr, alpha);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl_->renderer);
}

void Renderer::present() {
    auto& d = *impl_;
    if (!d.auto_present) return;
    if (d.surface) {
        begin_window_drawing();
        clear(0);
        const Size win = window_size();
        const int dx = (win.w - d.surface_px.w) / 2;
        const int dy = (win.h - d.surface_px.h) / 2;
        // Copied, not blended: rooms clear the surface opaque, and a copy is far cheaper in software.
        draw_surface(static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(d.surface_px.w),
                     static_cast<float>(d.surface_px.h), 1, false);
    }
    flip();
}

void Renderer::set_auto_present(bool on) { impl_->auto_present = on; }
bool Renderer::auto_present() const { return impl_->auto_present; }

void Renderer::begin_window_drawing() { impl_->set_target(nullptr, {}); }

void Renderer::draw_surface(float x, float y, float w, float h, float alpha, bool blend_on) {
    auto& d = *impl_;
    // The surface cannot be drawn into itself.
    if (!d.surface || !d.drawing_on_window) return;
    const auto corners = rect_corners(x, y, x + w, y + h);
    d.quad(d.surface.get(), corners, 0, 0, 1, 1, to_color(16777215, alpha),
           blend_on ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void Renderer::flip() {
    impl_->set_target(nullptr, {});
    SDL_RenderPresent(impl_->renderer);
}

int Renderer::capture_surface() {
    auto& d = *impl_;
    if (!d.surface) return -1;
    Image image = d.read_pixels(d.surface.get(), d.surface_px.w, d.surface_px.h);
    // The capture stands for the picture the player saw, which is opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    const int id = create_from_image(image, 1);
    if (id >= 0) set_sprite_origin(id, image.width / 2.0f, image.height / 2.0f);
    return id;
}

Image Renderer::read_surface_pixels() {
    auto& d = *impl_;
    if (!d.surface) return {};
    return d.read_pixels(d.surface.get(), d.surface_px.w, d.surface_px.h);
}

Image Renderer::read_window_pixels() {
    const Size win = window_size();
    return impl_->read_pixels(nullptr, win.w, win.h);
}

Image Renderer::Impl::read_pixels(SDL_Texture* target, int w, int h) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    // An explicit rectangle: SDL clips it, so the buffer can never overflow.
    const SDL_Rect rect{0, 0, w, h};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        log_sdl("cannot read pixels");
        image = {};
    }
    SDL_SetRenderTarget(renderer, previous);
    return image;
}

void Renderer::Impl::set_target(SDL_Texture* target, const Transform& t) {
    SDL_SetRenderTarget(renderer, target);
    drawing_on_window = target == nullptr;
    transform = t;
}

}  // namespace eng::gfx
