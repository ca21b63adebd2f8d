#include "game/services/obj_update_offer.h"

#include "burrowland/build_settings.h"
#include "engine/text/text.h"
#include "game/input/modal_frame.h"
#include "game/input/parental_gate_request.h"
#include "game/lang/text_sprite.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/load_sprite.h"

namespace game {
namespace {

constexpr double frame_scale = 1.35;
constexpr double frame_depth = -150;  // in front of the game's other dialogs
constexpr double picture_dy = -70, versions_dy = 12, accept_dy = 90;
constexpr double versions_size = 30;
// Packed with blue highest and red lowest: 223 * 65536 + 144 * 256 + 49 = 14651441.
constexpr int text_colour = 14651441;  // RGB 49, 144, 223

}  // namespace

std::string version_change_text(std::string_view running, std::string_view offered) {
    // Version numbers read left to right in every language: isolated so, the
    // arrow points from the running version to the offered one in Arabic,
    // Hebrew and Persian too, where the line would otherwise be laid out right
    // to left.
    constexpr std::string_view left_to_right_isolate = "\u2066", pop_isolate = "\u2069";
    return std::string(left_to_right_isolate) + std::string(running) + "  \u2192  " + std::string(offered) +
           std::string(pop_isolate);
}

void obj_update_offer::on_create() {
    track_back_key = true;
    sprite_index = loadSprite(game(), "UI/dlg/spr_base_dlg7_7.png", "spr_base_dlg7_7");
    const ModalParts parts = open_modal_frame(*this, frame_scale, frame_depth, decline_event);
    scr = parts.locker;
    ist = parts.close;
    // One depth less than the dialog puts the button in front of it. Each side keeps the other's
    // id, the button to report and the dialog to destroy it.
    auto& take = runtime().create<obj_update_accept>(x, y + accept_dy, depth - 1);
    take.offer = id();
    accept = take.id();
}

void obj_update_offer::set_version(const std::string& offered) {
    free_text_sprite(runtime().graphics(), versions_);
    versions_ = _text_to_sprite(game(), version_change_text(burrowland::build::version, offered), versions_size,
                                eng::text::style_id::label);
    center_text_sprite(game(), versions_);
}

void obj_update_offer::on_cleanup() { free_text_sprite(runtime().graphics(), versions_); }

void obj_update_offer::on_user_event(int n) {
    if (n == decline_event || n == accept_event) answer(n == accept_event);
}

void obj_update_offer::answer(bool accepted) {
    // The parts are looked up by id, so one that has already gone is skipped.
    for (eng::InstanceId part : {scr, ist, accept})
        if (eng::Instance* i = runtime().find(part)) i->destroy();
    destroy();
    if (auto* update = game().services.update) update->answer_offer(accepted);
}

void obj_update_offer::on_draw() {
    draw_self();
    eng::Graphics& gfx = runtime().graphics();
    gfx.draw_sprite({.sprite = builtin_sprite(game(), "spr_update_offer"), .x = x, .y = y + picture_dy});
    if (gfx.sprite_exists(versions_))
        gfx.draw_sprite({.sprite = versions_, .x = x, .y = y + versions_dy, .colour = text_colour});
}

void obj_update_accept::on_create() {
    btn_auto_align = false;
    sprite_index = builtin_sprite(game(), "spr_btnUpdate");
}

void obj_update_accept::on_user_event(int n) {
    // Taking the offer opens the browser: a grown-up's thing.
    if (n == button_action) {
        ask_parental_gate(game(), id());
    } else if (n == parental_gate_passed) {
        if (eng::Instance* o = runtime().find(offer)) o->event_user(obj_update_offer::accept_event);
    }
}

void open_update_offer(Game& game, const std::string& version) {
    // While a dialog is open a second call changes nothing, not even the version shown.
    if (game.rt.count<obj_update_offer>() > 0) return;
    game.rt.create<obj_update_offer>(0, 0).set_version(version);
}

}  // namespace game
