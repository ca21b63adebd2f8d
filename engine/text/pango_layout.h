#pragma once
// The Pango layout behind measure() and render(), for the rasteriser's own
// files and for tests that ask Pango where a character went.
#include <pango/pangocairo.h>

#include <memory>
#include <string_view>

#include "engine/text/text.h"

namespace eng::text {

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

// The text laid out in the style, wrapped at max_width_px (<= 0: no limit), in
// the language's fonts and base direction. The layout uses a Pango context
// owned by the calling thread and must stay on it.
LayoutPtr make_layout(std::string_view utf8, const TextStyle& style, int max_width_px, std::string_view language);

// As render(), the image cut to the text's ink and the padding around it.
Image render_ink(std::string_view utf8, const TextStyle& style, int max_width_px, std::string_view language);

}  // namespace eng::text
