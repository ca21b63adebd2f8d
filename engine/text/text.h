#pragma once
// The text rasteriser: lays out a text with Pango (HarfBuzz shaping, line
// breaking, bidirectional layout) in the Noto fonts and renders it with Cairo
// into straight RGBA pixels that the caller turns into a sprite.
//
// Every call is self-contained; the fonts and Pango contexts behind it are
// kept per thread, so any thread may call, and the game thread pays the font
// loading only once.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/image.h"

namespace eng::text {

// The style integer of the game is a set of these flags, used as it stands.
namespace flag {
inline constexpr int italic = 1;
inline constexpr int bold = 2;
inline constexpr int smooth = 4;  // anti-aliased glyph edges; without it every pixel is on or off
inline constexpr int underline = 16;
}  // namespace flag

// The styles in use: ordinary texts and labels, links, and the two lighter
// labels of the year picker.
namespace style_id {
inline constexpr int regular = flag::smooth;                              // 4
inline constexpr int italic = flag::smooth | flag::italic;                // 5
inline constexpr int label = flag::smooth | flag::bold;                   // 6
inline constexpr int link = flag::smooth | flag::bold | flag::underline;  // 22
}  // namespace style_id

// Where the lines of a text that has several sit against each other. Start and
// end follow the reading direction: start is the right edge of an Arabic text.
enum class Align { centre, start, end };

struct TextStyle {
    double size_px = 16;          // the font's em size in pixels
    int flags = style_id::label;  // flag:: bits
    // Blue-green-red, as the game writes its colours: 16777215 is white,
    // 14651441 is RGB (49, 144, 223).
    std::uint32_t colour_bgr = 16777215;
    Align align = Align::centre;
    // A font family tried before the language's own fonts (the Android build's
    // "Roboto"); characters it lacks come from those. Empty: the language's fonts only.
    std::string family{};
};

// Below this size a text is not drawn smaller, neither asked for nor fitted.
inline constexpr double min_size_px = 4;
// Transparent border around the laid-out text in every image, so that ink
// reaching past the logical box (italic overhang, marks) is never clipped.
inline constexpr int padding_px = 2;

// Lines follow each other at this many times the font's size in every
// script. The fonts' own line heights differ: Arabic's is half as tall again
// as Latin's, and its two lines stood far apart.
inline constexpr double line_height_em = 1.36;

struct Layout {
    int width = 1;  // of the image that render() makes, padding included
    int height = 1;
    int ink_width = 0;  // of the pixels that the text inks, 0 for none
    int ink_height = 0;
    int lines = 0;           // 0 for an empty text
    int baseline = 0;        // y of the first line's baseline within the image
    int unknown_glyphs = 0;  // characters that no installed font has
};

// Lays the text out as render() would. max_width_px <= 0: no wrapping (lines
// break only at '\n'); otherwise lines wrap between words (inside a word that
// alone is too long) so that no line is wider. The language is a two-letter
// lower-case code ("en", "ar", "zh"...): it picks the fonts for its script and
// the base direction (right to left for ar, fa, he); unknown codes count as
// English.
Layout measure(std::string_view utf8, const TextStyle& style, int max_width_px, std::string_view language);

// The text in straight RGBA, measure()'s width x height; an empty text gives a
// 1x1 transparent image, and so does a text too large for an image (over
// 32767 px a side), with a debug line. Characters no font has are drawn as
// boxes showing their code, with one debug line per call.
Image render(std::string_view utf8, const TextStyle& style, int max_width_px, std::string_view language);

// The largest size, from style.size_px down in steps of 1 px to min_size_px,
// at which the text, wrapped at the box width, fits within box_w x box_h by
// its ink, with a pixel to spare: what a reader sees, not the room its fonts
// keep above and below (an Arabic font's is twice its letters' height). A
// text that fits nowhere gets min_size_px.
double fit_size(std::string_view utf8, const TextStyle& style, int box_w, int box_h, std::string_view language);

struct FittedText {
    Image image;
    double size_px = 0;  // the size it was drawn at
};

// The text rendered at fit_size(), wrapped to fit the box, its image cut to
// the ink and the padding around it: the image's centre is the ink's, and
// the image is at most 2 * padding_px larger than the box.
FittedText render_fitted(std::string_view utf8, const TextStyle& style, int box_w, int box_h,
                         std::string_view language);

// Lets go of the fonts and their caches that the calling thread's texts have
// loaded; the next text loads what it needs again. Every script brings its own
// fonts, so a game that changes its language calls this to keep only those of
// the languages it still shows.
void forget_fonts();

}  // namespace eng::text
