// The sprite table: textures made from PNG files and images, with origins and collision masks.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/renderer_impl.h"

namespace eng::gfx {

const Sprite* Renderer::Impl::sprite(int id) const {
    const auto it = sprites.find(id);
    return it == sprites.end() ? nullptr : &it->second;
}

Sprite* Renderer::Impl::sprite(int id) { return const_cast<Sprite*>(static_cast<const Impl*>(this)->sprite(id)); }

namespace {

// Straight RGBA bytes, in place, to 0xAARRGGBB words: the surface's format, so that copies need no conversion.
void rgba_to_argb(std::uint32_t* pixels, std::size_t n) {
    auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels);
    for (std::size_t i = 0; i < n; ++i, bytes += 4) {
        // The four bytes of a word are all read before it is overwritten, which makes the
        // conversion in place work. Bytes 10 20 30 FF (hex) become 0xFF102030.
        pixels[i] =
            std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[0]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[2];
    }
}

}  // namespace

Decoded decode(const Sprite& s) {
    Decoded d;
    d.pixels.w = s.png->width;
    d.pixels.h = s.png->height;
    const std::size_t n = static_cast<std::size_t>(d.pixels.w) * d.pixels.h;
    d.pixels.pixels.resize(n);
    auto* rgba = reinterpret_cast<std::uint8_t*>(d.pixels.pixels.data());
    d.ok = decode_png(*s.png, rgba, &d.error);
    if (!d.ok) std::fill(d.pixels.pixels.begin(), d.pixels.pixels.end(), 0u);
    if (d.ok && s.premultiplied) straighten_alpha(rgba, n);
    rgba_to_argb(d.pixels.pixels.data(), n);
    find_alpha_tiles(d.pixels);
    d.mask = s.mask;
    compute_mask(d.pixels.pixels.data(), d.mask);
    return d;
}

int Renderer::load_png(const std::string& path, int frames, bool premultiplied) {
    std::string error;
    std::optional<PngFile> file = read_png_file(path, &error);
    if (file && (frames < 1 || file->width < frames)) error = "fewer columns than frames";
    if (!file || !error.empty()) {
        log::line("gfx: cannot load PNG " + path + ": " + error);
        return -1;
    }
    Sprite s;
    s.texture_w = file->width;
    s.mask = mask_layout(file->width, file->height, frames);
    // No pixels yet: our rasteriser waits with triangles of it until they are decoded.
    s.texture.pixels.w = file->width;
    s.texture.pixels.h = file->height;
    s.texture.pixels.version = new_picture_version();
    s.png = std::move(file);
    s.path = path;
    s.premultiplied = premultiplied;
    return impl_->add_sprite(std::move(s));
}

int Renderer::create_from_image(const Image& image, int frames) {
    if (image.empty() || frames < 1 || image.width < frames ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        return -1;
    }
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(image.width) * image.height);
    std::memcpy(argb.data(), image.rgba.data(), image.rgba.size());
    rgba_to_argb(argb.data(), argb.size());
    Sprite s;
    s.mask = mask_layout(image.width, image.height, frames);
    compute_mask(argb.data(), s.mask);
    if (!impl_->make_texture(s.texture, image.width, image.height, std::move(argb), false)) {
        log::line(std::string("gfx: cannot create a texture: ") + SDL_GetError());
        return -1;
    }
    if (impl_->soft) find_alpha_tiles(s.texture.pixels);
    s.texture_w = image.width;
    return impl_->add_sprite(std::move(s));
}

// Decodes on first need, on the calling thread. install clears png, so later calls return the
// sprite as it is.
Sprite* Renderer::Impl::decoded(int id) {
    Sprite* s = sprite(id);
    if (s && s->png) install(*s, decode(*s));
    return s;
}

void Renderer::Impl::decode_queued() {
    std::vector<Sprite*> todo;
    for (const int id : decode_queue) {
        Sprite* s = sprite(id);
        // A queued sprite may have been freed or decoded by decoded() since, and is then passed
        // over.
        if (s && s->png) todo.push_back(s);
    }
    decode_queue.clear();
    if (todo.empty()) return;
    // The largest first, so that no thread is left with a large one at the end.
    std::sort(todo.begin(), todo.end(), [](const Sprite* a, const Sprite* b) {
        return a->png->width * a->png->height > b->png->width * b->png->height;
    });
    std::vector<Decoded> out(todo.size());
    // Each part writes only its own element of out, so no lock is needed. The installs wait until
    // run() has returned and happen one by one on this thread.
    workers->run(static_cast<int>(todo.size()), [&](int i) { out[i] = decode(*todo[i]); });
    for (std::size_t i = 0; i < todo.size(); ++i) install(*todo[i], std::move(out[i]));
}

// Makes a decoded result the sprite's own. The file is dropped even when decoding failed, so the
// error is logged once and the sprite stays transparent instead of being tried again.
void Renderer::Impl::install(Sprite& s, Decoded&& d) {
    if (!d.ok) log::line("gfx: cannot decode PNG " + s.path + ": " + d.error);
    s.png.reset();
    s.decode_queued = false;
    s.mask = std::move(d.mask);
    if (soft) {
        // The same version: triangles that waited for these pixels were queued with it.
        d.pixels.version = s.texture.pixels.version;
        s.texture.pixels = std::move(d.pixels);
    } else if (!make_texture(s.texture, d.pixels.w, d.pixels.h, std::move(d.pixels.pixels), false)) {
        log::line(std::string("gfx: cannot create a texture: ") + SDL_GetError());
    }
}

void Renderer::free_sprite(int id) {
    if (!impl_->sprite(id)) return;
    impl_->flush();  // queued triangles may still read its pixels
    if (id == impl_->window_capture) impl_->window_capture = -1;
    impl_->sprites.erase(id);
}

bool Renderer::sprite_exists(int id) const { return impl_->sprite(id) != nullptr; }

int Renderer::live_texture_count() const { return static_cast<int>(impl_->sprites.size()); }

// The sizes are known from loading on, so asking for them does not decode the file.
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
    // The box depends on the pixels, so the first question about it may decode the file.
    const Sprite* s = impl_->decoded(id);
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
    const Sprite* s = impl_->decoded(id);
    // The frame is wrapped before hit() checks its range: of 4 frames, -1 becomes 3 and 5 becomes
    // 1. px and py are not wrapped, and outside the frame the answer is false.
    return s && s->mask.hit(s->mask.wrap_frame(frame), px, py);
}

bool Renderer::point_in_sprite(int id, int frame, float lx, float ly) const {
    const Sprite* s = impl_->decoded(id);
    if (!s) return false;
    // Rounds down, not towards zero: -0.5 must become -1, outside the sprite, where a plain cast
    // would give column 0.
    const int px = static_cast<int>(std::floor(lx + s->origin_x));
    const int py = static_cast<int>(std::floor(ly + s->origin_y));
    if (s->precise) return pixel_opaque(id, frame, px, py);
    const BBox& b = s->mask.bbox;
    // The box spans all frames and its edges are inclusive, so frame plays no part here.
    return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
}

}  // namespace eng::gfx
