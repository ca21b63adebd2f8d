/*
 * Runs the wheel of years as one offset along a column of rows, from which the centre row, the
 * texts and the drawing all follow. A press starts a drag, on_step feeds its movement to motion
 * and reads the centre row back, and the release leaves motion to settle. Only the confirm event
 * writes to the window, after turning the row into an age. The rows are drawn with the window's
 * font, so they appear only while the window exists.
 */
#include "game/grownups/obj_age_input_list.h"
#include "game/shell/dump_fields.h"

#include <cmath>

#include "engine/text/text.h"
#include "game/grownups/age_gate_texts.h"
#include "game/grownups/obj_age_input_btn.h"
#include "game/grownups/obj_age_input_window.h"
#include "game/lang/text_sprite.h"
#include "game/shell/builtin_sprites.h"

namespace game {
namespace {

constexpr double panel_w = 900, panel_h = 500;
constexpr double press_half_h = 100;  // the touch area reaches a little further down than across
constexpr double drag_threshold = 10;
constexpr double heading_size = 60, heading_dy = -180;
constexpr int label_width = 300;
constexpr double button_dx = 85, button_dy = 155;
constexpr int rows_around = 2;  // drawn above and below the centre row
constexpr int black = 0, grey = 8421504, white = 16777215;

}  // namespace

void obj_age_input_list::on_create() {
    sprite_index = builtin_sprite(game(), "spr_age_grey_mask");
    image_xscale = panel_w;
    image_yscale = panel_h;
    age_list_set_start_year();
    const AgeGateTexts& texts = age_gate_texts(g().current_mod);
    heading_ = _text_to_sprite(game(), texts.heading, heading_size, eng::text::style_id::italic, label_width);
    // Type 0 is cancel on the left, type 1 is OK on the right. Each button gets this picker's id,
    // and the picker keeps theirs so that on_destroy can find them.
    for (int type : {0, 1}) {
        auto& b = runtime().create<obj_age_input_btn>(x + (type ? button_dx : -button_dx), y + button_dy, -4);
        b.type = type;
        b.list = id();
        b.set_text(type ? texts.ok : texts.cancel);
        (type ? confirm_btn : cancel_btn) = b.id();
    }
}

// A negative age means none. The placeholder then takes a row of its own, so the last row is 121
// instead of 120 and both lists end 120 years back. Otherwise an age is its own row number: 30
// sets the offset to 30 * space. Clearing scr_spd stops any movement left over.
void obj_age_input_list::age_list_set_start_year(int chosen_age) {
    first_choose = chosen_age < 0;
    total_years = first_choose ? 121 : 120;
    age = first_choose ? placeholder_row : chosen_age;
    motion.offset = age * space;
    motion.scr_spd = 0;
    motion.min_offset = 0;
    motion.max_offset = total_years * space;
}

// With 2024 as the current year and the placeholder in the list, row 13 reads 2011, row 14 "----"
// and row 15 2010, because the rows after the placeholder shift by one; row 121 reads 1904.
// Without the placeholder, row 15 reads 2009.
std::string obj_age_input_list::row_text(int row) const {
    const auto* w = runtime().get<obj_age_input_window>(window);
    const int year = w ? w->current_year() : runtime().clock().now().civil().year;
    if (!first_choose) return std::to_string(year - row);
    if (row == placeholder_row) return "----";
    return std::to_string(row < placeholder_row ? year - row : year - row + 1);
}

void obj_age_input_list::on_destroy() {
    // The buttons are instances of their own and would outlive the picker; one that is already
    // gone is skipped.
    for (eng::InstanceId b : {cancel_btn, confirm_btn})
        if (eng::Instance* i = runtime().find(b)) i->destroy();
}

void obj_age_input_list::on_cleanup() { free_text_sprite(runtime().graphics(), heading_); }

void obj_age_input_list::on_step() {
    if (md) {
        motion.drag(prev_y, mt_mouse_y);
        // Moving prev_y along makes each step pass on only the movement since the step before.
        prev_y = mt_mouse_y;
        // Measured from the point of the press, so a slow drag counts as well. Once set, scroll
        // stays set until the next press, even if the finger returns to where it began.
        if (std::hypot(mt_mouse_x - start_x, mt_mouse_y - start_y) > drag_threshold) scroll = true;
    }
    motion.glide();
    // Read after the glide, so that the row matches the offset on_draw uses.
    age = motion.row();
}

void obj_age_input_list::on_pressed() {
    if (md || std::abs(mt_mouse_x - x) > wind_x_size || std::abs(mt_mouse_y - y) > press_half_h) return;
    md = true;
    prev_y = start_y = mt_mouse_y;
    start_x = mt_mouse_x;
    scroll = false;
}

void obj_age_input_list::on_global_released() {
    if (!md) return;
    md = false;
    // A touch that stayed within the threshold is a tap; its distance from the centre, negative
    // above it, is what motion gets to choose the row.
    if (scroll)
        motion.release_after_drag();
    else
        motion.release_after_tap(mt_mouse_y - y);
}

void obj_age_input_list::on_user_event(int n) {
    if (n == cancel_event) {
        destroy();
        return;
    }
    // While a finger holds the wheel or it still moves, the centre row can change, so the
    // confirmation is ignored and the picker stays open.
    if (n != confirm_event || md || motion.scr_spd != 0 || (first_choose && age == placeholder_row)) return;
    // Continuing the example of 2024: row 15 reads 2010 and is handed over as 14, and the window
    // shows 2024 - 14 = 2010 again. Row 13 stays 13.
    int chosen = age;
    if (first_choose && chosen > placeholder_row) --chosen;  // the rows below the placeholder lie a year further down
    if (auto* w = runtime().get<obj_age_input_window>(window)) {
        w->age = chosen;
        w->start = false;
    }
    destroy();
}

void obj_age_input_list::on_draw() {
    draw_self();
    eng::Graphics& gfx = runtime().graphics();
    gfx.draw_sprite({.sprite = builtin_sprite(game(), "spr_age_window"), .x = x, .y = y});
    auto* w = runtime().get<obj_age_input_window>(window);
    if (w) {
        // Clamped to the ends of the list: at row 0 only rows 0 to 2 are drawn. Row r stands
        // exactly at the centre when the offset is r * space.
        for (int r = std::max(0, age - rows_around); r <= std::min(total_years, age + rows_around); ++r)
            w->font.draw(game(), row_text(r), x, y + r * space - motion.offset, r == age ? black : grey);
    }
    // The window's rim drawn again over the rows: they fade out at the edges of the wheel.
    gfx.draw_sprite({.sprite = builtin_sprite(game(), "spr_age_window_edge"), .x = x, .y = y});
    if (gfx.sprite_exists(heading_))
        gfx.draw_sprite({.sprite = heading_, .x = x, .y = y + heading_dy, .colour = white});
    gfx.fill_rect(x - 70, y - 41 - 2, x + 68, y - 41 + 2, black, 1);
    gfx.fill_rect(x - 70, y + 40 - 2, x + 68, y + 40 + 2, black, 1);
}

void obj_age_input_list::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("offset", motion.offset);
    f.add("scr_spd", motion.scr_spd);
    f.add("age", age);
    f.add("first_choose", first_choose);
    f.add("total_years", total_years);
    f.add("md", md);
    f.add("scroll", scroll);
}

}  // namespace game
