#pragma once
// Any number of animation tracks over one skeleton. Each track plays one animation,
// once or looping; tracks are applied in order, so a higher track's keys win over
// a lower one's. No mixing between animations: a new animation replaces the old at once.
//
// Frames: the game counts animation time in steps of 1/30 s. An animation of
// duration d seconds has frame_count = max(1, round(d * 30)) frames; the current
// frame is the track's time within the animation times 30, never above
// frame_count - 1 (so a finished one-shot animation reads frame_count - 1).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/curve.h"
#include "engine/skeleton/skeleton.h"

namespace eng::skel {

inline constexpr double steps_per_second = 30.0;

struct FiredEvent {
    int track = 0;
    std::string_view name;
    int int_value = 0;
    float float_value = 0;
    std::string_view string_value;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Starts the animation at its beginning; false (track unchanged) when unknown or track < 0.
    bool set_animation(int track, std::string_view name, bool loop);
    void clear_track(int track);

    // Tracks 0 to track_count() - 1 may hold an animation; the rest are empty.
    int track_count() const { return static_cast<int>(tracks_.size()); }
    std::string_view current_name(int track) const;  // empty when the track is empty
    double current_frame(int track) const;           // -1 when the track is empty
    int frame_count(int track) const;                // 0 when the track is empty
    bool looping(int track) const;
    // Moves the track to that frame (clamped to the animation); false when empty.
    bool set_frame(int track, double frame);
    // Time factor of the track (1 normal); negative counts as 0.
    void set_speed(int track, double speed);

    // Moves every track on; collects the events passed and the tracks that ended.
    void advance(double seconds);
    void advance_steps(int steps) { advance(steps / steps_per_second); }

    // Whether the track's animation reached its end during the last advance: once
    // when a one-shot animation completes, once per lap of a looping one.
    bool ended(int track) const;
    const std::vector<FiredEvent>& events() const { return events_; }

    // Poses the skeleton: base pose, every track in order, then the bone overrides.
    // Call skeleton.update_world_transform() afterwards.
    void apply(Skeleton& skeleton) const;

private:
    struct Track {
        const Animation* animation = nullptr;
        bool loop = false;
        double time = 0;  // seconds since start, not wrapped
        double laps = 0;  // whole laps of the animation in `time`, kept with it
        double speed = 1;
        bool fresh = true;  // not advanced yet: events at time 0 still to fire
        bool end_reported = false;
        bool ended = false;
        // Where its timelines' keys were found last: a cache, so also written when posing.
        mutable std::vector<Cursor> cursors;
    };
    const Track* track(int index) const;
    double pose_time(const Track& t) const;
    // The events passed since `from` (`lap_from` laps) up to the track's time.
    void fire_events(int index, const Track& t, double from, double lap_from);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<FiredEvent> events_;
};

}  // namespace eng::skel
