#pragma once
// Flights of an instance from a start point to a target along a curve, at a
// speed in tenths of the reference width (1024 units) per second, so that
// short and long flights feel alike.
//
// Callers end a flight in one of two ways: call move_by_curve while the
// curve is not finished() and stop there (the instance stands at most one
// step short of the target); or call it once more in the frame the curve is
// finished, which puts the instance exactly on the target and rewinds the
// curve. Either way a finished curve is the end of the flight: a further call
// would start it again from `st`.
#include <array>

#include "engine/core/instance.h"
#include "game/input/AnimationCurve.h"

namespace game {

using CurvePoint = std::array<double, 2>;

// Prepares a flight of `self` from where it stands to `target`: `st` and `tr`
// are the moving instance's fields of its start and target. Without
// `by_distance` the speed is the curve's step a frame in hundredths.
void start_move_by_curve_custom(const eng::Instance& self, CurvePoint& st, CurvePoint& tr, AnimationCurve& curve,
                                double speed, CurvePoint target, bool by_distance = true);

// One frame of the flight; `channels` are the curve's channels for x and for y.
void move_by_curve(eng::Instance& self, AnimationCurve& curve, const CurvePoint& st, const CurvePoint& tr,
                   std::array<int, 2> channels = {0, 0});

}  // namespace game
