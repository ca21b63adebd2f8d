#pragma once
// A Cairo image surface with its drawing context, owned as one value.
#include <cairo.h>

#include <string>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);  // fully transparent
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The picture as PNG bytes; the same pixels always give the same bytes.
    std::string png() const;
    // Draws `other` with its top-left corner at (x, y), scaled by `scale`.
    void draw(const Canvas& other, double x, double y, double scale = 1.0) const;

    static Canvas from_png(const std::string& bytes);

private:
    explicit Canvas(cairo_surface_t* adopted);
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace assetgen
