#include "engine/text/pango_layout.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/text/languages.h"

namespace eng::text {
namespace {

using ContextPtr = std::unique_ptr<PangoContext, GObjectUnref>;
using FontMapPtr = std::unique_ptr<PangoFontMap, GObjectUnref>;

// One font map per thread (Pango's font maps are not shared between threads),
// and one context per language and edge smoothing, made on first use.
class ThreadFonts {
public:
    ThreadFonts() : font_map_(pango_cairo_font_map_new()) {}

    PangoContext* context(std::string_view language, bool smooth) {
        auto key = std::make_pair(std::string(language), smooth);
        auto found = contexts_.find(key);
        if (found == contexts_.end()) {
            found = contexts_.emplace(std::move(key), make_context(language, smooth)).first;
        }
        return found->second.get();
    }

    // The font map holds every font set and font its contexts have asked for.
    void forget() {
        contexts_.clear();
        font_map_.reset(pango_cairo_font_map_new());
    }

private:
    ContextPtr make_context(std::string_view language, bool smooth) {
        ContextPtr context(pango_font_map_create_context(font_map_.get()));
        const std::string code(language);
        pango_context_set_language(context.get(), pango_language_from_string(code.c_str()));
        // The base direction decides paragraphs without a letter of their own
        // (digits, punctuation); others take the direction of their first letter.
        pango_context_set_base_dir(context.get(),
                                   language_fonts(language).right_to_left ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
        // Unhinted metrics keep widths proportional to the size, so that
        // fitting a text into a box steps evenly.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options);
        cairo_font_options_destroy(options);
        return context;
    }

    FontMapPtr font_map_;
    std::map<std::pair<std::string, bool>, ContextPtr> contexts_;
};

ThreadFonts& thread_fonts() {
    thread_local ThreadFonts fonts;
    return fonts;
}

PangoAlignment pango_alignment(Align align, bool right_to_left) {
    // Pango's left and right are physical for paragraphs in the context's base
    // direction and mirrored for paragraphs against it.
    switch (align) {
        case Align::start: return right_to_left ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
        case Align::end: return right_to_left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
        case Align::centre: break;
    }
    return PANGO_ALIGN_CENTER;
}

}  // namespace

void forget_fonts() { thread_fonts().forget(); }

LayoutPtr make_layout(std::string_view utf8, const TextStyle& style, int max_width_px, std::string_view language) {
    LayoutPtr layout(pango_layout_new(thread_fonts().context(language, style.flags & flag::smooth)));

    const LanguageFonts& fonts = language_fonts(language);
    PangoFontDescription* font = pango_font_description_new();
    const std::string families =
        style.family.empty() ? font_families(fonts) : style.family + ", " + font_families(fonts);
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, style.flags & flag::bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.flags & flag::italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    const double size = std::max(style.size_px, min_size_px);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes,
                           pango_attr_line_height_new_absolute(static_cast<int>(size * line_height_em * PANGO_SCALE)));
    if (style.flags & flag::underline)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_alignment(layout.get(), pango_alignment(style.align, fonts.right_to_left));
    if (max_width_px > 0) {
        pango_layout_set_width(layout.get(), max_width_px * PANGO_SCALE);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    return layout;
}

}  // namespace eng::text

// Laying out text starts fontconfig, which keeps its configuration and font
// patterns until the process ends (Pango never calls FcFini). The leak checker
// of the sanitizer build is told here, once for every program that draws
// text, that these are no leaks.
#if defined(__SANITIZE_ADDRESS__)
#define BURROW_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BURROW_LEAK_CHECKED 1
#endif
#endif
#ifdef BURROW_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
