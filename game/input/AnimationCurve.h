#pragma once
// Walks a position from 0 to 1 through one of the game's curves, a fixed step
// a frame. Owned by the instance that moves with it (its field move_curve).
#include <optional>
#include <span>

#include "game/input/curve_assets.h"

namespace game {

class AnimationCurve {
public:
    explicit AnimationCurve(int curve_asset, double speed = 0);

    // The channel's value at `pos`, which becomes the position; at the
    // position when none is given. 0 for a channel the curve does not have.
    double evaluate(int channel, std::optional<double> pos = std::nullopt);
    // Steps the position, clamped to 0 to 1.01; with `loop`, a position at the
    // end first starts again from 0. Returns the new position.
    double move(bool loop = false);
    void clear() { curv_pos = 0; }
    // The position has reached 1, within the game's tolerance for progress.
    bool finished() const;

    int curve;  // -1 for no such curve
    std::span<const CurveChannel> channels;
    double curv_pos = 0;
    double curv_spd;
};

}  // namespace game
