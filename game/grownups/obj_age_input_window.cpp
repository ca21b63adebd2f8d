#include "game/grownups/obj_age_input_window.h"
#include "game/shell/dump_fields.h"

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/text/text.h"
#include "game/grownups/age_gate_texts.h"
#include "game/grownups/obj_age_input_confirm.h"
#include "game/grownups/obj_age_input_link.h"
#include "game/grownups/obj_age_input_list.h"
#include "game/lang/text_sprite.h"
#include "game/services/send_event.h"
#include "game/shell/builtin_sprites.h"

namespace game {
namespace {

constexpr double panel_w = 900, panel_h = 500;
constexpr double explanation_size = 30;
constexpr int explanation_width = 800;
constexpr double explanation_dy = -180;
constexpr double confirm_dy = 140;
constexpr double link_margin = 20;
constexpr int black = 0;

}  // namespace

void obj_age_input_window::on_create() {
    Game& gm = game();
    gm.mixer.pause_all();
    send_event(gm, "ads_counter", {std::string("age_gate"), std::string("age_request")});
    sprite_index = builtin_sprite(gm, "spr_age_white_mask");
    image_xscale = panel_w;
    image_yscale = panel_h;
    const AgeGateTexts& texts = age_gate_texts(g().current_mod);
    text_str = _text_to_sprite(gm, texts.explanation, explanation_size, eng::text::style_id::label, explanation_width);

    auto& button = runtime().create<obj_age_input_confirm>(x, y + confirm_dy, -2);
    button.window = id();
    button.set_text(texts.confirm);
    confirm = button.id();

    auto& l = runtime().create<obj_age_input_link>(0, 0, -2);
    l.set_text(texts.link);
    // The text has to be rendered first, since the position depends on its width: a width of 201
    // gives half = 100 and x = view_x + 120, which keeps the margin to the left of a centred text.
    const double half = std::floor(runtime().graphics().sprite_size(l.text).width / 2.0);
    l.x = g().view_x + link_margin + half;
    l.y = g().view_y + link_margin;
    link = l.id();
}

void obj_age_input_window::on_cleanup() {
    free_text_sprite(runtime().graphics(), text_str);
    font.release(runtime().graphics());
}

void obj_age_input_window::on_pressed() {
    // press stays set until the finger is lifted, so one touch asks for the picker only once.
    if (press || std::abs(mt_mouse_x - x) > wind_x_size || std::abs(mt_mouse_y - y) > wind_y_size) return;
    press = true;
    open_picker();
}

void obj_age_input_window::open_picker() {
    if (list_.get()) return;
    auto& list = runtime().create<obj_age_input_list>(x, y, -3);
    list_.set(list);
    list.window = id();
    if (!start) list.age_list_set_start_year(age);
}

int obj_age_input_window::current_year() const { return runtime().clock().now().civil().year; }

void obj_age_input_window::close() {
    for (eng::InstanceId part : {confirm, link})
        if (eng::Instance* i = runtime().find(part)) i->destroy();
    if (auto* list = list_.get()) list->destroy();
    destroy();
}

void obj_age_input_window::on_draw() {
    draw_self();
    eng::Graphics& gfx = runtime().graphics();
    gfx.fill_rect(x - 80, y - 51 - 2.5, x + 78, y - 51 + 2.5, black, 1);
    gfx.fill_rect(x - 80, y + 50 - 2.5, x + 78, y + 50 + 2.5, black, 1);
    // Until a year is chosen the alpha swings between 0 and 1. blink_c grows by 0.2 a step, so a
    // full swing takes about 31 steps.
    const double blink = start ? 0.5 + 0.5 * std::sin(blink_c) : 1;
    gfx.draw_sprite({.sprite = builtin_sprite(game(), "spr_age_select"), .x = x, .y = y, .alpha = blink});
    if (gfx.sprite_exists(text_str))
        gfx.draw_sprite({.sprite = text_str, .x = x, .y = y + explanation_dy, .colour = black});
    font.draw(game(), start ? "----" : std::to_string(current_year() - age), x, y, black);
}

void obj_age_input_window::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("start", start);
    f.add("age", age);
    f.add("press", press);
}

}  // namespace game
