#include "engine/text/pango_layout.h"
#include "engine/text/text.h"

namespace eng::text {

double fit_size(std::string_view utf8, const TextStyle& style, int box_w, int box_h, std::string_view language) {
    TextStyle trial = style;
    for (trial.size_px = style.size_px; trial.size_px > min_size_px; trial.size_px -= 1) {
        const Layout layout = measure(utf8, trial, box_w, language);
        // A pixel to spare: edge smoothing can ink one beyond the glyphs' outlines.
        if (layout.ink_width < box_w && layout.ink_height < box_h) return trial.size_px;
    }
    return min_size_px;
}

FittedText render_fitted(std::string_view utf8, const TextStyle& style, int box_w, int box_h,
                         std::string_view language) {
    TextStyle fitted = style;
    fitted.size_px = fit_size(utf8, style, box_w, box_h, language);
    return {render_ink(utf8, fitted, box_w, language), fitted.size_px};
}

}  // namespace eng::text
