#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/text/pango_layout.h"
#include "engine/text/text.h"

namespace eng::text {
namespace {

// The image box of a layout in layout pixels: the logical box grown to hold
// all ink, plus the padding.
struct ImageBox {
    // The corner is relative to the layout's origin and is often negative, since padding and
    // overhanging ink lie to the left of it or above.
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

bool inked(const PangoRectangle& ink) { return ink.width > 0 && ink.height > 0; }

ImageBox padded(int left, int top, int right, int bottom) {
    return {left - padding_px, top - padding_px, right - left + 2 * padding_px, bottom - top + 2 * padding_px};
}

// The logical box grown to hold all ink, with the padding.
ImageBox image_box(PangoLayout* layout) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    int left = logical.x;
    int top = logical.y;
    int right = logical.x + logical.width;
    int bottom = logical.y + logical.height;
    if (inked(ink)) {
        left = std::min(left, ink.x);
        top = std::min(top, ink.y);
        right = std::max(right, ink.x + ink.width);
        bottom = std::max(bottom, ink.y + ink.height);
    }
    return padded(left, top, right, bottom);
}

// The ink alone, with the padding; the logical box for a text without ink.
ImageBox ink_box(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    if (!inked(ink)) return image_box(layout);
    return padded(ink.x, ink.y, ink.x + ink.width, ink.y + ink.height);
}

Layout describe(PangoLayout* layout, const ImageBox& box) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    Layout result;
    result.width = box.width;
    result.height = box.height;
    if (inked(ink)) {
        result.ink_width = ink.width;
        result.ink_height = ink.height;
    }
    result.lines = pango_layout_get_line_count(layout);
    result.baseline = pango_layout_get_baseline(layout) / PANGO_SCALE - box.y;
    result.unknown_glyphs = pango_layout_get_unknown_glyphs_count(layout);
    return result;
}

// Cairo keeps premultiplied native-endian ARGB words; images are straight RGBA bytes.
Image straight_rgba(cairo_surface_t* surface) {
    // Cairo may still have drawing pending; the pixels may be read directly only after a flush.
    cairo_surface_flush(surface);
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* out = image.rgba.data();
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by stride, in bytes, since Cairo may pad them beyond width * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x, out += 4) {
            const std::uint32_t argb = row[x];
            const std::uint32_t a = argb >> 24;
            // Skipping these pixels also avoids a division by zero below.
            if (a == 0) continue;  // already zero
            // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 = 128.
            // A premultiplied channel is at most a, so the result stays within 255.
            const auto unpremultiply = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>((c * 255 + a / 2) / a);
            };
            out[0] = unpremultiply((argb >> 16) & 0xFF);
            out[1] = unpremultiply((argb >> 8) & 0xFF);
            out[2] = unpremultiply(argb & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

// Gives callers an image with real dimensions even when there is nothing to draw.
Image transparent_pixel() {
    Image image;
    image.width = 1;
    image.height = 1;
    image.rgba.assign(4, 0);
    return image;
}

Image render_in(PangoLayout* layout, const ImageBox& box, std::string_view utf8, const TextStyle& style,
                std::string_view language) {
    if (const int unknown = pango_layout_get_unknown_glyphs_count(layout); unknown > 0) {
        log::line("text: no font has " + std::to_string(unknown) + " character(s) of \"" + std::string(utf8) +
                  "\" (language " + std::string(language) + "), drawn as code boxes");
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {  // beyond 32767 px a side
        cairo_surface_destroy(surface);
        log::line("text: " + std::to_string(box.width) + "x" + std::to_string(box.height) +
                  " px is too large for an image, drawn as nothing: \"" + std::string(utf8) + "\"");
        return transparent_pixel();
    }
    cairo_t* cr = cairo_create(surface);
    const std::uint32_t bgr = style.colour_bgr;
    cairo_set_source_rgb(cr, (bgr & 0xFF) / 255.0, ((bgr >> 8) & 0xFF) / 255.0, ((bgr >> 16) & 0xFF) / 255.0);
    if (!(style.flags & flag::smooth)) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_move_to(cr, -box.x, -box.y);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);

    Image image = straight_rgba(surface);
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace

Layout measure(std::string_view utf8, const TextStyle& style, int max_width_px, std::string_view language) {
    if (utf8.empty()) return {};
    const LayoutPtr layout = make_layout(utf8, style, max_width_px, language);
    return describe(layout.get(), image_box(layout.get()));
}
Image render(std::string_view utf8, const TextStyle& style, int max_width_px, std::string_view language) {
    if (utf8.empty()) return transparent_pixel();
    const LayoutPtr layout = make_layout(utf8, style, max_width_px, language);
    return render_in(layout.get(), image_box(layout.get()), utf8, style, language);
}

Image render_ink(std::string_view utf8, const TextStyle& style, int max_width_px, std::string_view language) {
    if (utf8.empty()) return transparent_pixel();
    const LayoutPtr layout = make_layout(utf8, style, max_width_px, language);
    return render_in(layout.get(), ink_box(layout.get()), utf8, style, language);
}

}  // namespace eng::text
