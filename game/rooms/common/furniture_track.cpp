/*
 * Turns a furniture state into an animation name and plays it on the piece's track.
 */
#include "game/rooms/common/furniture_track.h"

#include <algorithm>

namespace game {
namespace {

const char* suffix(Furniture a) {
    switch (a) {
        case Furniture::close_idle: return "close_idle";
        case Furniture::open: return "open";
        case Furniture::open_idle: return "open_idle";
        case Furniture::close: return "close";
    }
    return "";
}

}  // namespace

std::string FurnitureTrack::name(Furniture a) const {
    return numbered_ ? std::to_string(track_) + "_" + suffix(a) : std::string(suffix(a));
}

void FurnitureTrack::set(Furniture a) {
    skeleton_.skeleton_animation_set(name(a), track_, a == Furniture::close_idle || a == Furniture::open_idle);
}

void FurnitureTrack::close_from_current_frame() {
    // Must be read before set(), which replaces the opening animation.
    const double opened = skeleton_.skeleton_animation_get_frame(track_);
    set(Furniture::close);
    const double frames = skeleton_.skeleton_animation_get_frames(track_);
    // An opening at frame 12 with a closing of 30 frames starts at 18; a longer opening at frame
    // 40 is held at 0.
    skeleton_.skeleton_animation_set_frame(track_, std::clamp(frames - opened, 0.0, frames));
}

}  // namespace game
