#pragma once
// The offer of a newer version, where the system has no offer screen of its
// own (the desktop): a small dialog showing the running and the offered
// version, with a button that takes the offer and a close button. Closing it
// (also by a tap beside it or the back key) declines, and the update service
// hears the answer either way.
#include <string>
#include <string_view>

#include "game/input/back_key.h"
#include "game/input/mtObj.h"
#include "game/input/obj_btn.h"

namespace game {

class obj_update_offer : public mtObj, public BackKeyHolder {
    ENG_OBJECT(obj_update_offer, mtObj)
public:
    static constexpr int decline_event = 0;
    static constexpr int accept_event = 1;

    eng::InstanceId scr = eng::noone;     // the screen locker
    eng::InstanceId ist = eng::noone;     // the close button
    eng::InstanceId accept = eng::noone;  // the button that takes the offer

    void on_create() override;
    void on_cleanup() override;
    void on_user_event(int n) override;
    void on_back_key() override { event_user(decline_event); }
    void on_draw() override;

    // Shows which version is offered.
    void set_version(const std::string& offered);

private:
    void answer(bool accepted);

    int versions_ = eng::no_sprite;
};

// The button that takes the offer, past the parental gate.
class obj_update_accept : public obj_btn {
    ENG_OBJECT(obj_update_accept, obj_btn)
public:
    eng::InstanceId offer = eng::noone;

    void on_create() override;
    void on_user_event(int n) override;
};

// The line "running → offered", left to right in every language.
std::string version_change_text(std::string_view running, std::string_view offered);

// Opens the offer of that version unless one is open already.
void open_update_offer(Game& game, const std::string& version);

}  // namespace game
