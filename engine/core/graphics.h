#pragma once
// What the runtime and the game need of drawing: the window, the frame, and
// sprites. A sprite is an image of one or more frames from a PNG file, or a
// skeleton from a Spine JSON file with its atlas pages; both share one id
// space. The desktop and headless builds use the real renderer; tests of game
// logic run with NullGraphics, which loads skeletons without pictures and no
// images at all.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/picture_placement.h"
#include "engine/core/view.h"
#include "engine/skeleton/skeleton.h"

namespace eng {

struct SpriteDraw {
    int sprite = -1;
    double frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;       // degrees, counterclockwise
    int colour = 0xFFFFFF;  // blue-green-red
    double alpha = 1;
};

// Pixel size and origin of an image sprite's frame.
struct SpriteSize {
    int width = 0, height = 0;
    double origin_x = 0, origin_y = 0;
};

// The collision rectangle of an image sprite in its pixels, measured from the
// frame's top left: [left, right) x [top, bottom).
struct CollisionBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Where a file of the file area is on disk; nullopt when it is in none of its roots.
using FileFinder = std::function<std::optional<std::string>(const std::string& rel)>;

class Graphics {
public:
    virtual ~Graphics() = default;

    // The window (or the headless screen) in pixels.
    virtual int window_width() const = 0;
    virtual int window_height() const = 0;

    // Frame order: begin_frame, the room's drawing, end_room_drawing (the
    // room's picture is shown, unless a transition shows it itself), the
    // post-drawing onto the window, end_frame.
    // A room without a background colour keeps the last picture drawn.
    virtual void begin_frame(const View& view, std::optional<int> background) = 0;
    virtual void end_room_drawing() = 0;
    virtual void end_frame() = 0;

    // Presentation of the room's picture by end_room_drawing; a transition
    // that shows it itself switches it off.
    virtual void set_auto_present(bool on) = 0;
    virtual bool auto_present() const = 0;
    // Post-drawing straight onto the window, in window pixels: blended at `alpha`, or copied.
    virtual void window_draw_stretched(int sprite, double x, double y, double w, double h, double alpha,
                                       bool blend) = 0;
    // Where the room's picture is shown in the window, and the picture drawn
    // there (blended at `alpha`, or copied).
    virtual PicturePlacement picture_placement() const = 0;
    virtual void window_draw_surface(double alpha, bool blend) = 0;
    // Fills the whole current target.
    virtual void clear(int colour, double alpha) = 0;
    virtual void fill_rect(double x1, double y1, double x2, double y2, int colour, double alpha) = 0;
    virtual void draw_sprite(const SpriteDraw& d) = 0;
    // The rectangle (left, top, width, height) of an image's first frame, in
    // its pixels, drawn with its top-left corner at (x, y) and scaled; the
    // sprite's origin plays no part.
    virtual void draw_sprite_part(int sprite, double left, double top, double width, double height, double x, double y,
                                  double xscale = 1, double yscale = 1, int colour = 0xFFFFFF, double alpha = 1) = 0;

    // Images. load_image writes one debug line and returns -1 on failure.
    virtual int load_image(const std::string& path, int frames) = 0;
    virtual int image_from_pixels(const Image& image) = 0;
    // A new opaque image of the room's last picture; -1 without one.
    virtual int capture_surface() = 0;
    virtual SpriteSize sprite_size(int sprite) const = 0;
    virtual void set_sprite_origin(int sprite, double x, double y) = 0;
    // Number of frames of an image; 0 when it does not exist or is a skeleton.
    virtual int sprite_frames(int sprite) const = 0;
    // Textures alive (images, skeleton pages and captures).
    virtual int live_textures() const = 0;

    // Collision masks of images. The rectangle is the one set for the sprite,
    // else the bounding box of its opaque pixels over all frames (the whole
    // frame when none is opaque); nullopt for skeletons and missing sprites.
    std::optional<CollisionBox> collision_box(int sprite) const;
    // nullopt: back to the automatic rectangle.
    void set_collision_box(int sprite, std::optional<CollisionBox> box);
    // A pixel-exact mask: only the opaque pixels of the frame collide.
    virtual void set_precise_mask(int sprite) = 0;
    virtual bool precise_mask(int sprite) const = 0;
    // Whether the pixel under (px, py), in pixels from the frame's top left,
    // has any opacity; frame numbers wrap.
    virtual bool opaque_pixel(int sprite, int frame, double px, double py) const = 0;

