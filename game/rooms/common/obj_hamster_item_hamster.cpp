#include "game/rooms/common/obj_hamster_item_hamster.h"

#include <algorithm>

#include "game/audio/obj_music_new.h"
#include "game/rooms/common/obj_hamster_item_prompt.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"

namespace game {

obj_hamster_item_hamster::obj_hamster_item_hamster(Looks looks, std::vector<ItemAction> actions)
    : looks_(std::move(looks)), actions_(std::move(actions)) {}

void obj_hamster_item_hamster::on_create() {
    mt_global = true;
    sprite_index = loadSprite(game(), looks_.file, looks_.cache_name);
    idle(0);
}

void obj_hamster_item_hamster::idle(std::size_t n) { skeleton_animation_set(looks_.idles[n], 0, looks_.idles_loop); }

const ItemAction* obj_hamster_item_hamster::item() const {
    if (anim_idx < 0 || static_cast<std::size_t>(anim_idx) >= actions_.size()) return nullptr;
    return &actions_[static_cast<std::size_t>(anim_idx)];
}

std::string obj_hamster_item_hamster::get_anim_snd() const { return item() ? item()->effect : ""; }

std::string obj_hamster_item_hamster::get_voice_snd() const { return item() ? item()->voice : ""; }

void obj_hamster_item_hamster::start_action(int n, bool overlap) {
    anim_idx = n;
    const ItemAction* it = item();
    if (!it) return;
    obj_music_new& sounds = sound_manager(game());
    sounds._stop_voice();
    if (it->voice_frame <= 0) sounds.play_file_snd(it->voice, {.voice = true});
    sounds.play_file_snd(it->effect, {.overlap = overlap});
    skeleton_animation_set(action_name(n), 0, false);
    if (it->voice_frame > 0)
        voice_cue_.arm(it->voice_frame);
    else
        voice_cue_.disarm();
}

void obj_hamster_item_hamster::on_global_pressed() {
    if (g().is_zooming) return;
    touched();
    if (!is_idle()) return;
    anim_idx = get_anim_idx(mt_mouse_x, mt_mouse_y);
    if (anim_idx < 0 || !takes_painted(anim_idx)) return;
    start_action(anim_idx);
    took_painted(anim_idx);
}

void obj_hamster_item_hamster::on_step() {
    const ItemAction* it = item();
    if (!it || skeleton_animation_get() != action_name(anim_idx)) return;
    if (voice_cue_.reached(skeleton_animation_get_frame()))
        sound_manager(game()).play_file_snd(it->voice, {.voice = true});
}

void obj_hamster_item_hamster::on_animation_end() {
    const std::string ended = skeleton_animation_get();
    const auto idles = looks_.idles;
    if (const auto at = std::find(idles.begin(), idles.end(), ended); at != idles.end()) {
        idle(static_cast<std::size_t>(at - idles.begin() + 1) % idles.size());
    } else if (ended == "wrong") {
        idle(0);
    } else if (item() && ended == action_name(anim_idx)) {
        action_over(anim_idx);
        if (obj_hamster_item_prompt* room_hints = hints()) room_hints->found(anim_idx);
        voice_cue_.disarm();
        idle(0);
        anim_idx = -1;
    }
}

void obj_hamster_item_hamster::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("anim_idx", anim_idx);
}

}  // namespace game
