#include "engine/skeleton/bone_math.h"

#include <cmath>

namespace eng::skel {
namespace {

struct Matrix {
    float a, b, c, d;  // columns (a, c) and (b, d)
};

// The product applies l first, then p, so the parent goes on the left.
Matrix multiply(const Matrix& p, const Matrix& l) {
    return {p.a * l.a + p.b * l.c, p.a * l.b + p.b * l.d, p.c * l.a + p.d * l.c, p.c * l.b + p.d * l.d};
}

// The transpose, which inverts the orthonormal frames below.
Matrix transpose(const Matrix& m) { return {m.a, m.c, m.b, m.d}; }

// The inverse, or nothing useful (zero) for a flat matrix.
Matrix inverse(const Matrix& m) {
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0};
    return {m.d / det, -m.b / det, -m.c / det, m.a / det};
}

// Takes y before x, as atan2 does, so an axis (a, c) is passed as (c, a).
float degrees_of(float y, float x) { return std::atan2(y, x) / radians_per_degree; }

// The turn at `angle` degrees: kept while the angle stays the same, as it
// does for most bones from frame to frame.
const Turn& turned(Turn& turn, float angle) {
    if (turn.degrees != angle) {
        const float r = angle * radians_per_degree;
        turn = {angle, std::cos(r), std::sin(r)};
    }
    return turn;
}

// The local linear part: rotation plus shear per axis, then scale; `turn` is
// the bone's own, from the frame before.
Matrix local_matrix(const BoneLocal& l, float rotation, Turn& turn) {
    const Turn& x = turned(turn, rotation + l.shear_x);
    // Without a shear between them the y axis is the x axis turned a quarter.
    if (l.shear_y == l.shear_x) return {x.cos * l.scale_x, -x.sin * l.scale_y, x.sin * l.scale_x, x.cos * l.scale_y};
    const float ry = (rotation + 90 + l.shear_y) * radians_per_degree;
    return {x.cos * l.scale_x, std::cos(ry) * l.scale_y, x.sin * l.scale_x, std::sin(ry) * l.scale_y};
}

// The parent's scale in its own axes without its rotation or reflection, and that rotation.
Matrix without_rotation(const Matrix& p, float& rotation_degrees) {
    const float length2 = p.a * p.a + p.c * p.c;
    if (length2 > 1e-4f) {
        // The new y axis stands square to the x axis with length |det| / |x axis|, which keeps the
        // area. The absolute value drops a reflection. A parent turned by 90 with scales 2 and 3
        // has det 6 and length2 4, so q = 1.5 and the axes are (0, 2) and (-3, 0).
        const float q = std::fabs(p.a * p.d - p.b * p.c) / length2;
        rotation_degrees = degrees_of(p.c, p.a);
        return {p.a, -p.c * q, p.c, p.a * q};
    }
    // The x axis is too short to give an angle, so the y axis supplies it, less the 90 degrees
    // between them.
    rotation_degrees = degrees_of(p.d, p.b) - 90;
    return {0, p.b, 0, p.d};
}

// Unit axes along the parent's image of the bone's rotation, keeping the
// parent's reflection only when asked to.
Matrix without_scale(const Matrix& p, float rotation, bool keep_reflection) {
    const float r = rotation * radians_per_degree;
    float za = p.a * std::cos(r) + p.b * std::sin(r);
    float zc = p.c * std::cos(r) + p.d * std::sin(r);
    const float length = std::sqrt(za * za + zc * zc);
    // Dividing by a length near zero would blow up, so such an axis is left as it is.
    if (length > 1e-5f) {
        za /= length;
        zc /= length;
    }
    const float side = keep_reflection && p.a * p.d - p.b * p.c < 0 ? -1.0f : 1.0f;
    // The y axis is the x axis turned by a quarter, or its opposite for a kept reflection. Once
    // normalised, the frame can be inverted by transposing.
    return {za, -zc * side, zc, za * side};
}

// Rotation, scales and y shear of a linear part, shear x folded into the rotation.
BoneLocal decompose(const Matrix& m) {
    BoneLocal l;
    // A length cannot be negative, so a reflection shows up in the sign of scale_y. Position is
    // not set here; local_from_world() fills it in.
    l.scale_x = std::sqrt(m.a * m.a + m.c * m.c);
    if (l.scale_x > 1e-4f) {
        const float det = m.a * m.d - m.b * m.c;
        l.rotation = degrees_of(m.c, m.a);
        l.scale_y = std::sqrt(m.b * m.b + m.d * m.d) * (det < 0 ? -1.0f : 1.0f);
        // A reflected y axis is flipped back before its angle is taken. For the axes (1, 0) and
        // (0, -1) this gives scale_y = -1 and shear_y = 0 instead of a shear of 180.
        const float side = l.scale_y < 0 ? -1.0f : 1.0f;
        l.shear_y = wrap_degrees(degrees_of(m.d * side, m.b * side) - l.rotation - 90);
    } else {
        l.scale_x = 0;
        l.scale_y = std::sqrt(m.b * m.b + m.d * m.d);
        l.rotation = degrees_of(m.d, m.b) - 90;
    }
    return l;
}

Matrix linear(const BonePose& p) { return {p.a, p.b, p.c, p.d}; }

}  // namespace

