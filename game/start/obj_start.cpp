#include "game/start/obj_start.h"

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/storage/file_area.h"
#include "engine/storage/text_file.h"
#include "game/audio/obj_music_new.h"
#include "game/audio/snd.h"
#include "game/bedtime/obj_bedtime.h"
#include "game/bedtime/play_controls.h"
#include "game/dialogs/obj_layout_editor.h"
#include "game/grownups/obj_age_input_controller.h"
#include "game/grownups/obj_captcha.h"
#include "game/input/obj_bg.h"
#include "game/input/obj_mtPool.h"
#include "game/services/obj_event_manager.h"
#include "game/services/obj_services.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/settings.h"

namespace game {
namespace {

constexpr int services_timer = 1;
constexpr int leave_timer = 0;
// Stands in for the logo's end when there is no logo to play.
constexpr int logo_missing_timer = 2;
constexpr int short_wait = 10;                           // frames
constexpr int long_wait = 3 * eng::Runtime::game_speed;  // first Android start
constexpr const char* logo_sprite = "spr_logo";

bool pack_not_ready(const std::string& answer) {
    // With exceptions turned off, unreadable text gives a discarded value that is not an object,
    // so it counts as not "not_ready" and does not hold the game back.
    const auto json = nlohmann::json::parse(answer, nullptr, false);
    return json.is_object() && json.contains("r") && json["r"] == "not_ready";
}

}  // namespace

void obj_start::on_create() {
    Game& gm = game();
    Globals& gl = g();
    gl.remote_init = false;
    start_optimize = false;

    runtime().random().randomize(eng::Clock::ticks_us());
    gm.services.device->keep_screen_on(true);
    gl.project_directory = gm.project_directory;
    gl.load_res.clear();
    gl.load_res_name.clear();
    gl.update_lang = false;
    gl.is_zooming = false;
    get_setting(gm);
    // A family computer's launcher sets the daily play time on the command line.
    if (gm.play_limit) set_play_limit(gm, *gm.play_limit);

    runtime().create<obj_age_input_controller>(0, 0, 0);
    offer_parental_gate(gm);

    const auto os = gm.services.os;
    assets_init = os != eng::platform::Os::android;
    if (os == eng::platform::Os::desktop) {
        event_user(1);
        event_user(0);
        alarm[leave_timer] = 1;
        return;
    }
    snd(gm, builtin_sound::snd_logo, false, 10);
    sprite_index = builtin_sprite(gm, logo_sprite);
    image_index = 0;
    image_speed = 1;
    if (sprite_index == eng::no_sprite) alarm[logo_missing_timer] = 1;
}

void obj_start::on_animation_end() {
    image_speed = 0;
    // Holds the last picture: a logo of 30 frames stays on index 29. The max keeps the index at 0
    // when there are no frames.
    image_index = std::max(0, runtime().graphics().sprite_frames(sprite_index) - 1);
    // If the assets are still being copied, on_async() raises this event later. Whichever of the
    // two comes second does it, so the instances are created once.
    if (assets_init) event_user(1);
}

void obj_start::on_async(const eng::ValueMap& event) {
    if (event.text("id") != "assets_copy") return;
    assets_init = true;
    Game& gm = game();
    // Only the presence of the file counts here: it is absent on the first start and written at
    // once, so later starts take the short waits. start_optimize has to be set before user event
    // 1, which reads it to choose the wait.
    if (!gm.files.exists(files::first_start)) {
        start_optimize = true;
        eng::storage::write_text(gm.files, files::first_start, "kek");
    }
    if (logo_stopped()) event_user(1);
}

void obj_start::on_user_event(int n) {
    if (n == 1) {
        create_long_lived();
    } else if (n == 0) {
        arm_leave_timer();
    }
}

void obj_start::on_alarm(int n) {
    if (n == services_timer) {
        event_user(0);
    } else if (n == leave_timer) {
        leave();
    } else if (n == logo_missing_timer) {
        on_animation_end();
    }
}

void obj_start::create_long_lived() {
    eng::Runtime& rt = runtime();
    rt.create<obj_services>(1, 1);
    rt.create<obj_mtPool>(1, 1, -1);
    rt.create<obj_bg>(1, 1);
    rt.create<obj_event_manager>(1, 1, -1);
    rt.create<obj_music_new>(-288, -365, 100500);
    rt.create<obj_bedtime>(1, 1);
    // A developer's tool: only for a run that was given a source tree to write into.
    if (game().services.os == eng::platform::Os::desktop && !g().project_directory.empty())
        rt.create<obj_layout_editor>(0, 0);
    alarm[services_timer] = start_optimize ? long_wait : short_wait;
}

void obj_start::arm_leave_timer() {
    // The long wait applies only while remote_init is still false on a first start; otherwise 10
    // frames are enough.
    alarm[leave_timer] = start_optimize && !g().remote_init ? long_wait : short_wait;
    // The callback holds the runtime and not this instance, so the answer can still be posted
    // after the start screen is gone. The runtime itself must outlive the request.
    game().services.consent->start([&rt = runtime()](eng::ValueMap e) { rt.post_async(std::move(e)); });
}

void obj_start::on_draw() {
    runtime().graphics().clear(0xFFFFFF, 1);
    draw_self();
    // Cuts the rest of the wait short once remote_init is set. A timer at 2 or less is left alone,
    // so drawing does not keep setting it again.
    if (g().remote_init && logo_stopped() && alarm[leave_timer] > 2) alarm[leave_timer] = 1;
}

void obj_start::leave() {
    Game& gm = game();
    Globals& gl = g();
    if (sprite_index != eng::no_sprite) {
        sprite_index = eng::no_sprite;
        free_builtin_sprite(gm, logo_sprite);
    }
    // A pack that must be fetched again (replaced on the server, or gone) is
    // fetched only when it can be: offline, the game speaks what it has
    // instead of opening the grid at every start.
    if (gl.current_mod != "XX" && gl.current_mod != "en" && gm.services.device->network_available() &&
        pack_not_ready(gm.services.remote_assets->check("sound/" + gl.current_mod))) {
        gl.update_lang = true;
        room_goto_ext(gm, gm.rooms.rm_langSel, 0, true);
        return;
    }
    if (gl.current_mod == "XX") {
        if (gm.services.device->language() == "en") {
            gl.current_mod = "en";
            save_settings(gm);
            room_goto_ext(gm, gm.rooms.rm_menu, 0, true);
        } else {
            room_goto_ext(gm, gm.rooms.rm_langSel, 0, true);
        }
        return;
    }
    room_goto_ext(gm, gm.rooms.rm_menu, 0, true);
}

}  // namespace game
