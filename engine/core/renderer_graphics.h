#pragma once
// The runtime's drawing on the real renderer: each frame draws the room into
// the application surface and shows it centred in the window on black margins.
#include "engine/core/graphics.h"
#include "engine/gfx/renderer.h"

namespace eng {

class RendererGraphics : public Graphics {
public:
    explicit RendererGraphics(gfx::Renderer& renderer) : r_(renderer) {}

    int window_width() const override { return r_.window_size().w; }
    int window_height() const override { return r_.window_size().h; }
    void begin_frame(const View& view) override;
    void clear(int colour, double alpha) override { r_.clear(colour, static_cast<float>(alpha)); }
    void fill_rect(double x1, double y1, double x2, double y2, int colour, double alpha) override;
    void end_room_drawing() override;
    void end_frame() override { r_.flip(); }
    void draw_sprite(const SpriteDraw& d) override;
    int sprite_frames(int sprite) const override;

private:
    gfx::Renderer& r_;
};

}  // namespace eng