    // Skeletons: "<base>.json" with "<base>.atlas" and its pages beside it.
    // -1 and `error` filled when any of it cannot be loaded. What the loader
    // mended (an atlas region cut to its page) is logged once per run.
    int load_skeleton(const std::string& json_rel, const FileFinder& find, std::string* error = nullptr);
    std::shared_ptr<const skel::SkeletonData> skeleton_data(int sprite) const;
    bool is_skeleton(int sprite) const { return skeletons_.count(sprite) != 0; }
    // Draws a posed skeleton of the sprite at the position, scale and angle.
    virtual void draw_skeleton(int sprite, const skel::Skeleton& pose, const SpriteDraw& how) = 0;

    bool sprite_exists(int sprite) const { return is_skeleton(sprite) || image_exists(sprite); }
    void free_sprite(int sprite);

protected:
    // False when images cannot be loaded at all (skeletons then load without pages).
    virtual bool has_pictures() const { return true; }
    // The bounding box of the image's opaque pixels; nullopt without the image.
    virtual std::optional<CollisionBox> opaque_box(int sprite) const = 0;
    virtual bool image_exists(int sprite) const = 0;
    virtual void free_image(int sprite) = 0;
    // The image sprites of a skeleton's atlas pages, in page order.
    const std::vector<int>& skeleton_pages(int sprite) const;
    // For a skeleton that tints black: each page with its colours turned over
    // (1 - colour, same alpha), which draws the dark tint; -1 where there is none.
    const std::vector<int>& skeleton_dark_pages(int sprite) const;
    // An atlas page: the image of the file, its colours straightened when the
    // atlas says they are premultiplied.
    virtual int load_page_image(const std::string& path, bool premultiplied) = 0;
    // The same with its colours turned over; -1 where images cannot be made.
    virtual int load_inverted_image(const std::string& /*path*/, bool /*premultiplied*/) { return -1; }

private:
    struct SkeletonSprite {
        std::shared_ptr<const skel::SkeletonData> data;
        std::vector<int> pages;
        std::vector<int> dark_pages;
    };
    // Skeleton ids start far above image ids so the two never meet.
    static constexpr int first_skeleton_id = 1 << 24;
    std::map<int, SkeletonSprite> skeletons_;
    std::map<int, CollisionBox> collision_boxes_;  // the rectangles set by hand
    int next_skeleton_ = first_skeleton_id;
};

// Draws nothing and loads no images; skeletons load without their pictures,
// so their animations run in tests of game logic.
class NullGraphics : public Graphics {
public:
    NullGraphics(int w = 1280, int h = 720) : w_(w), h_(h) {}
    void set_window_size(int w, int h) { w_ = w, h_ = h; }
    int window_width() const override { return w_; }
    int window_height() const override { return h_; }
    void begin_frame(const View&, std::optional<int>) override {}
    void end_room_drawing() override {}
    void end_frame() override {}
    void set_auto_present(bool on) override { auto_present_ = on; }
    bool auto_present() const override { return auto_present_; }
    void window_draw_stretched(int, double, double, double, double, double, bool) override {}
    void window_draw_surface(double, bool) override {}
    PicturePlacement picture_placement() const override { return {}; }
    void clear(int, double) override {}
    void fill_rect(double, double, double, double, int, double) override {}
    void draw_sprite(const SpriteDraw&) override {}
    void draw_sprite_part(int, double, double, double, double, double, double, double, double, int, double) override {}
    int load_image(const std::string& path, int frames) override;
    int load_page_image(const std::string& path, bool) override { return load_image(path, 1); }
    int image_from_pixels(const Image&) override { return -1; }
    int capture_surface() override { return -1; }
    SpriteSize sprite_size(int) const override { return {}; }
    void set_sprite_origin(int, double, double) override {}
    int sprite_frames(int) const override { return 0; }
    int live_textures() const override { return 0; }
    void set_precise_mask(int) override {}
    bool precise_mask(int) const override { return false; }
    bool opaque_pixel(int, int, double, double) const override { return false; }
    void draw_skeleton(int, const skel::Skeleton&, const SpriteDraw&) override {}

protected:
    bool has_pictures() const override { return false; }
    std::optional<CollisionBox> opaque_box(int) const override { return std::nullopt; }
    bool image_exists(int) const override { return false; }
    void free_image(int) override {}

private:
    int w_, h_;
    bool auto_present_ = true;
};

}  // namespace eng
