// Path constraints: bones placed along the path shown by the target slot,
// turned along it (or towards the next bone), and for chain scale stretched
// to reach the next bone.
#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace eng::skel {
namespace {

// Segments each curve is measured in for even speed along it.
constexpr int segments = 16;

struct Sample {
    float x, y, angle;  // angle of the tangent in radians
};

// Curve k of the path: from point k to the next, through the handles between.
// Each point has its handle before it, itself and its handle after it.
struct Curve {
    float p[8];  // x0, y0, cx1, cy1, cx2, cy2, x1, y1

    Curve(const float* world, int points, int k) {
        const int next = (k + 1) % points;
        const int at[4] = {k * 3 + 1, k * 3 + 2, next * 3, next * 3 + 1};
        for (int i = 0; i < 4; ++i) {
            p[i * 2] = world[at[i] * 2];
            p[i * 2 + 1] = world[at[i] * 2 + 1];
        }
    }
    float coord(int axis, float t) const {
        const float u = 1 - t;
        return u * u * u * p[axis] + 3 * u * u * t * p[2 + axis] + 3 * u * t * t * p[4 + axis] +
               t * t * t * p[6 + axis];
    }
    Sample at(float t) const {
        const float u = 1 - t;
        float dx = 3 * (u * u * (p[2] - p[0]) + 2 * u * t * (p[4] - p[2]) + t * t * (p[6] - p[4]));
        float dy = 3 * (u * u * (p[3] - p[1]) + 2 * u * t * (p[5] - p[3]) + t * t * (p[7] - p[5]));
        if (dx == 0 && dy == 0) {
            // A handle on its point: the direction of the curve at that end.
            dx = t < 0.5f ? p[4] - p[0] : p[6] - p[2];
            dy = t < 0.5f ? p[5] - p[1] : p[7] - p[3];
        }
        return {coord(0, t), coord(1, t), std::atan2(dy, dx)};
    }
};

}  // namespace

