#pragma once
// The long-lived services instance: it records the room most recently left
// and runs the house-screen music rule at every room start; it owns the text
// sprites; it asks for a rating at the first house screen of every third
// start; it starts the remote configuration and the update service, listens
// to them, and checks for an update offer at every entry to the house screen.
// The rating prompt and the update offers wait for a free house screen and
// come one at a time.
#include "game/lang/lang_state.h"
#include "game/services/waiting_dialogs.h"
#include "game/shell/game.h"

namespace game {

class obj_services : public obj_lang_owner {
    ENG_OBJECT(obj_services, obj_lang_owner)
public:
    static constexpr int update_check_alarm = 0;
    static constexpr int update_check_delay = 10;  // frames after the house screen starts

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_async(const eng::ValueMap& event) override;
    void dump_fields(DumpFields& f) const override;

    // lang: the interface texts and text sprites, built at creation and
    // rebuilt after the language selection.
    // Until the first house screen of the run has started.
    bool first_start = true;
    WaitingDialogs waiting;
};

}  // namespace game
