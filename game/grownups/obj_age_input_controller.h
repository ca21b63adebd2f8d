#pragma once
// The age-gate controller: lives for the whole run and listens to the consent
// service. A request for the age gate is kept (show_age_window 1) until the
// next house screen shows it; the consent state is reported once per
// installation.
#include "game/shell/game.h"

namespace game {

class obj_age_input_controller : public Object {
    ENG_OBJECT(obj_age_input_controller, Object)
public:
    eng::RoomId NameRoomMenu = eng::no_room;  // where a confirmed age returns to

    void on_create() override;
    void on_async(const eng::ValueMap& event) override;

private:
    void report_consent_once();
};

}  // namespace game
