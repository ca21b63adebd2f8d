#include "game/shell/obj_notice.h"

#include <vector>

#include "engine/text/text.h"
#include "game/shell/dump_fields.h"

namespace game {

void obj_notice::on_create() {
    persistent = true;
    depth = -1000000;  // in front of everything
}

void obj_notice::add(const std::string& text) {
    eng::text::TextStyle style;
    style.size_px = 18;
    style.colour_bgr = 0xFFFFFF;
    const eng::Image image = eng::text::render(text, style, 900, "en");
    eng::Graphics& gfx = runtime().graphics();
    const int sprite = gfx.image_from_pixels(image);
    if (lines_.size() == max_lines) drop_front();
    lines_.push_back({text, sprite, image.width, image.height, shown_steps});
}

void obj_notice::drop_front() {
    runtime().graphics().free_sprite(lines_.front().sprite);
    lines_.pop_front();
}

void obj_notice::on_step() {
    // Lines start with equal times and join at the back, so the front one is the first to expire.
    for (Line& l : lines_) --l.steps_left;
    while (!lines_.empty() && lines_.front().steps_left <= 0) drop_front();
}

void obj_notice::on_draw() {
    eng::Graphics& gfx = runtime().graphics();
    const Globals& gl = g();
    // With view_y 0 and game_height 575 the newest line ends at 567; if it is 20 high, the next
    // ends at 541.
    double y = gl.view_y + gl.game_height - 8;
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
        const double top = y - it->height;
        const double left = 512 - it->width / 2.0;
        gfx.fill_rect(left - 6, top - 2, left + it->width + 6, y + 2, 0x303030, 0.75);
        gfx.draw_sprite({it->sprite, 0, left, top, 1, 1, 0, 0xFFFFFF, 1});
        y = top - 6;
    }
}

void obj_notice::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    std::vector<std::string> texts;
    for (const Line& l : lines_) texts.push_back(l.text);
    f.add_list("lines", texts);
}

void obj_notice::on_cleanup() {
    while (!lines_.empty()) drop_front();
}

}  // namespace game
