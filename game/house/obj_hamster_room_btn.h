#pragma once
// A room picture in an opening of the house: a tap enters the room, with no
// click and no dip; the room's camera zooms in from this very picture.
#include <string>

#include "game/input/mtObj.h"

namespace game {

class obj_hamster_room_btn : public mtObj {
    ENG_OBJECT(obj_hamster_room_btn, mtObj)
public:
    std::string game_name;  // its room's name in the house ("kitchen")

    eng::RoomId get_room() const;
    void on_pressed() override;
};

}  // namespace game
