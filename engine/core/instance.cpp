/*
 * Runs an instance's destruction, drawing and skeleton animation. Skeleton work goes through
 * pose(), which builds the skeleton and its tracks on first use and rebuilds them when
 * sprite_index names another skeleton. Setting an animation, frame, skin or constraint mix follows
 * one order: change the state, apply the tracks to the skeleton, then update the world transforms.
 * animate_skeleton() does the same for a step and then reports the tracks that ended.
 */
#include "engine/core/instance.h"

#include "engine/core/runtime.h"

#include <cmath>
#include <numbers>

namespace eng {

void Instance::destroy() {
    if (!alive_) return;
    // Cleared before the handlers run, so a destroy() called from one of them returns at once and
    // the events run a single time.
    alive_ = false;
    runtime_->has_destroyed_ = true;
    on_destroy();
    on_cleanup();
}

void Instance::draw_self() {
    if (sprite_index == no_sprite) return;
    // Filled by position, so the order must match the fields of SpriteDraw.
    const SpriteDraw how{sprite_index, image_index, x,           y,          image_xscale,
                         image_yscale, image_angle, image_blend, image_alpha};
    if (SkeletonPose* p = pose()) {
        runtime_->graphics().draw_skeleton(sprite_index, p->skeleton, how);
    } else {
        runtime_->graphics().draw_sprite(how);
    }
}

Instance::SkeletonPose* Instance::pose() {
    if (sprite_index == no_sprite || !runtime_) {
        pose_.reset();
        return nullptr;
    }
    if (pose_ && pose_->sprite == sprite_index) return pose_.get();
    auto data = runtime_->graphics().skeleton_data(sprite_index);
    if (!data) {
        pose_.reset();
        return nullptr;
    }
    // Tracks, skins and constraint mixes of the old pose are lost here, and pointers obtained from
    // skeleton() or skeleton_tracks() become invalid.
    pose_ =
        std::make_unique<SkeletonPose>(SkeletonPose{sprite_index, skel::Skeleton(data), skel::AnimationState(data)});
    // Gives a draw before the first animation step a complete pose.
    pose_->skeleton.set_to_setup_pose();
    pose_->skeleton.update_world_transform();
    return pose_.get();
}

void Instance::animate_skeleton() {
    SkeletonPose* p = pose();
    if (!p) return;
    // Converts steps to time: at a game_speed of 60, an image_speed of 2 advances the tracks by
    // 2/60.
    p->tracks.advance(image_speed / Runtime::game_speed);
    p->tracks.apply(p->skeleton);
    p->skeleton.update_world_transform();
    // Taken before any handler runs: a handler may start a new animation on another track.
    ended_tracks_.clear();
    for (int t = 0; t < p->tracks.track_count(); ++t)
        if (p->tracks.ended(t)) ended_tracks_.push_back(t);
    if (ended_tracks_.empty()) return;
    // The tracks were collected in ascending order, so track 0 can only be at the front.
    if (ended_tracks_.front() == 0) on_animation_end();
    for (const int t : ended_tracks_) {
        // An earlier handler, on_animation_end() included, may have destroyed the instance.
        if (!alive()) return;
        on_track_end(t);
    }
}

bool Instance::skeleton_animation_set(std::string_view name, int track, bool loop) {
    SkeletonPose* p = pose();
    if (!p || !p->tracks.set_animation(track, name, loop)) return false;
    // Applied now, so the new animation shows without waiting for the next step.
    p->tracks.apply(p->skeleton);
    p->skeleton.update_world_transform();
    return true;
}

// Even this const getter may build or drop the pose, because the const pose() casts the const
// away.
std::string Instance::skeleton_animation_get(int track) const {
    const SkeletonPose* p = pose();
    return p ? std::string(p->tracks.current_name(track)) : std::string();
}

void Instance::skeleton_animation_clear(int track) {
    if (SkeletonPose* p = pose()) p->tracks.clear_track(track);
}

double Instance::skeleton_animation_get_frame(int track) const {
    const SkeletonPose* p = pose();
    return p ? p->tracks.current_frame(track) : -1;
}

void Instance::skeleton_animation_set_frame(int track, double frame) {
    SkeletonPose* p = pose();
    if (!p || !p->tracks.set_frame(track, frame)) return;
    p->tracks.apply(p->skeleton);
    p->skeleton.update_world_transform();
}

int Instance::skeleton_animation_get_frames(int track) const {
    const SkeletonPose* p = pose();
    return p ? p->tracks.frame_count(track) : 0;
}

void Instance::repose() {
    // Not checked for null: callers must have found a pose first.
    SkeletonPose* p = pose();
    p->tracks.apply(p->skeleton);
    p->skeleton.update_world_transform();
}

// The braces select the initializer_list overload; without them this function would call itself
// forever.
bool Instance::skeleton_skin_set(std::string_view skin) { return skeleton_skin_set({skin}); }

bool Instance::skeleton_skin_set(std::initializer_list<std::string_view> skins) {
    SkeletonPose* p = pose();
    if (!p || !p->skeleton.set_skins(skins)) return false;
    repose();
    return true;
}

std::string Instance::skeleton_skin_get() const {
    const SkeletonPose* p = pose();
    std::string names;
    if (!p) return names;
    for (const std::string_view name : p->skeleton.skin_names()) {
        if (!names.empty()) names += '+';
        names += name;
    }
    return names;
}

bool Instance::skeleton_constraint_mix_set(std::string_view constraint, double mix) {
    SkeletonPose* p = pose();
    if (!p || !p->skeleton.set_constraint_mix(constraint, static_cast<float>(mix))) return false;
    repose();
    return true;
}

std::optional<Instance::SkeletonPoint> Instance::skeleton_point(std::string_view slot, std::string_view point) const {
    const SkeletonPose* p = pose();
    const std::optional<skel::PointPose> at = p ? p->skeleton.point(slot, point) : std::nullopt;
    if (!at) return std::nullopt;
    // As the skeleton is drawn: scale, then rotate counterclockwise on the y-down screen, then move.
    const double rad = image_angle * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
    // At 90 degrees c is 0 and s is 1, so (10, 0) becomes (0, -10), which is up on the screen.
    const auto place = [&](double lx, double ly) { return std::pair{lx * c + ly * s, -lx * s + ly * c}; };
    const auto [x_off, y_off] = place(at->x * image_xscale, at->y * image_yscale);
    const double r = at->rotation * std::numbers::pi / 180;
    // The angle is carried as a direction so that mirroring affects it: 30 degrees with
    // image_xscale -1 comes out as 150. The y is negated here and again in atan2 because the
    // screen's y points down.
    const auto [dx, dy] = place(std::cos(r) * image_xscale, -std::sin(r) * image_yscale);
    return SkeletonPoint{x + x_off, y + y_off, std::atan2(-dy, dx) * 180 / std::numbers::pi};
}

skel::Skeleton* Instance::skeleton() {
    SkeletonPose* p = pose();
    return p ? &p->skeleton : nullptr;
}

skel::AnimationState* Instance::skeleton_tracks() {
    SkeletonPose* p = pose();
    return p ? &p->tracks : nullptr;
}

}  // namespace eng
