// Drawing into the current target: every shape becomes triangles, so that
// rotation, flips and the view's fractional scale are exact on every renderer.
#include <algorithm>
#include <cmath>

#include "engine/gfx/renderer.h"
#include "engine/gfx/renderer_impl.h"

namespace eng::gfx {
namespace {

// 0..1 to 0..255, rounded half up as lround would, without its call; not a number gives 0.
std::uint32_t to_byte(float v) {
    // The clamp keeps the cast in range: 1 becomes 255.5 and truncates to 255, and 0.5 gives 128.
    const float c = v > 0 ? std::min(v, 1.0f) : 0.0f;
    return static_cast<std::uint32_t>(c * 255.0f + 0.5f);
}

SDL_BlendMode sdl_blend(RasterBlend blend) {
    switch (blend) {
        case RasterBlend::copy: return SDL_BLENDMODE_NONE;
        case RasterBlend::add: return SDL_BLENDMODE_ADD;
        case RasterBlend::multiply: return SDL_BLENDMODE_MUL;
        case RasterBlend::screen:
            // Colour becomes source + target * (1 - source), which brightens without passing full
            // white; alpha accumulates as in ordinary blending.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case RasterBlend::blend: break;
    }
    return SDL_BLENDMODE_BLEND;
}

RasterBlend raster_blend(Blend blend) {
    switch (blend) {
        case Blend::additive: return RasterBlend::add;
        case Blend::multiply: return RasterBlend::multiply;
        case Blend::screen: return RasterBlend::screen;
        case Blend::normal: break;
    }
    return RasterBlend::blend;
}

SDL_Color sdl_color(std::uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
}

constexpr int quad_indices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

void Renderer::Impl::hash_drawing(const void* bytes, std::size_t n) {
    // FNV-1a, 64 bits.
    const auto* b = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) frame_hash = (frame_hash ^ b[i]) * 0x100000001B3ull;
}

// Red sits in the low byte of the incoming colour and moves to bits 16 to 23: 0x0000FF at alpha 1
// becomes 0xFFFF0000.
std::uint32_t to_argb(int bgr, float alpha) {
    const auto b = static_cast<std::uint32_t>(bgr);
    return (to_byte(alpha) << 24) | ((b & 0xFF) << 16) | (b & 0xFF00) | ((b >> 16) & 0xFF);
}

bool Renderer::Impl::submit(const Texture* texture, const RasterVertex* v, int n, const int* idx, int m,
                            RasterBlend mode) {
    if (!drawing) return false;
    // Plain colour is the white pixel over the whole uv range: SDL's software renderer blends
    // degenerate uv rectangles even with blending off.
    if (!texture) texture = &white;
    if (soft) {
        const Size target = target_size();
        return soft->draw(texture->pixels, v, n, idx, m, mode, target.w, target.h);
    }
    hash_drawing(&texture->pixels.version, sizeof texture->pixels.version);
    hash_drawing(&mode, sizeof mode);
    hash_drawing(v, sizeof(RasterVertex) * static_cast<std::size_t>(n));
    hash_drawing(idx, sizeof(int) * static_cast<std::size_t>(m));
    scratch.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) scratch[i] = SDL_Vertex{{v[i].x, v[i].y}, sdl_color(v[i].argb), {v[i].u, v[i].v}};
    // A renderer without custom blend modes draws screen as additive.
    if (SDL_SetTextureBlendMode(texture->sdl.get(), sdl_blend(mode)) != 0) {
        SDL_SetTextureBlendMode(texture->sdl.get(), SDL_BLENDMODE_ADD);
    }
    SDL_RenderGeometry(renderer, texture->sdl.get(), scratch.data(), n, idx, m);
    return false;
}

void Renderer::Impl::submit_sprite(int id, Sprite& s, const RasterVertex* v, int n, const int* idx, int m,
                                   RasterBlend mode) {
    // An accelerated renderer needs the texture now.
    if (s.png && !soft) decoded(id);
    // The flag keeps a sprite drawn many times before its decoding from entering the queue more
    // than once.
    if (submit(&s.texture, v, n, idx, m, mode) && !s.decode_queued) {
        s.decode_queued = true;
        decode_queue.push_back(id);
    }
}

// Pairs each corner with its texture coordinate by position, top-left first and then clockwise in
// the texture. The current transform is applied here, so callers pass corners in untransformed
// units and must not apply it themselves.
std::array<RasterVertex, 4> Renderer::Impl::quad_vertices(const std::array<Point, 4>& corners, float u0, float v0,
                                                          float u1, float v1, std::uint32_t argb) const {
    const Point uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    std::array<RasterVertex, 4> v;
    for (int i = 0; i < 4; ++i) {
        const Point p = transform.apply(corners[i]);
        v[i] = RasterVertex{p.x, p.y, uv[i].x, uv[i].y, argb};
    }
    return v;
}

