// Path constraints: bones placed along the path shown by the target slot,
// turned along it (or towards the next bone), and for chain scale stretched
// to reach the next bone. With even speed, distances along the path are
// measured as the animation editor measures them: a curve's length by four
// chords, and a place within a curve along ten.
#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace eng::skel {
namespace {

constexpr float epsilon = 1e-5f;
constexpr float pi = 3.14159265358979323846f;

struct Sample {
    float x, y, angle;  // angle of the direction there, radians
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
    // The length of the polyline through the curve's points at `chords` even steps of t.
    template <int chords>
    float polyline(float* ends = nullptr) const {
        float x = p[0], y = p[1], length = 0;
        for (int s = 1; s <= chords; ++s) {
            const float t = static_cast<float>(s) / chords;
            const float nx = coord(0, t), ny = coord(1, t);
            length += std::sqrt((nx - x) * (nx - x) + (ny - y) * (ny - y));
            if (ends) ends[s - 1] = length;
            x = nx, y = ny;
        }
        return length;
    }
    Sample at(float t) const {
        // At its very start a curve heads for its first handle.
        if (!(t >= epsilon)) return {p[0], p[1], std::atan2(p[3] - p[1], p[2] - p[0])};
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

// Places along the path by their distance from its start.
class Path {
public:
    Path(const Attachment& path, const std::vector<float>& world, std::vector<float>& ends)
        : path_(path),
          world_(world.data()),
          points_(path.vertices.count / 3),
          curves_(std::max(path.closed ? points_ : points_ - 1, 0)),
          ends_(ends) {
        ends_.resize(static_cast<size_t>(curves_));
        if (curves_ == 0) return;
        if (!path.constant_speed) {
            // The lengths the editor measured.
            std::copy(path.lengths.begin(), path.lengths.begin() + curves_, ends_.begin());
            return;
        }
        float total = 0;
        for (int k = 0; k < curves_; ++k) ends_[static_cast<size_t>(k)] = total += curve(k).polyline<4>();
    }
    bool empty() const { return curves_ < 1; }
    float length() const { return ends_.back(); }

    Sample at(float distance) {
        const float total = length();
        if (path_.closed) {
            distance = total > 0 ? std::fmod(distance, total) : 0;
            if (distance < 0) distance += total;
        } else if (distance < 0) {
            // Before its start the path goes on straight, away from the first handle.
            return straight(point(1), point(2), distance);
        } else if (distance > total) {
            const int last = (points_ - 1) * 3 + 1;
            return straight(point(last), point(last - 1), distance - total);
        }
        const int k = std::min(static_cast<int>(std::lower_bound(ends_.begin(), ends_.end(), distance) - ends_.begin()),
                               curves_ - 1);
        const float start = k > 0 ? ends_[static_cast<size_t>(k - 1)] : 0, end = ends_[static_cast<size_t>(k)];
        const float part = end > start ? (distance - start) / (end - start) : 0;
        const Curve c = curve(k);
        if (!path_.constant_speed) return c.at(part);
        // Even speed within the curve: along its ten chords.
        float chords[10];
        const float along = part * c.polyline<10>(chords);
        const int s = static_cast<int>(std::lower_bound(chords, chords + 9, along) - chords);
        const float from = s > 0 ? chords[s - 1] : 0;
        const float within = chords[s] > from ? (along - from) / (chords[s] - from) : 0;
        return c.at((static_cast<float>(s) + within) / 10);
    }

private:
    Curve curve(int k) const { return Curve(world_, points_, k); }
    const float* point(int vertex) const { return world_ + vertex * 2; }
    // Beyond an end the path goes on straight: `over` past it (negative: before
    // the start), away from the end's handle `other`.
    static Sample straight(const float* end, const float* other, float over) {
        const bool before = over < 0;
        const float angle = before ? std::atan2(other[1] - end[1], other[0] - end[0])
                                   : std::atan2(end[1] - other[1], end[0] - other[0]);
        return {end[0] + std::cos(angle) * over, end[1] + std::sin(angle) * over, angle};
    }

    const Attachment& path_;
    const float* world_;
    int points_, curves_;
    std::vector<float>& ends_;
};

}  // namespace

void Skeleton::apply_path(const ConstraintData& c, const ConstraintValues& v) {
    const int slot = c.target;
    const int shown = slots_[static_cast<size_t>(slot)].attachment;
    if (shown < 0 || (v.mix_rotate == 0 && v.mix_x == 0 && v.mix_y == 0)) return;
    const Attachment& attachment = data_->attachments[static_cast<size_t>(shown)];
    if (attachment.kind != AttachmentKind::path) return;
    world_vertices(slot, attachment, path_world_);
    Path path(attachment, path_world_, path_ends_);
    if (path.empty()) return;
    const float path_length = path.length();

    // The gap after each bone along the path, and each bone's world length. In
    // tangent mode the last bone needs no gap; chains aim at the place after it.
    const bool tangents = c.rotate_mode == RotateMode::tangent;
    const size_t bone_count = c.bones.size(), places = tangents ? bone_count : bone_count + 1;
    std::vector<float>& gaps = path_gaps_;
    std::vector<float>& lengths = path_lengths_;
    gaps.assign(places, 0);
    lengths.assign(bone_count, 0);
    float sum = 0;
    for (size_t i = 0; i + 1 < places; ++i) {
        const BonePose& b = bones_[static_cast<size_t>(c.bones[i])];
        const float setup = data_->bones[static_cast<size_t>(c.bones[i])].length;
        const float world = setup < epsilon ? 0 : setup * std::sqrt(b.a * b.a + b.c * b.c);
        lengths[i] = world;
        float& gap = gaps[i + 1];
        switch (c.spacing_mode) {
            case SpacingMode::length: gap = setup < epsilon ? v.spacing : (setup + v.spacing) * world / setup; break;
            case SpacingMode::fixed: gap = setup < epsilon ? v.spacing : v.spacing * world / setup; break;
            case SpacingMode::percent: gap = v.spacing * path_length; break;
            case SpacingMode::proportional:
                gap = setup < epsilon ? v.spacing : world;
                sum += world;
                break;
        }
    }
    if (c.spacing_mode == SpacingMode::proportional && sum > 0) {
        for (float& gap : gaps) gap *= v.spacing * path_length / sum;
    }
    // x, y and direction of each place.
    std::vector<float>& at = path_places_;
    at.resize(places * 3);
    float position = c.position_mode == PositionMode::percent ? v.position * path_length : v.position;
    for (size_t i = 0; i < places; ++i) {
        const Sample place = path.at(position += gaps[i]);
        at[i * 3] = place.x, at[i * 3 + 1] = place.y, at[i * 3 + 2] = place.angle;
    }

    // A chain's bones start each at the tip of the one before, once that one is
    // turned; with an offset rotation they start at their own places.
    const bool tip = c.rotate_mode == RotateMode::chain && c.offset_rotation == 0;
    const BonePose& carrier = bones_[static_cast<size_t>(data_->slots[static_cast<size_t>(slot)].bone)];
    const float offset =
        c.offset_rotation * radians_per_degree * (carrier.a * carrier.d - carrier.b * carrier.c > 0 ? 1 : -1);
    float x = at[0], y = at[1];
    for (size_t i = 0; i < bone_count; ++i) {
        const int index = c.bones[i];
        BonePose& bone = bones_[static_cast<size_t>(index)];
        bone.world_x += (x - bone.world_x) * v.mix_x;
        bone.world_y += (y - bone.world_y) * v.mix_y;
        float dx = 0, dy = 0;
        if (i + 1 < places) {
            const float* next = &at[(i + 1) * 3];
            dx = next[0] - x, dy = next[1] - y;
            if (c.rotate_mode == RotateMode::chain_scale && lengths[i] >= epsilon) {
                const float s = (std::sqrt(dx * dx + dy * dy) / lengths[i] - 1) * v.mix_rotate + 1;
                bone.a *= s, bone.c *= s;
            }
            x = next[0], y = next[1];
        }
        if (v.mix_rotate > 0) {
            // Along the path, towards the next place, or where that is on top
            // of this one, along the path there.
            float r = tangents ? at[i * 3 + 2] : gaps[i + 1] < epsilon ? at[i * 3 + 5] : std::atan2(dy, dx);
            r -= std::atan2(bone.c, bone.a);
            if (tip) {
                const float length = data_->bones[static_cast<size_t>(index)].length;
                const float cos = std::cos(r), sin = std::sin(r);
                x += (length * (cos * bone.a - sin * bone.c) - dx) * v.mix_rotate;
                y += (length * (sin * bone.a + cos * bone.c) - dy) * v.mix_rotate;
            } else {
                r += offset;
            }
            if (r > pi) r -= 2 * pi;
            if (r < -pi) r += 2 * pi;
            rotate_world(bone, r * v.mix_rotate / radians_per_degree);
        }
        update_applied(index);
    }
}

}  // namespace eng::skel
