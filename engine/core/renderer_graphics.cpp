#include "engine/core/renderer_graphics.h"

#include <cmath>
#include <numbers>

#include "engine/gfx/png.h"

namespace eng {
namespace {

gfx::Blend blend_of(skel::BlendMode mode) {
    switch (mode) {
        case skel::BlendMode::additive: return gfx::Blend::additive;
        case skel::BlendMode::multiply: return gfx::Blend::multiply;
        case skel::BlendMode::screen: return gfx::Blend::screen;
        case skel::BlendMode::normal: break;
    }
    return gfx::Blend::normal;
}

}  // namespace

void RendererGraphics::begin_frame(const View& view, std::optional<int> background) {
    const int w = static_cast<int>(std::lround(view.port_width));
    const int h = static_cast<int>(std::lround(view.port_height));
    const gfx::Size now = r_.surface_size();
    // Resizes only on a real change, and a port that rounds to zero or less keeps the present
    // surface.
    if (w > 0 && h > 0 && (now.w != w || now.h != h)) r_.resize_surface(w, h);
    r_.set_view(static_cast<float>(view.x), static_cast<float>(view.y), static_cast<float>(view.width),
                static_cast<float>(view.height));
    r_.begin_frame();
    // Without a background nothing is cleared, which is what lets the previous picture stay.
    if (background) r_.clear(*background, 1);
}

void RendererGraphics::fill_rect(double x1, double y1, double x2, double y2, int colour, double alpha) {
    r_.fill_rect(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), colour,
                 static_cast<float>(alpha));
}

void RendererGraphics::end_room_drawing() {
    // The window is drawn by hand (not Renderer::present) so that post-drawing
    // lands on the window before it is shown.
    r_.begin_window_drawing();
    r_.clear(0, 1);
    if (!r_.auto_present()) return;
    window_draw_surface(1, false);
}

void RendererGraphics::window_draw_stretched(int sprite, double x, double y, double w, double h, double alpha,
                                             bool blend) {
    const bool was = r_.blend();
    r_.set_blend(blend);
    r_.draw_sprite_stretched(sprite, 0, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                             static_cast<float>(h), 16777215, static_cast<float>(alpha));
    r_.set_blend(was);
}

void RendererGraphics::window_draw_surface(double alpha, bool blend) {
    const PicturePlacement at = r_.surface_placement();
    r_.draw_surface(static_cast<float>(at.left), static_cast<float>(at.top), static_cast<float>(at.width),
                    static_cast<float>(at.height), static_cast<float>(alpha), blend);
}

void RendererGraphics::draw_sprite(const SpriteDraw& d) {
    gfx::SpriteDraw how;
    how.x = static_cast<float>(d.x);
    how.y = static_cast<float>(d.y);
    how.xscale = static_cast<float>(d.xscale);
    how.yscale = static_cast<float>(d.yscale);
    how.angle = static_cast<float>(d.angle);
    how.bgr = d.colour;
    how.alpha = static_cast<float>(d.alpha);
    // The frame may be fractional as an animation advances; 2.7 shows frame 2.
    r_.draw_sprite(d.sprite, static_cast<int>(std::floor(d.frame)), how);
}

void RendererGraphics::draw_sprite_part(int sprite, double left, double top, double width, double height, double x,
                                        double y, double xscale, double yscale, int colour, double alpha) {
    if (!r_.sprite_exists(sprite) || width <= 0 || height <= 0) return;
    // The whole texture is the strip of every frame; the part lies in the first.
    const double tw = double(r_.sprite_width(sprite)) * r_.sprite_frames(sprite), th = r_.sprite_height(sprite);
    // With 4 frames 32 pixels wide the strip is 128 wide, so a part at left 8 and width 16 runs
    // from u 0.0625 to 0.1875. Dividing by the width of one frame would stretch the part over its
    // neighbours.
    const float u0 = float(left / tw), v0 = float(top / th), u1 = float((left + width) / tw),
                v1 = float((top + height) / th);
    const float x0 = float(x), y0 = float(y), x1 = float(x + width * xscale), y1 = float(y + height * yscale);
    // Red is the lowest byte and blue the third: 0x0000FF gives r = 1, g = 0, b = 0.
    const float r = float(colour & 0xFF) / 255.f, g = float((colour >> 8) & 0xFF) / 255.f,
                b = float((colour >> 16) & 0xFF) / 255.f, a = float(alpha);
    const float vertices[] = {x0, y0, u0, v0, r, g, b, a, x1, y0, u1, v0, r, g, b, a,
                              x1, y1, u1, v1, r, g, b, a, x0, y1, u0, v1, r, g, b, a};
    // Corners run top left, top right, bottom right, bottom left; the two triangles share the
    // diagonal from 0 to 2.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    r_.draw_geometry(sprite, vertices, 4, indices, 6, gfx::Blend::normal);
}

SpriteSize RendererGraphics::sprite_size(int sprite) const {
    if (!r_.sprite_exists(sprite)) return {};
    return {r_.sprite_width(sprite), r_.sprite_height(sprite), r_.sprite_origin_x(sprite), r_.sprite_origin_y(sprite)};
}

void RendererGraphics::set_sprite_origin(int sprite, double x, double y) {
    if (r_.sprite_exists(sprite)) r_.set_sprite_origin(sprite, static_cast<float>(x), static_cast<float>(y));
}

