#include "game/rooms/gym/obj_hamster_gym_box.h"

#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/rooms/gym/obj_hamster_gym_hamster.h"
#include "game/shell/dump_fields.h"

namespace game {

eng::Instance* obj_hamster_gym_box::hamster() { return room_->hamster.get(); }

void obj_hamster_gym_box::flight_started(bool refused) {
    if (auto* env = room_->environment.get()) env->block_touch(true);
    if (!refused) return;
    if (auto* h = room_->hamster.get()) h->refuse();
}

void obj_hamster_gym_box::put_back(bool flown) {
    auto* env = room_->environment.get();
    if (eng::skel::Skeleton* pose = env ? env->skeleton() : nullptr) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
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
    const auto* h = room_->hamster.get();
    if (flown && env && !(h && h->refusing())) env->block_touch(false);
}

void obj_hamster_gym_box::dump_fields(DumpFields& f) const {
    obj_hamster_lifted_box::dump_fields(f);
    f.add("box_idx", box_idx);
    f.add_list("slots", slots);
}

}  // namespace game
