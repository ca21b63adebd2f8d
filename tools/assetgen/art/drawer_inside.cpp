#include "tools/assetgen/art/drawer_inside.h"

#include <algorithm>

namespace assetgen::art {

void paint_drawer_inside(cairo_t* cr, double x, double y, double w, double h, Rgb floor) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, std::min(w, h) * 0.2);
    paint_flat(cr, shade(palette::ink, 0.2));
    const double back = h * 0.2, wall = std::min(w * 0.06, 8.0);
    cairo_move_to(cr, wall, back);
    cairo_line_to(cr, w - wall, back);
    cairo_line_to(cr, w - 2, h - 2);
    cairo_line_to(cr, 2, h - 2);
    cairo_close_path(cr);
    paint_soft(cr, floor, 2);
    for (const double side : {0.0, 1.0}) {
        const double x_back = side ? w - wall : wall, x_front = side ? w - 2 : 2.0;
        cairo_move_to(cr, x_back, back);
        cairo_line_to(cr, x_front, h - 2);
        cairo_line_to(cr, side ? w - 2 : 2.0, back);
        cairo_close_path(cr);
        paint_flat(cr, palette::wood_dark);
    }
    rounded_rect(cr, wall, back, w - 2 * wall, std::max(2.0, h * 0.08), 1);
    paint_flat(cr, palette::wood_dark);
    cairo_restore(cr);
}

}  // namespace assetgen::art
