#pragma once
// The dialog window: a framed panel at the centre of the room over the
// darkened screen. The opener creates it and sets `name` to a kind in the
// same step; one frame later the dialog builds the kind's buttons, text and
// picture. User event 0 closes every open dialog, user event 1 builds the
// content of `name`.
#include <string>
#include <string_view>

#include "game/input/back_key.h"
#include "game/input/mtObj.h"

namespace game {

class obj_dlg : public mtObj, public BackKeyHolder {
    ENG_OBJECT(obj_dlg, mtObj)
public:
    std::string name;                  // the kind; "" at creation
    eng::InstanceId scr = eng::noone;  // the screen locker
    eng::InstanceId ist = eng::noone;  // the close button
    // Cleared while a network notice is on show; alarm 2 sets it again.
    bool toast = true;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user_event(int n) override;
    void on_back_key() override;

private:
    void build_content();
};

// Opens a dialog of that kind at the centre of the room.
obj_dlg& open_dialog(Game& game, std::string_view kind);

// Removes every open dialog with its locker and close button, and every
// dialog button, text and picture.
void close_dialogs(Game& game);

}  // namespace game
