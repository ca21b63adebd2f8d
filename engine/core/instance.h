#pragma once
// An instance of an object type: the built-in fields every instance has and
// the events it reacts to. Types derive from Instance (or from another type)
// and override the events they handle; a derived type calls its parent's
// handler first where the parent's behaviour should stay.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_type.h"
#include "engine/core/value.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace eng {

class Runtime;
using InstanceId = int;
constexpr InstanceId noone = -4;  // no instance
constexpr int no_sprite = -1;
constexpr int alarm_count = 12;

class Instance {
public:
    virtual ~Instance() = default;
    static const ObjectType& object_type() {
        static const ObjectType t{"instance", nullptr, nullptr};
        return t;
    }
    // The object type of the instance (its most derived type).
    virtual const ObjectType& object() const { return object_type(); }
    bool is_a(const ObjectType& t) const { return object().is_a(t); }

    InstanceId id() const { return id_; }
    Runtime& runtime() const { return *runtime_; }
    bool alive() const { return alive_; }
    // Destroys the instance: its destroy event runs now, and it receives no
    // further events; the runtime frees it once the current event returns.
    void destroy();
    void event_user(int n) { on_user_event(n); }

    // Built-in fields.
    double x = 0, y = 0;
    double xstart = 0, ystart = 0;
    double depth = 0;
    int sprite_index = no_sprite;
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    double image_alpha = 1;
    int image_blend = 0xFFFFFF;
    bool visible = true;
    bool persistent = false;
    std::array<int, alarm_count> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Events.
    virtual void on_create() {}
    virtual void on_destroy() {}
    // Runs whenever the instance goes away: destroyed, or removed with its room.
    virtual void on_cleanup() {}
    virtual void on_begin_step() {}
    virtual void on_alarm(int /*n*/) {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    // Default: draws the instance's sprite with its fields.
    virtual void on_draw() { draw_self(); }
    // After the room's picture is shown: drawing straight onto the window.
    virtual void on_post_draw() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_animation_end() {}
    // A skeleton track's animation reached its end (once for a one-shot
    // animation, once per lap of a looping one), after on_animation_end for
    // track 0; every track that ended in the step, in track order.
    virtual void on_track_end(int /*track*/) {}
    virtual void on_user_event(int /*n*/) {}
    virtual void on_async(const ValueMap& /*event*/) {}

    void draw_self();

    // Skeleton animation, while sprite_index is a skeleton. Each step advances
    // every track by image_speed steps and poses the skeleton; the main track
    // (0) reaching its end is the animation end event. Track calls on an
    // instance without a skeleton do nothing and read as empty.
    bool skeleton_animation_set(std::string_view name, int track = 0, bool loop = true);
    std::string skeleton_animation_get(int track = 0) const;
    void skeleton_animation_clear(int track);
    // The track's frame (steps from the start of its animation) and frame count.
    double skeleton_animation_get_frame(int track = 0) const;
    void skeleton_animation_set_frame(int track, double frame);
    int skeleton_animation_get_frames(int track = 0) const;
    // The skeleton's outfit: a skin by name, or several combined (where two
    // dress the same slot, the later one wins). It shows at once and stays
    // until changed, or until the sprite changes. False without a skeleton or
    // for an unknown skin (nothing changes then).
    bool skeleton_skin_set(std::string_view skin);
    bool skeleton_skin_set(std::initializer_list<std::string_view> skins);
    // The skins shown, joined by "+"; empty for the default skin alone.
    std::string skeleton_skin_get() const;
    // Every mix of the named IK, transform or path constraint (0: the bones as
    // animated, 1: fully constrained); animation keys still apply over it.
    bool skeleton_constraint_mix_set(std::string_view constraint, double mix);
    // Where a point attachment of a slot is in the room (the instance's
    // position, scale and angle applied) and its angle, counterclockwise.
    struct SkeletonPoint {
        double x, y, angle;
    };
    std::optional<SkeletonPoint> skeleton_point(std::string_view slot, std::string_view point) const;
    // The pose and the tracks, null without a skeleton.
    skel::Skeleton* skeleton();
    skel::AnimationState* skeleton_tracks();

private:
    friend class Runtime;
    struct SkeletonPose {
        int sprite;
        skel::Skeleton skeleton;
        skel::AnimationState tracks;
    };
    // The pose of the current skeleton sprite, made afresh when it changes.
    SkeletonPose* pose();
    const SkeletonPose* pose() const { return const_cast<Instance*>(this)->pose(); }
    // Advances the tracks by one step and poses the skeleton, then reports the
    // tracks that ended: on_animation_end for the main track, on_track_end for each.
    void animate_skeleton();
    // Poses the skeleton again after a change of its skin or constraints.
    void repose();
    std::unique_ptr<SkeletonPose> pose_;
    std::vector<int> ended_tracks_;  // reused from step to step
    InstanceId id_ = noone;
    Runtime* runtime_ = nullptr;
    bool alive_ = true;
};

}  // namespace eng
