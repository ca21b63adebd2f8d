/*
 * Links a lifted box to the gym around it. The environment's lift_box fills box_idx and slots;
 * flight_started blocks touch, and put_back restores the skeleton from the saved slots, then
 * destroys the box.
 */
#include "game/rooms/gym/obj_hamster_gym_box.h"

#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/rooms/gym/obj_hamster_gym_hamster.h"
#include "game/shell/dump_fields.h"

namespace game {

eng::Instance* obj_hamster_gym_box::hamster() { return runtime().first<obj_hamster_gym_hamster>(); }

void obj_hamster_gym_box::flight_started(bool refused) {
    if (auto* env = runtime().first<obj_hamster_gym_environment>()) env->is_block_touch = true;
    if (!refused) return;
    // put_back looks for this animation to decide who frees the touch.
    if (auto* h = runtime().first<obj_hamster_gym_hamster>()) h->skeleton_animation_set("wrong", 0, false);
}

void obj_hamster_gym_box::put_back(bool flown) {
    auto* env = runtime().first<obj_hamster_gym_environment>();
    if (eng::skel::Skeleton* pose = env ? env->skeleton() : nullptr) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // The position in the list is the slot's suffix: box 3 with two entries restores
            // "box_3_0" and "box_3_1". An empty entry means the slot showed nothing, so it is
            // cleared.
            const std::string name = "box_" + std::to_string(box_idx) + "_" + std::to_string(i);
            if (slots[i].empty())
                pose->clear_slot_attachment(name);
            else
                pose->set_slot_attachment(name, slots[i]);
        }
    }
    slots.clear();
    destroy();
    // The hamster lets go of the touch itself when it has finished refusing the box.
    const auto* h = runtime().first<obj_hamster_gym_hamster>();
    // A box put back without a flight leaves the touch block as it is.
    if (flown && env && !(h && h->skeleton_animation_get() == "wrong")) env->is_block_touch = false;
}

void obj_hamster_gym_box::dump_fields(DumpFields& f) const {
    obj_hamster_lifted_box::dump_fields(f);
    f.add("box_idx", box_idx);
    f.add_list("slots", slots);
}

}  // namespace game
