#pragma once
// What the runtime needs of drawing. The desktop and headless builds give it
// the real renderer; unit tests of game logic run with NullGraphics.
#include "engine/core/view.h"

namespace eng {

struct SpriteDraw {
    int sprite = -1;
    double frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;  // degrees, counterclockwise
    int colour = 0xFFFFFF;  // blue-green-red
    double alpha = 1;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // The window (or the headless screen) in pixels.
    virtual int window_width() const = 0;
    virtual int window_height() const = 0;

    // Frame order: begin_frame, the room's drawing, end_room_drawing (the
    // room's picture is shown, unless a transition shows it itself), the
    // post-drawing onto the window, end_frame.
    virtual void begin_frame(const View& view) = 0;
    // Fills the whole picture of the room.
    virtual void clear(int colour, double alpha) = 0;
    virtual void fill_rect(double x1, double y1, double x2, double y2, int colour, double alpha) = 0;
    virtual void end_room_drawing() = 0;
    virtual void end_frame() = 0;

    virtual void draw_sprite(const SpriteDraw& d) = 0;
    // Number of frames of a sprite; 0 when it does not exist.
    virtual int sprite_frames(int sprite) const = 0;
};

// Draws nothing; a screen of a settable size.
class NullGraphics : public Graphics {
public:
    NullGraphics(int w = 1280, int h = 720) : w_(w), h_(h) {}
    void set_window_size(int w, int h) { w_ = w, h_ = h; }
    int window_width() const override { return w_; }
    int window_height() const override { return h_; }
    void begin_frame(const View&) override {}
    void clear(int, double) override {}
    void fill_rect(double, double, double, double, int, double) override {}
    void end_room_drawing() override {}
    void end_frame() override {}
    void draw_sprite(const SpriteDraw&) override {}
    int sprite_frames(int) const override { return 0; }

private:
    int w_, h_;
};

}  // namespace eng
