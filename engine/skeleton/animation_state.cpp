#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/animation_apply.h"

namespace eng::skel {
namespace {

// Whole laps of duration d in time. Float durations from the file and steps of
// 1/30 s rarely add up exactly, so a hair short of a lap counts as the lap.
double laps(double time, double d) { return std::floor(time / d + 1e-6); }

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Null covers both an index out of range and a track without an animation, so callers need one
// test.
const AnimationState::Track* AnimationState::track(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return nullptr;
    const Track& t = tracks_[static_cast<size_t>(index)];
    return t.animation ? &t : nullptr;
}

bool AnimationState::set_animation(int index, std::string_view name, bool loop) {
    const int animation = data_->find_animation(name);
    if (index < 0 || animation < 0) return false;
    if (static_cast<size_t>(index) >= tracks_.size()) tracks_.resize(static_cast<size_t>(index) + 1);
    Track& t = tracks_[static_cast<size_t>(index)];
    const double speed = t.speed;
    std::vector<Cursor> cursors = std::move(t.cursors);  // kept, so that changing animations allocates nothing
    t = Track{};
    t.animation = &data_->animations[static_cast<size_t>(animation)];
    t.cursors = std::move(cursors);
    t.cursors.assign(t.animation->curves.size(), Cursor{});
    t.loop = loop;
    t.speed = speed;
    return true;
}

void AnimationState::clear_track(int index) {
    if (track(index)) tracks_[static_cast<size_t>(index)].animation = nullptr;
}

std::string_view AnimationState::current_name(int index) const {
    const Track* t = track(index);
    return t ? std::string_view(t->animation->name) : std::string_view{};
}

int AnimationState::frame_count(int index) const {
    const Track* t = track(index);
    if (!t) return 0;
    // Half a second gives 15 frames; 0.01 s rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(t->animation->duration * steps_per_second)));
}

double AnimationState::pose_time(const Track& t) const {
    const double duration = t.animation->duration;
    if (duration <= 0) return 0;
    return t.loop ? std::max(0.0, t.time - t.laps * duration) : std::min(t.time, duration);
}

double AnimationState::current_frame(int index) const {
    const Track* t = track(index);
    if (!t) return -1;
    return std::min(pose_time(*t) * steps_per_second, static_cast<double>(frame_count(index) - 1));
}

bool AnimationState::looping(int index) const {
    const Track* t = track(index);
    return t && t->loop;
}

bool AnimationState::set_frame(int index, double frame) {
    if (!track(index)) return false;
    Track& t = tracks_[static_cast<size_t>(index)];
    const double duration = t.animation->duration;
    t.time = std::clamp(frame / steps_per_second, 0.0, duration);
    t.laps = duration > 0 ? laps(t.time, duration) : 0;
    t.end_reported = false;
    return true;
}

void AnimationState::set_speed(int index, double speed) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= tracks_.size()) tracks_.resize(static_cast<size_t>(index) + 1);
    tracks_[static_cast<size_t>(index)].speed = std::max(0.0, speed);
}

bool AnimationState::ended(int index) const {
    const Track* t = track(index);
    return t && t->ended;
}

void AnimationState::fire_events(int index, const Track& t, double from, double lap_from) {
    const Animation& a = *t.animation;
    if (a.events.empty()) return;
    // Events in (lo, hi] of animation time, or [lo, hi] when `closed`.
    const auto fire = [&](double lo, double hi, bool closed) {
        for (const EventKey& key : a.events) {
            if (key.time > hi) break;
            if (key.time < lo || (!closed && key.time == lo)) continue;
            events_.push_back({index, data_->events[static_cast<size_t>(key.event)].name, key.int_value,
                               key.float_value, key.string_value});
        }
    };
    const double d = a.duration, to = t.time, lap_to = t.laps;
    if (!t.loop || d <= 0) {
        if (d <= 0 && !t.fresh) return;
        const auto clamp_to_end = [d](double time, double laps) { return d > 0 && laps >= 1 ? d : std::min(time, d); };
        fire(clamp_to_end(from, lap_from), clamp_to_end(to, lap_to), t.fresh);
        return;
    }
    const double lo = std::max(0.0, from - lap_from * d), hi = std::max(0.0, to - lap_to * d);
    if (lap_from == lap_to) {
        fire(lo, hi, t.fresh);
        return;
    }
    fire(lo, d, t.fresh);
    if (lap_to - lap_from > 1) fire(0, d, true);  // whole laps skipped in one advance count once
    fire(0, hi, true);
}

void AnimationState::advance(double seconds) {
    events_.clear();
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Track& t = tracks_[i];
        if (!t.animation) continue;
        const double from = t.time, lap_from = t.laps;
        const double d = t.animation->duration;
        t.time += seconds * t.speed;
        t.laps = d > 0 ? laps(t.time, d) : 0;
        if (t.loop) {
            t.ended = d <= 0 || t.laps > lap_from;
        } else {
            t.ended = !t.end_reported && (d <= 0 || t.laps >= 1);
            t.end_reported = t.end_reported || t.ended;
        }
        fire_events(static_cast<int>(i), t, from, lap_from);
        t.fresh = false;
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Indices in the animations refer to this state's skeleton data only.
    if (&skeleton.data() != data_.get()) return;
    skeleton.begin_animation_pose();
    for (const Track& t : tracks_) {
        if (t.animation) apply_animation(*t.animation, static_cast<float>(pose_time(t)), skeleton, t.cursors);
    }
    skeleton.end_animation_pose();
}

}  // namespace eng::skel
