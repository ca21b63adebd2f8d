#pragma once
// What every modal panel shares (dialogs, the parental gate, the update
// offer): the panel at the centre of the room, a screen locker one step
// behind it and a close button at its top-right corner one step in front,
// both running the panel's closing event.
#include "engine/core/instance.h"

namespace eng {
class Runtime;
}

namespace game {

struct ModalParts {
    eng::InstanceId locker = eng::noone;
    eng::InstanceId close = eng::noone;
};

// Moves the panel (its sprite already set) to the room's centre at `scale`
// and `depth`, and creates its locker and close button.
ModalParts open_modal_frame(eng::Instance& panel, double scale, double depth, int close_event);

// True while a modal panel is open: a screen locker stands in front of the screen.
bool modal_open(const eng::Runtime& rt);

// The depth of the front-most screen locker; infinity when none stands.
double front_locker_depth(const eng::Runtime& rt);

}  // namespace game
