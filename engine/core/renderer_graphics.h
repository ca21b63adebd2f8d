#pragma once
// The runtime's drawing on the real renderer: each frame draws the room into
// the application surface and shows it centred in the window on black
// margins; skeletons are drawn as textured triangles.
#include "engine/core/graphics.h"
#include "engine/gfx/renderer.h"

namespace eng {

class RendererGraphics : public Graphics {
public:
    // Keeps a reference only, so the renderer must outlive this object.
    explicit RendererGraphics(gfx::Renderer& renderer) : r_(renderer) {}

    int window_width() const override { return r_.window_size().w; }
    int window_height() const override { return r_.window_size().h; }
    void begin_frame(const View& view, std::optional<int> background) override;
    void end_room_drawing() override;
    void end_frame() override { r_.flip(); }
    void set_auto_present(bool on) override { r_.set_auto_present(on); }
    bool auto_present() const override { return r_.auto_present(); }
    void window_draw_stretched(int sprite, double x, double y, double w, double h, double alpha, bool blend) override;
    void window_draw_surface(double alpha, bool blend) override;
    PicturePlacement picture_placement() const override { return r_.surface_placement(); }
    void clear(int colour, double alpha) override { r_.clear(colour, static_cast<float>(alpha)); }
    void fill_rect(double x1, double y1, double x2, double y2, int colour, double alpha) override;
    void draw_sprite(const SpriteDraw& d) override;
    void draw_sprite_part(int sprite, double left, double top, double width, double height, double x, double y,
                          double xscale, double yscale, int colour, double alpha) override;

    int load_image(const std::string& path, int frames) override { return r_.load_png(path, frames); }
    int image_from_pixels(const Image& image) override { return r_.create_from_image(image, 1); }
    int capture_surface() override { return r_.capture_surface(); }
    SpriteSize sprite_size(int sprite) const override;
    void set_sprite_origin(int sprite, double x, double y) override;
    int sprite_frames(int sprite) const override;
    int live_textures() const override { return r_.live_texture_count(); }
    void set_precise_mask(int sprite) override { r_.enable_precise_mask(sprite); }
    bool precise_mask(int sprite) const override { return r_.precise_mask(sprite); }
    bool opaque_pixel(int sprite, int frame, double px, double py) const override;
    void draw_skeleton(int sprite, const skel::Skeleton& pose, const SpriteDraw& how) override;
    int load_page_image(const std::string& path, bool premultiplied) override {
        return r_.load_png(path, 1, premultiplied);
    }
    int load_inverted_image(const std::string& path, bool premultiplied) override;

    // Direct access to the same renderer; a view, blend or target changed through it also affects
    // the drawing done here.
    gfx::Renderer& renderer() { return r_; }

protected:
    bool image_exists(int sprite) const override { return r_.sprite_exists(sprite); }
    std::optional<CollisionBox> opaque_box(int sprite) const override;
    void free_image(int sprite) override { r_.free_sprite(sprite); }

private:
    // The second pass of a batch that tints black, over the vertices just drawn.
    void draw_dark_tint(const skel::DrawBatch& batch, int dark_page);

    gfx::Renderer& r_;
    // Refilled by each draw_skeleton() call and kept as a member so that its storage can be
    // reused.
    skel::DrawList draw_list_;
    // Holds one batch at a time, eight floats a vertex, valid from the first pass of that batch
    // through its dark pass.
    std::vector<float> vertices_;
};

}  // namespace eng
