// The sprite table: textures made from PNG files and images, with origins and collision masks.
#include <cmath>

#include "engine/core/log.h"
#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/renderer_impl.h"

namespace eng::gfx {

const Sprite* Renderer::Impl::sprite(int id) const {
    if (id < 0 || id >= static_cast<int>(sprites.size()) || !sprites[id]) return nullptr;
    return &*sprites[id];
}

Sprite* Renderer::Impl::sprite(int id) { return const_cast<Sprite*>(static_cast<const Impl*>(this)->sprite(id)); }

int Renderer::load_png(const std::string& path, int frames) {
    std::string error;
    const std::optional<Image> image = read_png(path, &error);
    if (!image) {
        log::line("gfx: cannot load PNG " + path + ": " + error);
        return -1;
    }
    const int id = create_from_image(*image, frames);
    if (id < 0) log::line("gfx: cannot make a sprite of " + path);
    return id;
}

int Renderer::create_from_image(const Image& image, int frames) {
    if (image.empty() || frames < 1 || image.width < frames ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        return -1;
    }
    // Textures share the surface's pixel format (ARGB8888), so that copies need no conversion.
    const int pitch = image.width * 4;
    std::vector<std::uint8_t> pixels(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                      SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
    Sprite s;
    if (!impl_->make_texture(s.texture, image.width, image.height, pixels.data(), false)) {
        log::line(std::string("gfx: cannot create a texture: ") + SDL_GetError());
        return -1;
    }
    s.texture_w = image.width;
    s.mask = compute_mask(image, frames);
    impl_->sprites.emplace_back(std::move(s));
    return static_cast<int>(impl_->sprites.size()) - 1;
}

void Renderer::free_sprite(int id) {
    if (!impl_->sprite(id)) return;
    impl_->flush();  // queued triangles may still read its pixels
    impl_->sprites[id].reset();
}

bool Renderer::sprite_exists(int id) const { return impl_->sprite(id) != nullptr; }

int Renderer::live_texture_count() const {
    int n = 0;
    for (const auto& s : impl_->sprites) n += s.has_value();
    return n;
}

int Renderer::sprite_width(int id) const {
    const Sprite* s = impl_->sprite(id);
    return s ? s->mask.frame_w : 0;
}

int Renderer::sprite_height(int id) const {
    const Sprite* s = impl_->sprite(id);
    return s ? s->mask.frame_h : 0;
}

int Renderer::sprite_frames(int id) const {
    const Sprite* s = impl_->sprite(id);
    return s ? s->mask.frames : 0;
}

void Renderer::set_sprite_origin(int id, float x, float y) {
    if (Sprite* s = impl_->sprite(id)) {
        s->origin_x = x;
        s->origin_y = y;
    }
}

float Renderer::sprite_origin_x(int id) const {
    const Sprite* s = impl_->sprite(id);
    return s ? s->origin_x : 0;
}

float Renderer::sprite_origin_y(int id) const {
    const Sprite* s = impl_->sprite(id);
    return s ? s->origin_y : 0;
}

BBox Renderer::sprite_bbox(int id) const {
    const Sprite* s = impl_->sprite(id);
    return s ? s->mask.bbox : BBox{};
}

void Renderer::enable_precise_mask(int id) {
    if (Sprite* s = impl_->sprite(id)) s->precise = true;
}

bool Renderer::precise_mask(int id) const {
    const Sprite* s = impl_->sprite(id);
    return s && s->precise;
}

bool Renderer::pixel_opaque(int id, int frame, int px, int py) const {
    const Sprite* s = impl_->sprite(id);
    return s && s->mask.hit(s->mask.wrap_frame(frame), px, py);
}

bool Renderer::point_in_sprite(int id, int frame, float lx, float ly) const {
    const Sprite* s = impl_->sprite(id);
    if (!s) return false;
    const int px = static_cast<int>(std::floor(lx + s->origin_x));
    const int py = static_cast<int>(std::floor(ly + s->origin_y));
    if (s->precise) return pixel_opaque(id, frame, px, py);
    const BBox& b = s->mask.bbox;
    return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
}

}  // namespace eng::gfx
