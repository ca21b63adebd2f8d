#pragma once
// The evening house's touch: it lies over the whole screen, in front of the
// house and behind the parental button, so that a tap anywhere but on the
// lock opens nothing and only makes a sleepy "zzz"; the hamster of the room
// tapped wriggles in its sleep.
#include "game/house/house_screen.h"
#include "game/input/mtObj.h"

namespace game {

class obj_house_night : public mtObj {
    ENG_OBJECT(obj_house_night, mtObj)
public:
    static constexpr const char* zzz_sound = "snd_zzz";

    explicit obj_house_night(HouseScreenPtr screen) : screen_(std::move(screen)) {}

    void on_create() override;
    // The view is fitted after the house's creation: the cover follows it.
    void on_room_start() override { on_create(); }
    void on_pressed() override;
    void on_draw() override {}

private:
    HouseScreenPtr screen_;
};

}  // namespace game
