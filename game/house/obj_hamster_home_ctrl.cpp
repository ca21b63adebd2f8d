#include "game/house/obj_hamster_home_ctrl.h"

#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/input/touch_input.h"
#include "game/dialogs/obj_dlg.h"
#include "game/house/evening_layout.h"
#include "game/house/house_openings.h"
#include "game/house/obj_gym_prompt.h"
#include "game/house/obj_hamster_coming_soon.h"
#include "game/house/obj_hamster_room_btn.h"
#include "game/house/obj_hamster_sleeper.h"
#include "game/house/obj_house_night.h"
#include "game/input/modal_frame.h"
#include "game/input/obj_btn.h"
#include "game/services/waiting_dialogs.h"
#include "game/shell/bounding_box.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/dump_fields.h"
#include "game/shell/house_rooms.h"
#include "game/shell/load_sprite.h"
#include "game/shell/room_goto_ext.h"

namespace game {
namespace {

constexpr double sign_feet = 50;  // the sign stands on the floor of its opening
// In front of the rooms' pictures and behind the house's frame around them.
constexpr double sleeper_depth = -14.5;
// In front of the house, behind the parental button (-20).
constexpr double night_touch_depth = -19;

}  // namespace

void obj_hamster_home_ctrl::on_create() {
    x = house::centre_x;
    y = house::centre_y;
    depth = -15;
    track_back_key = true;
    evening = g().bedtime == Bedtime::asleep;
    sprite_index = evening ? loadSprite(game(), house::path(house::evening_house_file), house::evening_house_name)
                           : loadSprite(game(), house::path(house::house_file), house::house_name);
    spr_room_bg = loadSprite(game(), house::path(house::room_bg_file), house::room_bg_name);
    for (const house::HouseRoom* r : house::house_rooms()) {
        // Behind the house, which shows them through its openings.
        auto& btn = runtime().create<obj_hamster_room_btn>(
            x + r->dx, y + r->dy, depth + 1 + static_cast<double>(house::house_room_index(*r)));
        screen_->buttons.add(btn);
        btn.game_name = r->name;
        btn.sprite_index =
            evening ? loadSprite(game(), house::path(house::night_file(r->cover)), house::night_cover_name(*r))
                    : loadSprite(game(), house::path(r->cover), std::string(r->cover_name));
        btn.image_xscale = btn.image_yscale = 1 / r->shrink;
    }
    screen_->coming_soon.set(runtime().create<obj_hamster_coming_soon>(x + house::coming_soon_dx,
                                                                       y + house::coming_soon_dy + sign_feet, -16));
    if (evening)
        put_to_bed();
    else
        alarm[0] = hint_steps;
}

// The rooms in lamp light and out of reach, a hamster asleep in each, the sign at rest.
void obj_hamster_home_ctrl::put_to_bed() {
    screen_->buttons.each([&](obj_hamster_room_btn& b) {
        b.mt_enable = false;
        b.image_blend = house::lamp_light;
        const house::HouseRoom& row = *house::find_house_room(b.game_name);
        const auto at = house::in_opening(row, row.bed_x, row.bed_y);
        auto& sleeper = runtime().create<obj_hamster_sleeper>(at.x, at.y, sleeper_depth);
        sleeper.game_name = b.game_name;
        sleeper.image_xscale = sleeper.image_yscale = 1 / row.shrink;
        screen_->sleepers.add(sleeper);
    });
    if (auto* sign = screen_->coming_soon.get()) {
        sign->mt_enable = false;
        sign->image_speed = 0;
        sign->image_blend = house::lamp_light;
    }
    runtime().create<obj_house_night>(0, 0, night_touch_depth, screen_);
}

bool obj_hamster_home_ctrl::calm() const { return house_screen_free(game()) && fingers_up(game()); }

bool obj_hamster_home_ctrl::go_to_bed() {
    room_goto_ext(game(), game().rooms.rm_menu, slow_cross_fade, true);
    return true;
}

void obj_hamster_home_ctrl::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add("evening", evening);
}

void obj_hamster_home_ctrl::on_alarm(int n) {
    if (n == 0) show_hint();
}

// While a dialog or the parental gate is open the hand stays away: the rooms
// it would point at take no touch then.
void obj_hamster_home_ctrl::show_hint() {
    alarm[0] = hint_steps;
    if (modal_open(runtime())) return;
    std::vector<obj_hamster_room_btn*> all, unvisited;
    screen_->buttons.each([&](obj_hamster_room_btn& b) {
        all.push_back(&b);
        if (!house::visited(game(), b.game_name)) unvisited.push_back(&b);
    });
    const auto& pool = unvisited.empty() ? all : unvisited;
    if (pool.empty()) return;
    const obj_hamster_room_btn& target =
        *pool[static_cast<std::size_t>(runtime().random().irandom(static_cast<int>(pool.size()) - 1))];
    auto& hand = runtime().create<obj_gym_prompt>(target.x, target.y, -50);
    // Below the middle of the screen the hand points up from underneath.
    if (target.y > runtime().room_def(runtime().room()).height / 2) hand.image_yscale = -1;
}

void obj_hamster_home_ctrl::on_step() {
    if (game().services.os == eng::platform::Os::desktop && game().renderer && game().input.key_pressed("ctrl"))
        game().renderer->set_window_size(wide_window_w, wide_window_h);
}

void obj_hamster_home_ctrl::on_back_key() {
    if (!any_button_frozen(runtime()) && runtime().count<obj_dlg>() == 0) open_dialog(game(), "exit");
}

void obj_hamster_home_ctrl::on_draw() {
    eng::Graphics& gfx = runtime().graphics();
    gfx.draw_sprite({.sprite = spr_room_bg,
                     .x = x + house::coming_soon_dx,
                     .y = y + house::coming_soon_dy,
                     .colour = evening ? house::lamp_light : 0xFFFFFF});
    draw_self();
    if (evening) return;
    const int badge = builtin_sprite(game(), "spr_new");
    screen_->buttons.each([&](const obj_hamster_room_btn& b) {
        if (house::visited(game(), b.game_name)) return;
        if (const auto box = bounding_box(b)) gfx.draw_sprite({.sprite = badge, .x = b.x, .y = box->top});
    });
}

}  // namespace game
