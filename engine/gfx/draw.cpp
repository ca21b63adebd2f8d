// Drawing into the current target: every shape becomes triangles, so that
// rotation, flips and the view's fractional scale are exact on every renderer.
#include <algorithm>
#include <cmath>

#include "engine/gfx/renderer.h"
#include "engine/gfx/renderer_impl.h"

namespace eng::gfx {
namespace {

Uint8 to_byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_BlendMode sdl_blend(Blend blend) {
    switch (blend) {
        case Blend::additive: return SDL_BLENDMODE_ADD;
        case Blend::multiply: return SDL_BLENDMODE_MUL;
        case Blend::screen:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case Blend::normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

SDL_Color to_color(int bgr, float alpha) {
    return SDL_Color{static_cast<Uint8>(bgr & 0xFF), static_cast<Uint8>((bgr >> 8) & 0xFF),
                     static_cast<Uint8>((bgr >> 16) & 0xFF), to_byte(alpha)};
}

void Renderer::Impl::submit(SDL_Texture* texture, const SDL_Vertex* v, int n, const int* idx, int m,
                            SDL_BlendMode mode) {
    // Plain colour is the white pixel over the whole uv range: the software renderer blends
    // degenerate uv rectangles even with blending off.
    if (!texture) texture = white.get();
    // The software renderer has no custom blend modes: screen falls back to additive there.
    if (SDL_SetTextureBlendMode(texture, mode) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(renderer, texture, v, n, idx, m);
}

void Renderer::Impl::quad(SDL_Texture* texture, const std::array<Point, 4>& corners, float u0, float v0, float u1,
                          float v1, SDL_Color color, SDL_BlendMode mode) {
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Point p = transform.apply(corners[i]);
        v[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, color, uv[i]};
    }
    submit(texture, v, 4, kQuadIndices, 6, mode);
}

void Renderer::Impl::frame_quad(const Sprite& s, int frame, const std::array<Point, 4>& corners, SDL_Color color) {
    const float fw = static_cast<float>(s.mask.frame_w);
    const float tw = static_cast<float>(s.texture_w);
    const int f = s.mask.wrap_frame(frame);
    // An opaque frame drawn opaque looks the same copied, and copying is much faster in software.
    const bool copy = s.mask.all_opaque && color.a == 255;
    quad(s.texture.get(), corners, f * fw / tw, 0, (f + 1) * fw / tw, 1, color,
         copy ? SDL_BLENDMODE_NONE : shape_blend());
}

SDL_BlendMode Renderer::Impl::shape_blend() const { return blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE; }

void Renderer::draw_sprite(int id, int frame, const SpriteDraw& how) {
    const Sprite* s = impl_->sprite(id);
    if (!s) return;
    const auto corners = sprite_corners(static_cast<float>(s->mask.frame_w), static_cast<float>(s->mask.frame_h),
                                        s->origin_x, s->origin_y, how);
    impl_->frame_quad(*s, frame, corners, to_color(how.bgr, how.alpha));
}

void Renderer::draw_sprite_stretched(int id, int frame, float x, float y, float w, float h, int bgr, float alpha) {
    const Sprite* s = impl_->sprite(id);
    if (!s) return;
    const auto corners = rect_corners(x, y, x + w, y + h);
    impl_->frame_quad(*s, frame, corners, to_color(bgr, alpha));
}

void Renderer::fill_rect(float x1, float y1, float x2, float y2, int bgr, float alpha) {
    impl_->quad(nullptr, rect_corners(x1, y1, x2, y2), 0, 0, 1, 1, to_color(bgr, alpha), impl_->shape_blend());
}

void Renderer::draw_line(float x1, float y1, float x2, float y2, float width, int bgr, float alpha) {
    impl_->quad(nullptr, line_corners({x1, y1}, {x2, y2}, width), 0, 0, 1, 1, to_color(bgr, alpha), impl_->shape_blend());
}

void Renderer::set_blend(bool on) { impl_->blend = on; }
bool Renderer::blend() const { return impl_->blend; }

void Renderer::draw_geometry(int texture, const float* vertices, int vertex_count, const int* indices,
                             int index_count, Blend blend) {
    const Sprite* s = impl_->sprite(texture);
    if ((texture != -1 && !s) || vertex_count <= 0 || index_count <= 0) return;
    auto& out = impl_->scratch;
    out.resize(static_cast<size_t>(vertex_count));
    for (int i = 0; i < vertex_count; ++i) {
        const float* r = vertices + static_cast<size_t>(i) * 8;
        const Point p = impl_->transform.apply({r[0], r[1]});
        out[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, SDL_Color{to_byte(r[4]), to_byte(r[5]), to_byte(r[6]), to_byte(r[7])},
                            SDL_FPoint{r[2], r[3]}};
    }
    impl_->submit(s ? s->texture.get() : nullptr, out.data(), vertex_count, indices, index_count, sdl_blend(blend));
}

}  // namespace eng::gfx
