#pragma once
// One instance of a house room that others of the room act on. A room's
// context (one struct per room, which the room's controller fills as it
// creates its instances and hands to each of them) holds one for each such
// partner, so that an instance finds the one it acts on in its own room
// instead of looking for it among every instance of the game.
#include "engine/core/runtime.h"

namespace game {

template <class T>
class RoomMember {
public:
    void set(const T& t) {
        rt_ = &t.runtime();
        id_ = t.id();
    }
    // Null before it is made and once it is gone.
    T* get() const { return rt_ ? rt_->get<T>(id_) : nullptr; }
    eng::InstanceId id() const { return id_; }

private:
    const eng::Runtime* rt_ = nullptr;
    eng::InstanceId id_ = eng::noone;
};

}  // namespace game