std::optional<CollisionBox> RendererGraphics::opaque_box(int sprite) const {
    if (!r_.sprite_exists(sprite)) return std::nullopt;
    const gfx::BBox b = r_.sprite_bbox(sprite);
    // The renderer's right and bottom name the last opaque pixel, while the box ends at its far
    // edge: pixels 2 to 5 become 2.0 to 6.0, a width of 4.
    return CollisionBox{static_cast<double>(b.left), static_cast<double>(b.top), b.right + 1.0, b.bottom + 1.0};
}

bool RendererGraphics::opaque_pixel(int sprite, int frame, double px, double py) const {
    // Rounds down and not toward zero, so -0.5 becomes pixel -1, outside the picture, and not
    // pixel 0.
    return r_.pixel_opaque(sprite, frame, static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)));
}

int RendererGraphics::sprite_frames(int sprite) const {
    // Zero for a missing sprite; Runtime::animate_sprites() relies on it to skip such an instance
    // before dividing by the frame count.
    return r_.sprite_exists(sprite) ? r_.sprite_frames(sprite) : 0;
}

int RendererGraphics::load_inverted_image(const std::string& path, bool premultiplied) {
    std::optional<Image> image = gfx::read_png(path);
    if (!image) return -1;
    if (premultiplied) straighten_alpha(image->rgba.data(), image->rgba.size() / 4);
    for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4) {
        for (std::size_t k = 0; k < 3; ++k) image->rgba[i + k] = static_cast<std::uint8_t>(255 - image->rgba[i + k]);
    }
    return r_.create_from_image(*image, 1);
}

void RendererGraphics::draw_skeleton(int sprite, const skel::Skeleton& pose, const SpriteDraw& how) {
    // Refills a list kept between calls; count, not the size of batches, says how many entries
    // belong to this pose.
    pose.draw_list(draw_list_);
    const std::vector<int>& pages = skeleton_pages(sprite);
    const std::vector<int>& dark_pages = skeleton_dark_pages(sprite);
    // Scale, then rotate counterclockwise on a y-down screen, then move.
    const double rad = how.angle * std::numbers::pi / 180;
    const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    const float xs = static_cast<float>(how.xscale), ys = static_cast<float>(how.yscale);
    const float px = static_cast<float>(how.x), py = static_cast<float>(how.y);
    const float tint[3] = {static_cast<float>(how.colour & 0xFF) / 255.f,
                           static_cast<float>((how.colour >> 8) & 0xFF) / 255.f,
                           static_cast<float>((how.colour >> 16) & 0xFF) / 255.f};
    const float alpha = static_cast<float>(how.alpha);
    // Gives -1 for a page outside the list, which draw_dark_tint() takes as having no dark page.
    const auto page_of = [](const std::vector<int>& list, int page) {
        return page >= 0 && static_cast<std::size_t>(page) < list.size() ? list[static_cast<std::size_t>(page)] : -1;
    };
    for (std::size_t b = 0; b < draw_list_.count; ++b) {
        const skel::DrawBatch& batch = draw_list_.batches[b];
        // The batch is read-only here, so the placing and tinting are done on a copy.
        vertices_.assign(batch.vertices.begin(), batch.vertices.end());
        for (std::size_t v = 0; v + 8 <= vertices_.size(); v += 8) {
            const float lx = vertices_[v] * xs, ly = vertices_[v + 1] * ys;
            // At 90 degrees c is 0 and s is 1, so a point 10 to the right of the origin moves to
            // 10 above it: py - 10.
            vertices_[v] = px + lx * c + ly * s;
            vertices_[v + 1] = py - lx * s + ly * c;
            vertices_[v + 4] *= tint[0];
            vertices_[v + 5] *= tint[1];
            vertices_[v + 6] *= tint[2];
            vertices_[v + 7] *= alpha;
        }
        const int vertex_count = static_cast<int>(vertices_.size() / 8);
        const int index_count = static_cast<int>(batch.indices.size());
        r_.draw_geometry(page_of(pages, batch.page), vertices_.data(), vertex_count, batch.indices.data(), index_count,
                         blend_of(batch.blend));
        // Must follow at once, before the next batch overwrites vertices_, because it reuses the
        // placed positions and the multiplied alpha.
        draw_dark_tint(batch, page_of(dark_pages, batch.page));
    }
}

// Tint black is colour = picture * light + (1 - picture) * dark. The first pass
// drew picture * light; this one adds (1 - picture) * dark through the page with
// its colours turned over, at the same coverage. Multiply and screen slots keep
// the first pass only.
void RendererGraphics::draw_dark_tint(const skel::DrawBatch& batch, int dark_page) {
    const bool adds = batch.blend == skel::BlendMode::normal || batch.blend == skel::BlendMode::additive;
    if (!batch.two_colour || dark_page < 0 || !adds) return;
    // Vertices advance by eight floats and dark colours by three, so vertex 2 starts at 16 and its
    // dark colour at 6. Only the colour is replaced; position, texture coordinates and alpha stay
    // from the first pass.
    for (std::size_t v = 0, d = 0; v + 8 <= vertices_.size() && d + 3 <= batch.darks.size(); v += 8, d += 3) {
        vertices_[v + 4] = batch.darks[d];
        vertices_[v + 5] = batch.darks[d + 1];
        vertices_[v + 6] = batch.darks[d + 2];
    }
    r_.draw_geometry(dark_page, vertices_.data(), static_cast<int>(vertices_.size() / 8), batch.indices.data(),
                     static_cast<int>(batch.indices.size()), gfx::Blend::additive);
}

}  // namespace eng
