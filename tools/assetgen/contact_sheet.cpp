/*
 * Lays the PNG files of a finished run out on a white sheet, six to a row, with the path and pixel
 * size under each. contact_sheet picks the files by their ending, decodes them, cuts sprite strips
 * down to a few frames and draws the result centred over a checkerboard. Pictures keep the order
 * of the file list, so a list sorted by path gives a sheet sorted by path.
 */
#include "tools/assetgen/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "tools/assetgen/paint/style.h"

namespace assetgen {

namespace {

constexpr int kColumns = 6;
constexpr int kCell = 260;
constexpr int kPicture = 220;
constexpr int kLabel = 30;

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    // The last tiles may reach past the picture; the clip trims them.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int row = 0; row * 10 < h; ++row)
        for (int col = 0; col * 10 < w; ++col) {
            const double grey = (row + col) % 2 ? 0.86 : 0.95;
            cairo_set_source_rgb(cr, grey, grey, grey);
            cairo_rectangle(cr, x + col * 10, y + row * 10, 10, 10);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& text, double cx, double y) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    double size = 12;
    cairo_text_extents_t extents;
    // Shrinks the text in steps of 0.5 until it fits in 252 pixels; at size 6 the loop ends even
    // if the text is still wider.
    for (;; size -= 0.5) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &extents);
        if (extents.x_advance <= kCell - 8 || size <= 6) break;
    }
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.1);
    cairo_move_to(cr, cx - extents.x_advance / 2, y);
    cairo_show_text(cr, text.c_str());
}

// The frame count of a "name_stripN.png" sprite strip, 1 for any other picture.
int strip_frames(const std::string& path) {
    const std::size_t at = path.rfind("_strip");
    if (at == std::string::npos) return 1;
    // atoi stops at the dot, so "_strip8.png" gives 8; without digits it gives 0, which counts as
    // one frame.
    const int frames = std::atoi(path.c_str() + at + 6);
    return frames > 1 ? frames : 1;
}

// A strip is shown as four of its frames, from the first to the last, in a 2 x 2 grid.
Canvas strip_preview(const Canvas& strip, int frames) {
    // A Canvas cannot be copied, so the short strip goes through PNG bytes to get a second one.
    if (frames <= 2) return Canvas::from_png(strip.png());
    const int w = strip.width() / frames, h = strip.height();
    Canvas grid(w * 2, h * 2);
    for (int i = 0; i < 4; ++i) {
        // Integer division spreads the picks: 8 frames give 0, 2, 4 and 7, and 3 frames give 0, 0,
        // 1 and 2.
        const int frame = i * (frames - 1) / 3;
        cairo_save(grid.cr());
        cairo_rectangle(grid.cr(), (i % 2) * w, (i / 2) * h, w, h);
        cairo_clip(grid.cr());
        // The whole strip is shifted left until the wanted frame lies in the clipped quarter.
        grid.draw(strip, (i % 2) * w - frame * w, (i / 2) * h);
        cairo_restore(grid.cr());
    }
    return grid;
}

}  // namespace

Canvas contact_sheet(const OutFiles& files) {
    std::vector<const OutFile*> pictures;
    for (const OutFile& file : files)
        if (ends_with(file.path, ".png")) pictures.push_back(&file);
    // Rounds up, so 7 pictures take 2 rows; an empty list still gets one blank row.
    const int rows = std::max<int>(1, (int(pictures.size()) + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCell, rows * (kCell + kLabel));
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const double cell_x = double(i % kColumns) * kCell, cell_y = double(i / kColumns) * (kCell + kLabel);
        const Canvas file_picture = Canvas::from_png(pictures[i]->bytes);
        const Canvas picture = strip_preview(file_picture, strip_frames(pictures[i]->path));
        // Pictures are only ever shrunk: 440 x 110 gets scale 0.5 and becomes 220 x 55, while a
        // small one keeps its size.
        const double scale = std::min(1.0, double(kPicture) / std::max(picture.width(), picture.height()));
        const double w = picture.width() * scale, h = picture.height() * scale;
        const double x = cell_x + (kCell - w) / 2, y = cell_y + 10 + (kPicture - h) / 2;
        checkerboard(cr, x, y, w, h);
        sheet.draw(picture, x, y, scale);
        label(cr, pictures[i]->path, cell_x + kCell / 2.0, cell_y + kPicture + 34);
        char size[32];
        // The size is that of the file itself, so a strip shows its full width and not that of its
        // preview.
        std::snprintf(size, sizeof size, "%d x %d", file_picture.width(), file_picture.height());
        label(cr, size, cell_x + kCell / 2.0, cell_y + kPicture + 50);
    }
    return sheet;
}

}  // namespace assetgen
