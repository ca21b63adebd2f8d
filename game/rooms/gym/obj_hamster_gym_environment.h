#pragma once
// The gym's furniture: one skeleton of the whole gym, every piece on a track
// of its own. While is_block_touch is set, items take no touch, boxes cannot
// be lifted and no hint comes; the camera clears it when it is back at the
// room view.
#include "game/input/mtObj.h"

namespace game {

class obj_hamster_gym_environment : public mtObj {
    ENG_OBJECT(obj_hamster_gym_environment, mtObj)
public:
    bool is_block_touch = false;

    void on_create() override;
};

}  // namespace game
