#include "game/dialogs/obj_dlg.h"

#include <vector>

#include "game/dialogs/dialog_kinds.h"
#include "game/dialogs/dialog_layouts.h"
#include "game/dialogs/obj_dlg_btn.h"
#include "game/dialogs/obj_dlg_pic.h"
#include "game/dialogs/obj_dlg_text.h"
#include "game/input/modal_frame.h"
#include "game/input/obj_screen_locker.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/load_sprite.h"
#include "game/shell/text_sprites.h"

namespace game {
namespace {

constexpr int close_event = 0;
constexpr int build_event = 1;
constexpr int build_alarm = 1;
constexpr int toast_alarm = 2;

constexpr double frame_scale = 1.5;
constexpr double modal_frame_scale = 2;
constexpr double frame_depth = -100;
constexpr int text_tint = 14651441;

}  // namespace

void obj_dlg::on_create() {
    track_back_key = true;
    sprite_index = loadSprite(game(), "UI/dlg/spr_base_dlg7_7.png", "spr_base_dlg7_7");
    const ModalParts parts = open_modal_frame(*this, frame_scale, frame_depth, close_event);
    scr = parts.locker;
    ist = parts.close;
    toast = true;

    name.clear();
    // The kind is not known yet: open_dialog sets name after create returns, so the content waits
    // for this alarm.
    alarm[build_alarm] = 1;
}

void obj_dlg::on_alarm(int n) {
    if (n == build_alarm) event_user(build_event);
    if (n == toast_alarm) toast = true;
}

void obj_dlg::on_user_event(int n) {
    if (n == close_event) close_dialogs(game());
    if (n == build_event) build_content();
}

void obj_dlg::on_back_key() { event_user(close_event); }

void obj_dlg::build_content() {
    const DialogKind* kind = get_dialog(name);
    if (!kind) return;
    Game& gm = game();
    eng::Runtime& rt = runtime();
    if (kind->modal_only) {
        track_back_key = false;
        image_xscale = image_yscale = modal_frame_scale;
        if (eng::Instance* close = rt.find(ist)) close->destroy();
        ist = eng::noone;
        if (auto* locker = rt.get<obj_screen_locker>(scr)) locker->obj = eng::noone;
    }
    for (const DialogButton& b : kind->buttons) {
        const LayoutPos pos = get_btn_pos(gm, b.slot);
        auto& btn = rt.create<obj_dlg_btn>(pos.x, pos.y, depth - 1);
        btn.ind = b.slot;
        if (b.long_plate) btn.sprite_index = loadSprite(gm, "UI/dlg/btn_l_size.png", "spr_btn_long");
        btn.spr = spr_text(gm, b.label);
        btn.use = std::string(b.use);
        btn.past_gate = b.past_gate;
    }
    const LayoutPos text_pos = get_text_pos(gm, kind->text.slot);
    auto& text = rt.create<obj_dlg_text>(text_pos.x, text_pos.y, depth - 2);
    text.ind = kind->text.slot;
    text.col = text_tint;
    text.spr_text = text.sprite_index = text.mask_index = spr_text(gm, kind->text.entry);
    if (kind->picture) {
        const LayoutPos pic_pos = get_pic_pos(gm, kind->picture->slot);
        auto& pic = rt.create<obj_dlg_pic>(pic_pos.x, pic_pos.y, depth - 3);
        pic.ind = kind->picture->slot;
        pic.sprite_index = loadSprite(gm, std::string(kind->picture->file), std::string(kind->picture->cache_name));
    }
}

obj_dlg& open_dialog(Game& game, std::string_view kind) {
    auto& dlg = game.rt.create<obj_dlg>(0, 0);
    dlg.name = std::string(kind);
    return dlg;
}

void close_dialogs(Game& game) {
    eng::Runtime& rt = game.rt;
    // Ids are collected first and destroyed afterwards, so nothing is removed while the room's
    // instances are being walked. Each id is looked up again because it can be noone, as ist is
    // for a modal-only kind, or already gone by its turn.
    std::vector<eng::InstanceId> doomed;
    rt.each<obj_dlg>([&](const obj_dlg& d) { doomed.insert(doomed.end(), {d.scr, d.ist, d.id()}); });
    const auto add = [&](const eng::Instance& i) { doomed.push_back(i.id()); };
    rt.each<obj_dlg_btn>(add);
    rt.each<obj_dlg_text>(add);
    rt.each<obj_dlg_pic>(add);
    for (eng::InstanceId id : doomed)
        if (eng::Instance* i = rt.find(id)) i->destroy();
}

}  // namespace game
