#include "engine/core/renderer_graphics.h"

#include <cmath>

namespace eng {

void RendererGraphics::begin_frame(const View& view) {
    const int w = static_cast<int>(std::lround(view.port_width));
    const int h = static_cast<int>(std::lround(view.port_height));
    const gfx::Size now = r_.surface_size();
    if (w > 0 && h > 0 && (now.w != w || now.h != h)) r_.resize_surface(w, h);
    r_.set_view(static_cast<float>(view.x), static_cast<float>(view.y), static_cast<float>(view.width),
                static_cast<float>(view.height));
    r_.begin_frame();
    r_.clear(0, 1);
}

void RendererGraphics::fill_rect(double x1, double y1, double x2, double y2, int colour, double alpha) {
    r_.fill_rect(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                 colour, static_cast<float>(alpha));
}

void RendererGraphics::end_room_drawing() {
    // The window is drawn by hand (not Renderer::present) so that post-drawing
    // lands on the window before it is shown.
    r_.begin_window_drawing();
    r_.clear(0, 1);
    if (!r_.auto_present()) return;
    const gfx::Size win = r_.window_size();
    const gfx::Size surf = r_.surface_size();
    r_.draw_surface(static_cast<float>(win.w - surf.w) / 2, static_cast<float>(win.h - surf.h) / 2,
                    static_cast<float>(surf.w), static_cast<float>(surf.h), 1, false);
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
    r_.draw_sprite(d.sprite, static_cast<int>(std::floor(d.frame)), how);
}

int RendererGraphics::sprite_frames(int sprite) const {
    return r_.sprite_exists(sprite) ? r_.sprite_frames(sprite) : 0;
}

}  // namespace eng
