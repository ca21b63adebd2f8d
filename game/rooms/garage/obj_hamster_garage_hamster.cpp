#include "game/rooms/garage/obj_hamster_garage_hamster.h"

#include "game/audio/obj_music_new.h"
#include "game/rooms/common/item_rects.h"
#include "game/rooms/garage/obj_hamster_garage_ctrl.h"
#include "game/rooms/garage/obj_hamster_garage_environment.h"
#include "game/rooms/garage/prompt_controller_garage.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"

namespace game {

using namespace garage;

namespace {

std::string action_name(int item) { return "action_" + std::to_string(item); }

}  // namespace

void obj_hamster_garage_hamster::on_create() {
    mt_global = true;
    if (const auto* ctrl = runtime().first<obj_hamster_garage_ctrl>())
        sprite_index = loadSprite(game(), ctrl->sprite_folder + hamster_file, hamster_cache_name);
    skeleton_animation_set("idle_0");
}

int obj_hamster_garage_hamster::get_anim_idx(double px, double py) const { return first_item_at(bbox_arr, px, py); }

const Item* obj_hamster_garage_hamster::item() const {
    if (anim_idx < 0 || anim_idx >= item_count) return nullptr;
    return &items[static_cast<std::size_t>(anim_idx)];
}

std::string obj_hamster_garage_hamster::get_anim_snd() const { return item() ? item()->effect : ""; }

std::string obj_hamster_garage_hamster::get_voice_snd() const { return item() ? item()->voice : ""; }

void obj_hamster_garage_hamster::start_action(int n) {
    anim_idx = n;
    const Item* it = item();
    if (!it) return;
    obj_music_new& sounds = sound_manager(game());
    sounds._stop_voice();
    sounds.play_file_snd(it->effect);
    skeleton_animation_set(action_name(n), 0, false);
    voice_cue_.arm(it->voice_frame);
}

void obj_hamster_garage_hamster::on_global_pressed() {
    if (g().is_zooming || !is_idle()) return;
    anim_idx = get_anim_idx(mt_mouse_x, mt_mouse_y);
    if (anim_idx == no_item) return;
    start_action(anim_idx);
    runtime().each<obj_hamster_garage_environment>([](obj_hamster_garage_environment& p) {
        if (p.index >= first_furniture && p.index <= last_furniture)
            p.event_user(obj_hamster_room_piece::close_request_event);
    });
}

void obj_hamster_garage_hamster::on_step() {
    const Item* it = item();
    if (!it || skeleton_animation_get() != action_name(anim_idx)) return;
    if (voice_cue_.reached(skeleton_animation_get_frame()))
        sound_manager(game()).play_file_snd(it->voice, {.voice = true});
}

void obj_hamster_garage_hamster::on_animation_end() {
    const std::string ended = skeleton_animation_get();
    if (ended == "idle_0") {
        skeleton_animation_set("idle_11");
    } else if (ended == "idle_11") {
        skeleton_animation_set("idle_0");
    } else if (item() && ended == action_name(anim_idx)) {
        action_finished();
    }
}

void obj_hamster_garage_hamster::action_finished() {
    runtime().each<obj_hamster_garage_environment>([&](obj_hamster_garage_environment& p) {
        if (p.anim_idx != anim_idx) return;
        if (p.row().kind == Kind::loose) {
            // The loose thing goes back to its place.
            p.visible = true;
            p.skeleton_animation_set("show", 0, false);
        }
    });
    if (anim_idx == broom_item) {
        runtime().each<obj_hamster_garage_environment>([](obj_hamster_garage_environment& p) {
            for (const DepthChange& c : broom_depths)
                if (p.index == c.piece) p.depth = p.row().depth;
        });
    }
    if (auto* prompt = runtime().first<prompt_controller_garage>()) prompt->found(anim_idx);
    voice_cue_.disarm();
    skeleton_animation_set("idle_0");
    anim_idx = -1;
}

void obj_hamster_garage_hamster::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("anim_idx", anim_idx);
}

}  // namespace game