float wrap_degrees(float degrees) {
    // fmod leaves a value between -360 and 360 with its sign, so one correction is enough: 190
    // becomes -170, and -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

void world_from_local(const BoneData& data, const BoneLocal& l, const BonePose* parent, BonePose& out) {
    // What the bone takes over of its parent's axes, and the angle its own turn starts from.
    Matrix inherited{1, 0, 0, 1};
    float rotation = l.rotation;
    if (!parent) {
        out.world_x = l.x;
        out.world_y = l.y;
    } else {
        const Matrix p = linear(*parent);
        out.world_x = p.a * l.x + p.b * l.y + parent->world_x;
        out.world_y = p.c * l.x + p.d * l.y + parent->world_y;
        switch (data.inherit) {
            case Inherit::normal: inherited = p; break;
            case Inherit::only_translation: break;
            case Inherit::no_rotation_or_reflection: {
                float parent_rotation = 0;
                inherited = without_rotation(p, parent_rotation);
                rotation -= parent_rotation;
                break;
            }
            case Inherit::no_scale:
            case Inherit::no_scale_or_reflection:
                inherited = without_scale(p, l.rotation, data.inherit == Inherit::no_scale);
                rotation = 0;
                break;
        }
    }
    const Matrix m = multiply(inherited, local_matrix(l, rotation, out.turn));
    out.a = m.a, out.b = m.b, out.c = m.c, out.d = m.d;
}

BoneLocal local_from_world(const BoneData& data, const BonePose& bone, const BonePose* parent) {
    const Matrix w = linear(bone);
    if (!parent) {
        BoneLocal l = decompose(w);
        l.x = bone.world_x, l.y = bone.world_y;
        return l;
    }
    const Matrix p = linear(*parent);
    const Matrix pi = inverse(p);
    const float dx = bone.world_x - parent->world_x, dy = bone.world_y - parent->world_y;
    BoneLocal l;
    switch (data.inherit) {
        case Inherit::normal: l = decompose(multiply(pi, w)); break;
        case Inherit::only_translation: l = decompose(w); break;
        case Inherit::no_rotation_or_reflection: {
            float parent_rotation = 0;
            l = decompose(multiply(inverse(without_rotation(p, parent_rotation)), w));
            // Restores what world_from_local() subtracted. The sum is not wrapped, so it may leave
            // the range of wrap_degrees().
            l.rotation += parent_rotation;
            break;
        }
        case Inherit::no_scale:
        case Inherit::no_scale_or_reflection: {
            // The world x axis lies along the parent's image of the rotation.
            const float rotation = degrees_of(pi.c * w.a + pi.d * w.c, pi.a * w.a + pi.b * w.c);
            const Matrix z = without_scale(p, rotation, data.inherit == Inherit::no_scale);
            // The frame's axes are unit length and square to each other, so the transpose serves
            // as its inverse. The rotation found is relative to that frame, hence the addition
            // below.
            l = decompose(multiply(transpose(z), w));
            l.rotation += rotation;
            break;
        }
    }
    // Uses the parent's full inverse in every mode, mirroring how the origin was made. A flat
    // parent has a zero inverse and gives position 0.
    l.x = pi.a * dx + pi.b * dy;
    l.y = pi.c * dx + pi.d * dy;
    return l;
}

Axes local_axes(const BoneLocal& l, float rotation) {
    Turn fresh{std::nanf(""), 0, 0};
    const Matrix m = local_matrix(l, rotation, fresh);
    return {m.a, m.b, m.c, m.d};
}

void rotate_world(BonePose& bone, float degrees) {
    const float r = degrees * radians_per_degree, cos = std::cos(r), sin = std::sin(r);
    // Copies, because each new value needs old ones that the assignments below overwrite. The
    // origin stays put.
    const float a = bone.a, b = bone.b, c = bone.c, d = bone.d;
    bone.a = cos * a - sin * c, bone.b = cos * b - sin * d;
    bone.c = sin * a + cos * c, bone.d = sin * b + cos * d;
}

RotationFrame rotation_frame(const BoneData& data, const BonePose* parent, float dx, float dy) {
    // Here the local rotation acts directly in the world, so the direction needs no change.
    if (!parent || data.inherit == Inherit::only_translation) return {dx, dy, 0};
    const Matrix p = linear(*parent);
    if (data.inherit == Inherit::no_rotation_or_reflection) {
        float parent_rotation = 0;
        const Matrix qi = inverse(without_rotation(p, parent_rotation));
        // With the parent turned by 90 and scaled by 2 and 3, the world direction (0, 1) becomes
        // (0.5, 0), angle 0; adding 90 gives the local rotation 90.
        return {qi.a * dx + qi.b * dy, qi.c * dx + qi.d * dy, parent_rotation};
    }
    // Also right for the modes without scale, whose x axis lies along the parent's image of the
    // local rotation.
    const Matrix pi = inverse(p);
    return {pi.a * dx + pi.b * dy, pi.c * dx + pi.d * dy, 0};
}

}  // namespace eng::skel
