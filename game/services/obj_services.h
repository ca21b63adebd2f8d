#pragma once
// The long-lived services instance: it records the room most recently left
// and runs the house-screen music rule at every room start; it owns the text
// sprites. The rating prompt and the remote configuration join it as those
// parts of the game arrive.
#include "game/lang/lang_state.h"
#include "game/shell/game.h"

namespace game {

class obj_services : public obj_lang_owner {
    ENG_OBJECT(obj_services, obj_lang_owner)
public:
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;

    // lang: the interface texts and text sprites, built at creation and
    // rebuilt after the language selection.
};

}  // namespace game
