#include "game/house/obj_hamster_sleeper.h"

#include "game/house/evening_layout.h"
#include "game/house/house_openings.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"

namespace game {

void obj_hamster_sleeper::on_create() {
    sprite_index = loadSprite(game(), house::path(house::sleeper_skeleton_file), house::sleeper_name);
    image_blend = house::lamp_light;
    skeleton_animation_set(house::sleep_animation);
    // The four sleepers do not breathe in step.
    const int frames = skeleton_animation_get_frames();
    if (frames > 1) skeleton_animation_set_frame(0, runtime().random().irandom(frames - 1));
}

void obj_hamster_sleeper::stir() {
    if (skeleton_animation_get() == house::sleep_animation) skeleton_animation_set(house::stir_animation, 0, false);
}

void obj_hamster_sleeper::on_animation_end() {
    if (skeleton_animation_get() == house::stir_animation) skeleton_animation_set(house::sleep_animation);
}

void obj_hamster_sleeper::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add("game_name", game_name);
}

}  // namespace game
