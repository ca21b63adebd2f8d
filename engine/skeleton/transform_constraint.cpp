// Transform constraints: bones take over the target's rotation, position, scale
// and shear, by their mixes, in world or local space, absolutely or added.
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace eng::skel {
namespace {

// Takes y before x, as atan2 does, so callers pass (c, a) for the x axis and (d, b) for the y
// axis; a zero vector gives 0.
float degrees_of(float y, float x) { return std::atan2(y, x) / radians_per_degree; }

// Moves the bone's world pose towards the target's: a mix of 0 leaves that part alone and 1 lands
// on the target plus the offset. Rotation comes first, so the later steps work on axes already
// turned.
void world_absolute(const ConstraintData& c, const ConstraintValues& v, const BonePose& t, BonePose& bone) {
    // A mirrored target turns the offset the other way.
    const float offset_rotation = t.a * t.d - t.b * t.c > 0 ? c.offset_rotation : -c.offset_rotation;
    // The difference is wrapped before the mix: 170 and -170 lie 20 degrees apart but differ by
    // 340, and a share of 340 would turn the bone the long way round.
    if (v.mix_rotate != 0)
        rotate_world(bone,
                     wrap_degrees(degrees_of(t.c, t.a) - degrees_of(bone.c, bone.a) + offset_rotation) * v.mix_rotate);
    // The offset goes through the target's matrix, so it turns and scales with the target. One
    // non-zero mix enters the block, and the other axis then adds nothing.
    if (v.mix_x != 0 || v.mix_y != 0) {
        const float x = t.a * c.offset_x + t.b * c.offset_y + t.world_x;
        const float y = t.c * c.offset_x + t.d * c.offset_y + t.world_y;
        bone.world_x += (x - bone.world_x) * v.mix_x;
        bone.world_y += (y - bone.world_y) * v.mix_y;
    }
    if (v.mix_scale_x != 0) {
        const float s = std::hypot(bone.a, bone.c);
        // An axis of length zero has no direction to stretch and would divide by zero, so it stays
        // as it is.
        if (s > 0) {
            // The factor is new length over old: bone 2, target 3, no offset and mix 0.5 give 2.5
            // / 2 = 1.25. Scaling both components by it keeps the axis direction.
            const float f = (s + (std::hypot(t.a, t.c) - s + c.offset_scale_x) * v.mix_scale_x) / s;
            bone.a *= f, bone.c *= f;
        }
    }
    if (v.mix_scale_y != 0) {
        const float s = std::hypot(bone.b, bone.d);
        if (s > 0) {
            const float f = (s + (std::hypot(t.b, t.d) - s + c.offset_scale_y) * v.mix_scale_y) / s;
            bone.b *= f, bone.d *= f;
        }
    }
    if (v.mix_shear_y != 0) {
        // The angle between the y and x axes, the target's against the bone's.
        const float by = degrees_of(bone.d, bone.b);
        // With the target's axes at 120 and 20 degrees and the bone's at 90 and 0, this is 100 -
        // 90 = 10; mix 0.5 then puts the bone's y axis at 95.
        const float shear =
            wrap_degrees(degrees_of(t.d, t.b) - degrees_of(t.c, t.a) - (by - degrees_of(bone.c, bone.a)));
        const float r = (by + (shear + c.offset_shear_y) * v.mix_shear_y) * radians_per_degree;
        // The length is taken before b and d are overwritten, so shear turns the y axis without
        // undoing the scale step.
        const float s = std::hypot(bone.b, bone.d);
        bone.b = std::cos(r) * s, bone.d = std::sin(r) * s;
    }
}

// Adds the target's pose on top of the bone's instead of closing the gap between them. Running it
// twice adds twice, so the bone must be computed afresh before each update.
void world_relative(const ConstraintData& c, const ConstraintValues& v, const BonePose& t, BonePose& bone) {
    const float offset_rotation = t.a * t.d - t.b * t.c > 0 ? c.offset_rotation : -c.offset_rotation;
    if (v.mix_rotate != 0) rotate_world(bone, wrap_degrees(degrees_of(t.c, t.a) + offset_rotation) * v.mix_rotate);
    if (v.mix_x != 0 || v.mix_y != 0) {
        bone.world_x += (t.a * c.offset_x + t.b * c.offset_y + t.world_x) * v.mix_x;
        bone.world_y += (t.c * c.offset_x + t.d * c.offset_y + t.world_y) * v.mix_y;
    }
    if (v.mix_scale_x != 0) {
        // A length of 1 is neutral: a target axis of 1.5 at mix 0.5 gives a factor of 1.25.
        // Nothing is divided by the bone's length, so a zero axis needs no test.
        const float f = (std::hypot(t.a, t.c) - 1 + c.offset_scale_x) * v.mix_scale_x + 1;
        bone.a *= f, bone.c *= f;
    }
    if (v.mix_scale_y != 0) {
        const float f = (std::hypot(t.b, t.d) - 1 + c.offset_scale_y) * v.mix_scale_y + 1;
        bone.b *= f, bone.d *= f;
    }
    if (v.mix_shear_y != 0) {
        // Unsheared axes stand 90 degrees apart, so only the departure from 90 is added: axes at
        // 100 and 0 give a shear of 10.
        const float shear = wrap_degrees(degrees_of(t.d, t.b) - degrees_of(t.c, t.a) - 90);
        const float r = (degrees_of(bone.d, bone.b) + (shear + c.offset_shear_y) * v.mix_shear_y) * radians_per_degree;
        const float s = std::hypot(bone.b, bone.d);
        bone.b = std::cos(r) * s, bone.d = std::sin(r) * s;
    }
}

// A zero mix adds nothing, so no tests are needed. Rotation is not wrapped here: from 0 towards
// 350 at mix 0.5 gives 175.
void local_absolute(const ConstraintData& c, const ConstraintValues& v, const BoneLocal& t, BoneLocal& l) {
    l.rotation += (t.rotation + c.offset_rotation - l.rotation) * v.mix_rotate;
    l.x += (t.x + c.offset_x - l.x) * v.mix_x;
    l.y += (t.y + c.offset_y - l.y) * v.mix_y;
    l.scale_x += (t.scale_x + c.offset_scale_x - l.scale_x) * v.mix_scale_x;
    l.scale_y += (t.scale_y + c.offset_scale_y - l.scale_y) * v.mix_scale_y;
    l.shear_y += (t.shear_y + c.offset_shear_y - l.shear_y) * v.mix_shear_y;
}

// Scale multiplies while the rest adds; the -1 and +1 make a target scale of 1 without offset
// leave the bone unchanged at whatever mix.
void local_relative(const ConstraintData& c, const ConstraintValues& v, const BoneLocal& t, BoneLocal& l) {
    l.rotation += (t.rotation + c.offset_rotation) * v.mix_rotate;
    l.x += (t.x + c.offset_x) * v.mix_x;
    l.y += (t.y + c.offset_y) * v.mix_y;
    l.scale_x *= (t.scale_x - 1 + c.offset_scale_x) * v.mix_scale_x + 1;
    l.scale_y *= (t.scale_y - 1 + c.offset_scale_y) * v.mix_scale_y + 1;
    l.shear_y += (t.shear_y + c.offset_shear_y) * v.mix_shear_y;
}

}  // namespace

// The target's pose must be current already, which build_update_order arranges by listing it
// first. Bones are handled in list order, so a later one sees a parent changed earlier in the
// loop.
void Skeleton::apply_transform(const ConstraintData& c, const ConstraintValues& v) {
    const BonePose& target = bones_[static_cast<size_t>(c.target)];
    for (const int index : c.bones) {
        BonePose& bone = bones_[static_cast<size_t>(index)];
        if (c.local) {
            (c.relative ? local_relative : local_absolute)(c, v, target.applied, bone.applied);
            // The local variant changes the applied pose and derives the world pose from it; the
            // world variant goes the other way through update_applied. Either way both poses agree
            // for the next constraint.
            world_from_local(data_->bones[static_cast<size_t>(index)], bone.applied, parent_of(index), bone);
        } else {
            (c.relative ? world_relative : world_absolute)(c, v, target, bone);
            update_applied(index);
        }
    }
}

}  // namespace eng::skel