void Renderer::Impl::quad(const Texture* texture, const std::array<Point, 4>& corners, float u0, float v0, float u1,
                          float v1, std::uint32_t argb, RasterBlend mode) {
    const auto v = quad_vertices(corners, u0, v0, u1, v1, argb);
    submit(texture, v.data(), 4, quad_indices, 6, mode);
}

void Renderer::Impl::frame_quad(int id, int frame, const std::array<Point, 4>& corners, std::uint32_t argb) {
    Sprite& s = *sprite(id);
    const float fw = static_cast<float>(s.mask.frame_w);
    const float tw = static_cast<float>(s.texture_w);
    const int f = s.mask.wrap_frame(frame);
    // An opaque frame drawn opaque looks the same copied, and copying is cheaper
    // (not known yet of a picture still to decode, which is then blended).
    const bool copy = s.mask.all_opaque && (argb >> 24) == 255;
    const auto v = quad_vertices(corners, f * fw / tw, 0, (f + 1) * fw / tw, 1, argb);
    submit_sprite(id, s, v.data(), 4, quad_indices, 6, copy ? RasterBlend::copy : shape_blend());
}

// With blending switched off, sprites, rectangles and lines overwrite the target, alpha included.
// draw_geometry brings its own mode and ignores the switch.
RasterBlend Renderer::Impl::shape_blend() const { return blend ? RasterBlend::blend : RasterBlend::copy; }

void Renderer::draw_sprite(int id, int frame, const SpriteDraw& how) {
    const Sprite* s = impl_->sprite(id);
    // An unknown id draws nothing.
    if (!s) return;
    const auto corners = sprite_corners(static_cast<float>(s->mask.frame_w), static_cast<float>(s->mask.frame_h),
                                        s->origin_x, s->origin_y, how);
    impl_->frame_quad(id, frame, corners, to_argb(how.bgr, how.alpha));
}

// The origin, rotation and scale of a sprite play no part here: (x, y) is the corner where the
// frame's top-left goes, and a negative width or height mirrors the frame.
void Renderer::draw_sprite_stretched(int id, int frame, float x, float y, float w, float h, int bgr, float alpha) {
    const Sprite* s = impl_->sprite(id);
    if (!s) return;
    const auto corners = rect_corners(x, y, x + w, y + h);
    impl_->frame_quad(id, frame, corners, to_argb(bgr, alpha));
}

void Renderer::fill_rect(float x1, float y1, float x2, float y2, int bgr, float alpha) {
    impl_->quad(nullptr, rect_corners(x1, y1, x2, y2), 0, 0, 1, 1, to_argb(bgr, alpha), impl_->shape_blend());
}

void Renderer::draw_line(float x1, float y1, float x2, float y2, float width, int bgr, float alpha) {
    // A line of zero length yields four equal corners, so its triangles have no area.
    impl_->quad(nullptr, line_corners({x1, y1}, {x2, y2}, width), 0, 0, 1, 1, to_argb(bgr, alpha),
                impl_->shape_blend());
}

void Renderer::set_blend(bool on) { impl_->blend = on; }
bool Renderer::blend() const { return impl_->blend; }

// Draws caller-supplied triangles, with positions going through the current transform. Texture
// coordinates are passed on unchanged and therefore span the sprite's whole strip, not one frame.
void Renderer::draw_geometry(int texture, const float* vertices, int vertex_count, const int* indices, int index_count,
                             Blend blend) {
    Sprite* s = impl_->sprite(texture);
    // -1 asks for plain vertex colours; any other id must name a sprite, or the call is dropped
    // along with empty batches.
    if ((texture != -1 && !s) || vertex_count <= 0 || index_count <= 0) return;
    // This has to be a different buffer from the one submit fills for SDL, because submit reads
    // these vertices while writing that one.
    auto& out = impl_->raster_scratch;
    out.resize(static_cast<size_t>(vertex_count));
    for (int i = 0; i < vertex_count; ++i) {
        // Eight floats per vertex: x, y, u, v, red, green, blue, alpha. The index is widened first
        // so that the product is not computed in int.
        const float* r = vertices + static_cast<size_t>(i) * 8;
        const Point p = impl_->transform.apply({r[0], r[1]});
        out[i] = RasterVertex{p.x, p.y, r[2], r[3],
                              (to_byte(r[7]) << 24) | (to_byte(r[4]) << 16) | (to_byte(r[5]) << 8) | to_byte(r[6])};
    }
    if (s)
        impl_->submit_sprite(texture, *s, out.data(), vertex_count, indices, index_count, raster_blend(blend));
    else
        impl_->submit(nullptr, out.data(), vertex_count, indices, index_count, raster_blend(blend));
}

}  // namespace eng::gfx
