#pragma once
// The instances of one kind in a house room (its pieces, the foods lying
// about), in a room's context beside its single partners (room_member.h):
// whoever creates one adds it, and the room's instances go through them
// instead of through every instance of the game.
#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"

namespace game {

template <class T>
class RoomMembers {
public:
    // Those already gone are forgotten.
    void add(const T& t) {
        rt_ = &t.runtime();
        std::erase_if(ids_, [&](eng::InstanceId id) { return !rt_->get<T>(id); });
        ids_.push_back(t.id());
    }
    // Every one still there, in the order they were added; one added meanwhile is not visited.
    template <class F>
    void each(F&& fn) const {
        if (!rt_) return;
        for (const eng::InstanceId id : std::vector<eng::InstanceId>(ids_))
            if (T* t = rt_->get<T>(id)) fn(*t);
    }
    bool any() const {
        return rt_ && std::any_of(ids_.begin(), ids_.end(), [&](eng::InstanceId id) { return rt_->get<T>(id); });
    }

private:
    const eng::Runtime* rt_ = nullptr;
    std::vector<eng::InstanceId> ids_;
};

}  // namespace game
