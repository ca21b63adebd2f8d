/*
 * Owns a Cairo surface and its context together and carries pictures between pixels and PNG bytes.
 * Both ways of making a canvas, blank or from PNG, end in the adopting constructor, which checks
 * the surface and creates the context. Moving hands the two pointers over, so one canvas at a time
 * releases them.
 */
#include "tools/assetgen/paint/canvas.h"

#include "engine/gfx/png.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace assetgen {

Canvas::Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// Takes ownership of the surface in every case. The destructor does not run for an object whose
// constructor throws, so a surface in an error state is destroyed here first.
Canvas::Canvas(cairo_surface_t* adopted) : surface_(adopted) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot create an image surface");
    }
    cr_ = cairo_create(surface_);
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
    // Round joins and caps are the starting state for drawing on any canvas.
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    // The pointers are null in a canvas that has been moved from, which then has nothing to
    // release.
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)),
      width_(other.width_),
      height_(other.height_) {}

// Swapping leaves the old surface with the other canvas, whose destructor releases it.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    std::swap(surface_, other.surface_);
    std::swap(cr_, other.cr_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    return *this;
}

std::string Canvas::png() const {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface_);
    // Cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA.
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // Cairo may pad its rows, so the source advances by the stride while the output is packed at 4
    // bytes a pixel.
    const int stride = cairo_image_surface_get_stride(surface_);
    eng::Image image{width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* out = image.rgba.data() + static_cast<std::size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x, out += 4) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 gives (64
            // * 255 + 64) / 128 = 128. Fully transparent pixels become 0, which also avoids
            // dividing by zero.
            const auto straight = [a](unsigned c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            out[0] = straight((p >> 16) & 0xFF);
            out[1] = straight((p >> 8) & 0xFF);
            out[2] = straight(p & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    auto bytes = eng::gfx::encode_png(image);
    if (!bytes) throw std::runtime_error("cannot encode a PNG");
    return *bytes;
}

// Translating before scaling keeps (x, y) in the target's own units whatever the scale. A clip
// already set on this canvas still applies, which the strip preview relies on.
void Canvas::draw(const Canvas& other, double x, double y, double scale) const {
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, scale, scale);
    cairo_set_source_surface(cr_, other.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

Canvas Canvas::from_png(const std::string& bytes) {
    struct Reader {
        const std::string* bytes;
        std::size_t offset;
    } reader{&bytes, 0};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // Asking for more bytes than are left is a read error, so a cut-off PNG yields an error
        // surface and the adopting constructor throws.
        if (r->offset + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes->data() + r->offset, length);
        r->offset += length;
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo reads the whole stream during this call, so the reader can live on the stack.
    return Canvas(cairo_image_surface_create_from_png_stream(read, &reader));
}

}  // namespace assetgen
