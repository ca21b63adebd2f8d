#pragma once
// The hamster asleep in a room's opening of the evening house: it breathes
// under its blanket with little z's rising, and wriggles once when a finger
// taps its room, then sleeps on. Drawn in the lamp light of the night covers,
// shrunk like them.
#include <string>

#include "game/shell/game.h"

namespace game {

class obj_hamster_sleeper : public Object {
    ENG_OBJECT(obj_hamster_sleeper, Object)
public:
    std::string game_name;  // the room it sleeps in

    void on_create() override;
    void stir();
    void on_animation_end() override;
    void dump_fields(DumpFields& f) const override;
};

}  // namespace game
