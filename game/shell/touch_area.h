#pragma once
// Where an instance takes a touch. A picture takes it inside its bounding box
// (its collision mask's, or its sprite's), and where that mask is pixel-exact
// only on the opaque pixels of its current frame. A skeleton takes it inside the
// outlines its bounding-box attachments draw as it is posed now, so that a
// piece of furniture that is one skeleton of its own is hit where it stands
// and moves; a skeleton without such outlines (a room drawn as one skeleton,
// a hamster) is never hit.
#include <optional>
#include <vector>

#include "engine/core/instance.h"
#include "game/shell/bounding_box.h"

namespace game {

class TouchArea {
public:
    // The area of `inst` now; `mask` as for bounding_box.
    static TouchArea of(eng::Instance& inst, int mask = eng::no_sprite);

    bool empty() const { return !box_ && polygons_.empty(); }
    bool contains(double px, double py) const;
    // The rectangle around all of it; none when it is empty.
    std::optional<Box> bounds() const;

private:
    std::optional<Box> box_;
    const eng::Instance* exact_ = nullptr;  // the instance whose mask is pixel-exact
    int mask_ = eng::no_sprite;
    std::vector<std::vector<double>> polygons_;  // x, y per corner, in the room
};

}  // namespace game
