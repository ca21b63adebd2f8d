#pragma once
// The long-lived touch dispatcher. Once a frame, in the begin step, it reads
// the five touch devices and the back key and delivers them to the touchable
// instances (mtObj and every type derived from it):
// - a press goes to the one enabled instance nearest the front under it (on
//   equal depth the one created first), over all devices together, which
//   then tracks that touch until it is lifted;
// - global listeners (mt_global) get global pressed and global released for
//   every touch anywhere, before the press of the frame is given; behind a
//   screen locker (an open dialog) they get no global pressed;
// - released comes only when the tracked touch is lifted inside; lifting
//   anywhere gives the tracker global released;
// - the back key goes to the front-most holder with track_back_key set,
//   never to one at depth 99999 or more.
#include <array>

#include "engine/input/touch_input.h"
#include "game/shell/game.h"

namespace game {

class mtObj;

class obj_mtPool : public Object {
    ENG_OBJECT(obj_mtPool, Object)
public:
    struct Device {
        bool pressed = false, released = false;
        double x = 0, y = 0;  // room units
    };
    std::array<Device, eng::input::device_count> devices{};
    // The platform reports no display scale of its own: positions are plain room coordinates.
    double display_scale = 1;

    void on_create() override;
    void on_begin_step() override;
    // Runs the whole pass again at once, from inside a touch handler that has
    // just put a new touchable instance under the finger: the press of this
    // frame is still flagged, so the newcomer can win it. The pass that was
    // running ends when the handler returns; the back key is not seen again.
    // A `taker` wins the press of `device` even where the finger misses its
    // picture (a box lifted by its rim), so that it never waits for a press
    // that has already gone by.
    void dispatch_again(eng::InstanceId taker = eng::noone, int device = 0);

private:
    void dispatch();
    void deliver_back_key();
    void visit(mtObj& o, int pass, double locker_depth, double& best_depth, eng::InstanceId& candidate,
               int& candidate_device);
    // The instance went away or another pass took over.
    bool interrupted(const mtObj& o, int pass) const;

    int pass_ = 0;
    bool in_second_pass_ = false;
    eng::InstanceId taker_ = eng::noone;
    int taker_device_ = 0;
};

}  // namespace game
