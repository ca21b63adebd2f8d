#pragma once
// The furniture of a room whose pieces share one skeleton (the kitchen's and
// the gym's): a touch listener with no touch area of its own. While
// is_block_touch is set, the room's items take no touch; the others of the
// room set and clear it with block_touch (the room camera on every frame of a
// move in the kitchen, until a move arrives back at the room view).
#include "game/input/mtObj.h"

namespace game {

class obj_hamster_room_environment : public mtObj {
    ENG_OBJECT(obj_hamster_room_environment, mtObj)
public:
    bool is_block_touch = false;

    void block_touch(bool on) { is_block_touch = on; }

    void dump_fields(DumpFields& f) const override {
        mtObj::dump_fields(f);
        f.add("is_block_touch", is_block_touch);
    }
};

}  // namespace game
