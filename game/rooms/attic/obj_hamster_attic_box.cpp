#include "game/rooms/attic/obj_hamster_attic_box.h"

#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/attic/obj_hamster_attic_environment.h"
#include "game/rooms/attic/obj_hamster_attic_hamster.h"
#include "game/shell/dump_fields.h"

namespace game {

obj_hamster_attic_box::obj_hamster_attic_box(AtticRoomPtr room)
    : obj_hamster_lifted_box(attic::box_put_back_within), room_(std::move(room)) {}

eng::Instance* obj_hamster_attic_box::hamster() { return room_->hamster.get(); }

void obj_hamster_attic_box::flight_started(bool refused) {
    if (!refused) return;
    if (auto* h = room_->hamster.get()) h->refuse();
}

void obj_hamster_attic_box::put_back(bool flown) {
    if (auto* piece = runtime().get<obj_hamster_attic_environment>(parent)) {
        piece->set_lifted(false);
        // Put back at once, the piece's press is not over: it never saw the release.
        if (flown) piece->press_over();
    }
    destroy();
}

void obj_hamster_attic_box::dump_fields(DumpFields& f) const {
    obj_hamster_lifted_box::dump_fields(f);
    f.add("parent", parent);
}

}  // namespace game