void Skeleton::apply_path(const ConstraintData& c, const ConstraintValues& v) {
    const int slot = c.target;
    const int shown = slots_[static_cast<size_t>(slot)].attachment;
    if (shown < 0 || (v.mix_rotate == 0 && v.mix_x == 0 && v.mix_y == 0)) return;
    const Attachment& path = data_->attachments[static_cast<size_t>(shown)];
    if (path.kind != AttachmentKind::path) return;
    std::vector<float>& world = path_world_;
    world_vertices(slot, path, world);
    const int points = path.vertices.count / 3;
    const int curves = path.closed ? points : points - 1;
    if (curves < 1) return;

    // Where each curve ends along the path, and inside each curve where its segments end.
    std::vector<float>& ends = path_ends_;
    std::vector<float>& segment_ends = path_segments_;
    ends.resize(static_cast<size_t>(curves));
    if (path.constant_speed) {
        segment_ends.resize(static_cast<size_t>(curves) * segments);
        float total = 0;
        for (int k = 0; k < curves; ++k) {
            const Curve curve(world.data(), points, k);
            float x = curve.p[0], y = curve.p[1];
            for (int s = 1; s <= segments; ++s) {
                const float t = static_cast<float>(s) / segments;
                const float nx = curve.coord(0, t), ny = curve.coord(1, t);
                total += std::hypot(nx - x, ny - y);
                segment_ends[static_cast<size_t>(k * segments + s - 1)] = total;
                x = nx, y = ny;
            }
            ends[static_cast<size_t>(k)] = total;
        }
    } else {
        std::copy(path.lengths.begin(), path.lengths.begin() + curves, ends.begin());
    }
    const float length = ends.back();

    const auto sample = [&](float distance) -> Sample {
        if (path.closed) {
            distance = length > 0 ? std::fmod(distance, length) : 0;
            if (distance < 0) distance += length;
        } else if (distance < 0 || distance > length) {
            // Beyond an end the path goes on straight along its tangent there.
            const bool before = distance < 0;
            const Sample end = Curve(world.data(), points, before ? 0 : curves - 1).at(before ? 0.0f : 1.0f);
            const float over = before ? distance : distance - length;
            return {end.x + std::cos(end.angle) * over, end.y + std::sin(end.angle) * over, end.angle};
        }
        const int k =
            std::min(static_cast<int>(std::upper_bound(ends.begin(), ends.end(), distance) - ends.begin()), curves - 1);
        const float start = k > 0 ? ends[static_cast<size_t>(k - 1)] : 0;
        float t = 0;
        if (!path.constant_speed) {
            const float span = ends[static_cast<size_t>(k)] - start;
            t = span > 0 ? (distance - start) / span : 0;
        } else {
            const auto first = segment_ends.begin() + k * segments;
            const int s =
                std::min(static_cast<int>(std::upper_bound(first, first + segments, distance) - first), segments - 1);
            const float from = s > 0 ? first[s - 1] : start, to = first[s];
            t = (static_cast<float>(s) + (to > from ? (distance - from) / (to - from) : 0)) / segments;
        }
        return Curve(world.data(), points, k).at(std::clamp(t, 0.0f, 1.0f));
    };

    // Each bone's place along the path: chains also need the place after the last bone.
    const size_t count = c.bones.size();
    const bool chain = c.rotate_mode != RotateMode::tangent;
    std::vector<float>& places = path_places_;
    places.resize(count + 1);
    float bone_lengths = 0;
    for (const int bone : c.bones) {
        const BonePose& b = bones_[static_cast<size_t>(bone)];
        bone_lengths += data_->bones[static_cast<size_t>(bone)].length * std::hypot(b.a, b.c);
    }
    places[0] = c.position_mode == PositionMode::percent ? v.position * length : v.position;
    for (size_t i = 0; i < count; ++i) {
        const BonePose& b = bones_[static_cast<size_t>(c.bones[i])];
        const float setup_length = data_->bones[static_cast<size_t>(c.bones[i])].length;
        const float world_length = setup_length * std::hypot(b.a, b.c);
        float gap = v.spacing;
        switch (c.spacing_mode) {
            case SpacingMode::length:
                gap = setup_length > 1e-5f ? (setup_length + v.spacing) * world_length / setup_length : v.spacing;
                break;
            case SpacingMode::fixed: break;
            case SpacingMode::percent: gap = v.spacing * length; break;
            case SpacingMode::proportional:
                gap = bone_lengths > 0 ? world_length / bone_lengths * v.spacing * length : 0;
                break;
        }
        places[i + 1] = places[i] + gap;
    }

    Sample here = sample(places[0]);
    for (size_t i = 0; i < count; ++i) {
        const int index = c.bones[i];
        BonePose& bone = bones_[static_cast<size_t>(index)];
        const Sample next = chain ? sample(places[i + 1]) : Sample{};
        bone.world_x += (here.x - bone.world_x) * v.mix_x;
        bone.world_y += (here.y - bone.world_y) * v.mix_y;
        if (v.mix_rotate != 0) {
            float angle = here.angle;
            if (chain) {
                const float dx = next.x - bone.world_x, dy = next.y - bone.world_y;
                if (dx != 0 || dy != 0) angle = std::atan2(dy, dx);
                const float world_length = data_->bones[static_cast<size_t>(index)].length * std::hypot(bone.a, bone.c);
                if (c.rotate_mode == RotateMode::chain_scale && world_length > 1e-5f) {
                    const float s = (std::hypot(dx, dy) / world_length - 1) * v.mix_rotate + 1;
                    bone.a *= s, bone.c *= s;
                }
            }
            const float turn = angle / radians_per_degree - std::atan2(bone.c, bone.a) / radians_per_degree;
            rotate_world(bone, wrap_degrees(turn + c.offset_rotation) * v.mix_rotate);
        }
        update_applied(index);
        here = chain ? next : sample(places[i + 1]);
    }
}

}  // namespace eng::skel
