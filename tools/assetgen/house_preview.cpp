#include "tools/assetgen/house_preview.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/assetgen/art/house_layout.h"

namespace assetgen {

namespace {

// Finds a file by its exact path and decodes it anew on each call; a missing file ends the preview
// with an exception that names it.
Canvas load(const OutFiles& files, const std::string& path) {
    const auto found = std::find_if(files.begin(), files.end(), [&](const OutFile& f) { return f.path == path; });
    if (found == files.end()) throw std::runtime_error("the preview needs " + path);
    return Canvas::from_png(found->bytes);
}

// Draws `picture` centred at (cx, cy) at `scale`, as the game draws a sprite with a centred origin.
void draw_centred(const Canvas& target, const Canvas& picture, double cx, double cy, double scale) {
    target.draw(picture, cx - picture.width() * scale / 2, cy - picture.height() * scale / 2, scale);
}

}  // namespace

Canvas house_preview(const OutFiles& files) {
    using namespace house;
    const std::string folder = kFolder;
    Canvas screen(kHouseWidth, kHouseHeight);
    const Canvas badge = load(files, "builtin/spr_new.png");
    // Rooms further down the list lie further back.
    for (auto o = openings().rbegin(); o != openings().rend(); ++o) {
        const double cx = kHouseWidth / 2.0 + o->dx, cy = kHouseHeight / 2.0 + o->dy;
        if (!o->cover.empty())
            draw_centred(screen, load(files, folder + std::string(o->cover)), cx, cy, 1.0 / o->shrink);
        else
            draw_centred(screen, load(files, folder + "room_bg.png"), cx, cy, 1.0);
    }
    screen.draw(load(files, folder + "house.png"), 0, 0);
    for (const Opening& o : openings()) {
        const double cx = kHouseWidth / 2.0 + o.dx, cy = kHouseHeight / 2.0 + o.dy;
        if (!o.cover.empty())
            draw_centred(screen, badge, cx, opening_rect(o).y, 1.0);
        else
            draw_centred(screen, load(files, folder + "coming_soon.png"), cx, cy + kStillSignOffset, kSignScale);
    }
    return screen;
}

}  // namespace assetgen
