/*
 * Keeps a position that move() advances by a fixed step and evaluate() turns into a channel's
 * value, so a caller alternates the two until finished() reports the end.
 */
#include "game/input/AnimationCurve.h"

#include <algorithm>

namespace game {
namespace {

constexpr double overshoot = 1.01;  // lets callers see the end after the last step
constexpr double tolerance = 0.00001;

}  // namespace

// An asset without channels leaves curve at -1 and the span empty, and evaluate() then returns 0
// for every index.
AnimationCurve::AnimationCurve(int curve_asset, double speed)
    : curve(curve_channels(curve_asset).empty() ? -1 : curve_asset),
      channels(curve_channels(curve_asset)),
      curv_spd(speed) {}

double AnimationCurve::evaluate(int channel, std::optional<double> pos) {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels.size()) return 0;
    if (pos) curv_pos = *pos;
    return channels[static_cast<std::size_t>(channel)].value_at(curv_pos);
}

double AnimationCurve::move(bool loop) {
    if (loop && finished()) curv_pos = 0;
    curv_pos = std::clamp(curv_pos + curv_spd, 0.0, overshoot);
    return curv_pos;
}

bool AnimationCurve::finished() const { return curv_pos >= 1 - tolerance; }

}  // namespace game
