#include "game/rooms/attic/obj_hamster_attic_hamster.h"

#include "game/audio/obj_music_new.h"
#include "game/rooms/attic/obj_hamster_attic_environment.h"
#include "game/rooms/attic/prompt_controller.h"
#include "game/rooms/common/item_hints.h"
#include "game/rooms/common/item_rects.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"

namespace game {

void obj_hamster_attic_hamster::on_create() {
    mt_global = true;
    sprite_index = loadSprite(game(), std::string(attic::house_row.folder) + "burrow_land.json", "spr_hamster_attic");
    skeleton_animation_set("idle_0", 0, false);
}

int obj_hamster_attic_hamster::get_anim_idx(double px, double py) const {
    return first_item_at(bbox_arr, px - x, py - y);
}

const attic::Item* obj_hamster_attic_hamster::item() const {
    if (anim_idx < 0 || anim_idx >= attic::item_count) return nullptr;
    return &attic::items[static_cast<std::size_t>(anim_idx)];
}

std::string obj_hamster_attic_hamster::get_anim_snd() const { return item() ? item()->effect : ""; }
std::string obj_hamster_attic_hamster::get_voice_snd() const { return item() ? item()->voice : ""; }

void obj_hamster_attic_hamster::start_action(int item_number, bool overlap) {
    anim_idx = item_number;
    obj_music_new& sounds = sound_manager(game());
    sounds._stop_voice();
    if (anim_idx != attic::inkwell_item) sounds.play_file_snd(get_voice_snd(), {.voice = true});
    sounds.play_file_snd(get_anim_snd(), {.overlap = overlap});
    skeleton_animation_set(action_name(anim_idx), 0, false);
    if (anim_idx == attic::inkwell_item)
        inkwell_line_.arm(attic::inkwell_voice_frame);
    else
        inkwell_line_.disarm();
}

void obj_hamster_attic_hamster::on_global_pressed() {
    if (g().is_zooming) return;
    if (auto* prompt = runtime().first<prompt_controller>()) prompt->reset_countdown();
    if (!is_idle()) return;
    anim_idx = get_anim_idx(mt_mouse_x, mt_mouse_y);
    if (anim_idx < 0) return;
    remove_hint_hands(runtime());
    if (anim_idx == attic::mousetrap_item) {
        if (++mousetrap_click_count < attic::mousetrap_presses) return;
        mousetrap_click_count = 0;
    }
    start_action(anim_idx);
    const bool samovar = anim_idx == attic::samovar_item;
    runtime().each<obj_hamster_attic_environment>([&](obj_hamster_attic_environment& piece) {
        piece.click_count = 0;
        const bool closing = piece.is_furniture() && piece.furniture().open();
        piece.close_request(false);
        // The drawer in front of the hamster gets out of the samovar's way.
        if (closing && samovar && piece.index == attic::front_drawer)
            piece.image_speed = attic::front_drawer_fast_close;
    });
}

void obj_hamster_attic_hamster::on_step() {
    if (skeleton_animation_get() == action_name(attic::inkwell_item) &&
        inkwell_line_.reached(skeleton_animation_get_frame()))
        sound_manager(game()).play_file_snd(attic::items[attic::inkwell_item].voice, {.voice = true});
}

void obj_hamster_attic_hamster::on_animation_end() {
    const std::string playing = skeleton_animation_get();
    if (playing == "idle_0")
        skeleton_animation_set("idle_1", 0, false);
    else if (playing == "idle_1")
        skeleton_animation_set("idle_2", 0, false);
    else if (playing == "idle_2" || playing == "wrong")
        skeleton_animation_set("idle_0", 0, false);
    else if (anim_idx >= 0 && playing == action_name(anim_idx))
        action_finished();
}

void obj_hamster_attic_hamster::action_finished() {
    if (anim_idx == attic::clock_item) {
        runtime().each<obj_hamster_attic_environment>([](obj_hamster_attic_environment& piece) {
            if (piece.anim_idx != attic::clock_item) return;
            piece.visible = true;
            piece.skeleton_animation_set("show", 0, false);
        });
    }
    if (auto* prompt = runtime().first<prompt_controller>()) prompt->found(anim_idx);
    // After the line of the item, if it still goes on.
    if (actions.count(g().is_zooming)) sound_manager(game()).play_voice_after(attic::inspiration_after_actions);
    skeleton_animation_set("idle_0", 0, false);
    anim_idx = -1;
}

void obj_hamster_attic_hamster::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("anim_idx", anim_idx);
    f.add("mousetrap_click_count", mousetrap_click_count);
    f.add("item_counter", actions.item_counter);
    f.add("inter_flag", actions.inter_flag);
}

}  // namespace game
