// IK constraints: one bone turned to point at the target, or a parent and its
// child bent so that the child's tip reaches it.
#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace eng::skel {
namespace {

float degrees_of(float y, float x) { return std::atan2(y, x) / radians_per_degree; }

// The child's tip in the parent's space before the parent's rotation, with the
// child pointing at angle phi (degrees) from the parent's axis.
struct Reach {
    Axes k;  // the parent's shear and scale
    float cx, cy, length;
    float x(float phi) const { return cx + length * std::cos(phi * radians_per_degree); }
    float y(float phi) const { return cy + length * std::sin(phi * radians_per_degree); }
    float tip_x(float phi) const { return k.a * x(phi) + k.b * y(phi); }
    float tip_y(float phi) const { return k.c * x(phi) + k.d * y(phi); }
    float distance(float phi) const { return std::hypot(tip_x(phi), tip_y(phi)); }
};

// The child's angle for which the tip lies at the squared distance `dd` from
// the parent, on the side of the bend direction; the nearest one when out of reach.
float solve_bend(const Reach& r, float dd, int bend) {
    const bool uniform = std::fabs(r.k.a - r.k.d) < 1e-5f && std::fabs(r.k.b) < 1e-5f && std::fabs(r.k.c) < 1e-5f;
    const float to_child = std::hypot(r.cx, r.cy), child_angle = degrees_of(r.cy, r.cx);
    if (uniform && std::fabs(r.k.a) > 1e-6f) {
        // Law of cosines, the sides scaled with the parent.
        if (to_child * r.length == 0) return child_angle;
        const float l1 = to_child * std::fabs(r.k.a), l2 = r.length * std::fabs(r.k.a);
        const float cos = (dd - l1 * l1 - l2 * l2) / (2 * l1 * l2);
        return child_angle + static_cast<float>(bend) * std::acos(std::clamp(cos, -1.0f, 1.0f)) / radians_per_degree;
    }
    const float distance = std::sqrt(dd);
    // A stretched or sheared parent: the tip runs on an ellipse; search it from
    // its farthest point towards its nearest along the bend direction.
    float far = 0, near = 0;
    for (int i = 0; i < 360; i += 5) {
        const float phi = static_cast<float>(i);
        if (r.distance(phi) > r.distance(far)) far = phi;
        if (r.distance(phi) < r.distance(near)) near = phi;
    }
    for (float step = 2.5f; step > 1e-4f; step /= 2) {
        if (r.distance(far + step) > r.distance(far)) far += step;
        if (r.distance(far - step) > r.distance(far)) far -= step;
        if (r.distance(near + step) < r.distance(near)) near += step;
        if (r.distance(near - step) < r.distance(near)) near -= step;
    }
    if (distance >= r.distance(far)) return far;
    if (distance <= r.distance(near)) return near;
    float arc = std::fmod(static_cast<float>(bend) * (near - far), 360.0f);
    if (arc < 0) arc += 360;
    float lo = 0, hi = arc;
    for (int i = 0; i < 40; ++i) {
        const float mid = (lo + hi) / 2;
        (r.distance(far + static_cast<float>(bend) * mid) > distance ? lo : hi) = mid;
    }
    return far + static_cast<float>(bend) * (lo + hi) / 2;
}

// The squared distance to the target (tx, ty) that the bones aim for: inside
// `softness` of full reach the target is drawn in towards them, so that they
// slow down, reaching full reach only when it is `softness` beyond.
float softened(float& tx, float& ty, float reach, float softness) {
    const float dd = tx * tx + ty * ty;
    if (softness <= 0) return dd;
    const float distance = std::sqrt(dd), beyond = distance - reach + softness;
    if (beyond <= 0) return dd;
    const float p = std::min(1.0f, beyond / (softness * 2)) - 1;
    const float pull = (beyond - softness * (1 - p * p)) / distance;
    tx -= pull * tx;
    ty -= pull * ty;
    return tx * tx + ty * ty;
}

}  // namespace

void Skeleton::apply_ik(const ConstraintData& c, const ConstraintValues& v) {
    const float mix = v.mix_rotate;
    if (mix == 0) return;
    const BonePose& target = bones_[static_cast<size_t>(c.target)];
    const int first = c.bones[0];
    BonePose& bone = bones_[static_cast<size_t>(first)];
    const BoneData& data = data_->bones[static_cast<size_t>(first)];
    BoneLocal& l = bone.applied;
    const float dx = target.world_x - bone.world_x, dy = target.world_y - bone.world_y;
    const RotationFrame frame = rotation_frame(data, parent_of(first), dx, dy);
    const float to_target = std::hypot(frame.x, frame.y);

    if (c.bones.size() == 1) {
        float rotation = degrees_of(frame.y, frame.x) + frame.rotation_offset - l.shear_x;
        if (l.scale_x < 0) rotation += 180;
        l.rotation += wrap_degrees(rotation - l.rotation) * mix;
        const float reach = data.length * std::fabs(l.scale_x);
        if (reach > 1e-4f && ((v.compress && to_target < reach) || (v.stretch && to_target > reach))) {
            const float s = (to_target / reach - 1) * mix + 1;
            l.scale_x *= s;
            if (c.uniform) l.scale_y *= s;
        }
        world_from_local(data, l, parent_of(first), bone);
        return;
    }

    const int second = c.bones[1];
    BonePose& child = bones_[static_cast<size_t>(second)];
    const BoneData& child_data = data_->bones[static_cast<size_t>(second)];
    BoneLocal& cl = child.applied;
    // A parent scaled unevenly, or one that may stretch, bends the child about
    // the parent's axis: the child's own offset across it counts as none.
    const bool even = std::fabs(std::fabs(l.scale_x) - std::fabs(l.scale_y)) <= 1e-4f;
    if (!even || v.stretch) cl.y = 0;
    Reach reach{local_axes(l, 0), cl.x, cl.y, child_data.length * cl.scale_x};
    const float full = std::fabs(reach.k.a) > 0 || std::fabs(reach.k.c) > 0
                           ? std::hypot(reach.k.a, reach.k.c) * (std::hypot(cl.x, cl.y) + std::fabs(reach.length))
                           : 0;
    // Softness is measured where the parent turns, scaled with the two bones.
    const float softness = v.softness * std::fabs(l.scale_x) * (std::fabs(cl.scale_x) + 1) / 2;
    float tx = frame.x, ty = frame.y;
    const float dd = softened(tx, ty, full, softness);
    // Only an even parent stretches, and only towards a target the softened
    // reach falls short of; the child then goes straight on from it.
    const bool stretched = v.stretch && even && full > 1e-4f && dd > full * full;
    if (stretched) {
        const float s = (std::sqrt(dd) / full - 1) * mix + 1;
        l.scale_x *= s;
        if (c.uniform) l.scale_y *= s;
        reach.k = local_axes(l, 0);
    }
    const float phi = stretched ? degrees_of(cl.y, cl.x) : solve_bend(reach, dd, v.bend_direction < 0 ? -1 : 1);
    const float parent_rotation =
        degrees_of(frame.y, frame.x) - degrees_of(reach.tip_y(phi), reach.tip_x(phi)) + frame.rotation_offset;
    l.rotation += wrap_degrees(parent_rotation - l.rotation) * mix;
    cl.rotation += wrap_degrees(phi - cl.shear_x - cl.rotation) * mix;
    world_from_local(data, l, parent_of(first), bone);
    world_from_local(child_data, cl, &bone, child);
}

}  // namespace eng::skel
