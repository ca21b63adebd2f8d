#include "engine/skeleton/animation_apply.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "engine/skeleton/bone_fields.h"
#include "engine/skeleton/curve.h"

namespace eng::skel {
namespace {

void apply_slot_colour(const CurveTimeline& tl, const float* v, Skeleton& skeleton) {
    SlotPose& slot = skeleton.slot(tl.target);
    Color& c = slot.color;
    switch (tl.property) {
        case Property::alpha: c.a = v[0]; return;
        case Property::rgba: c = {v[0], v[1], v[2], v[3]}; return;
        case Property::rgb: c.r = v[0], c.g = v[1], c.b = v[2]; return;
        // Seven values: four for the light colour, three for the dark one, whose alpha is fixed at
        // 1.
        case Property::rgba2:
            c = {v[0], v[1], v[2], v[3]};
            slot.dark = {v[4], v[5], v[6], 1};
            return;
        // Six values; the light colour's alpha is left alone, so an alpha timeline can drive it
        // separately.
        case Property::rgb2:
            c.r = v[0], c.g = v[1], c.b = v[2];
            slot.dark = {v[3], v[4], v[5], 1};
            return;
        default: return;
    }
}

void apply_constraint(const CurveTimeline& tl, float time, const float* v, Skeleton& skeleton) {
    ConstraintValues& c = skeleton.constraint_values(tl.target);
    switch (tl.property) {
        case Property::ik: {
            c.mix_rotate = v[0];
            c.softness = v[1];
            // Bend, compress and stretch hold from their key on.
            const std::uint8_t flags = tl.flags[static_cast<size_t>(key_at(tl.times, time))];
            // Bit 0 is the bend direction, bit 1 compress, bit 2 stretch: flags of 5 give
            // direction 1, no compress, and stretch.
            c.bend_direction = flags & 1 ? 1 : -1;
            c.compress = (flags & 2) != 0;
            c.stretch = (flags & 4) != 0;
            return;
        }
        case Property::transform:
            c.mix_rotate = v[0], c.mix_x = v[1], c.mix_y = v[2];
            c.mix_scale_x = v[3], c.mix_scale_y = v[4], c.mix_shear_y = v[5];
            return;
        case Property::path_position: c.position = v[0]; return;
        case Property::path_spacing: c.spacing = v[0]; return;
        case Property::path_mix: c.mix_rotate = v[0], c.mix_x = v[1], c.mix_y = v[2]; return;
        default: return;
    }
}

// Bone values are relative to the setup pose (added, or multiplied for scale);
// slot colours and constraint values are absolute.
void apply_curve(const CurveTimeline& tl, float time, Skeleton& skeleton, Cursor& cursor) {
    float v[max_curve_values];
    if (!sample(tl, time, v, cursor)) return;
    if (tl.property >= Property::rgba && tl.property <= Property::rgb2) {
        apply_slot_colour(tl, v, skeleton);
        return;
    }
    if (tl.property >= Property::ik) {
        apply_constraint(tl, time, v, skeleton);
        return;
    }
    const BoneFields f = bone_fields(tl.property);
    const BoneLocal& setup = skeleton.data().bones[static_cast<size_t>(tl.target)].setup;
    BoneLocal& l = skeleton.bone(tl.target).local;
    for (int i = 0; i < f.count; ++i)
        l.*f.fields[i] = f.multiply ? setup.*f.fields[i] * v[i] : setup.*f.fields[i] + v[i];
}

// The slot shows the attachment from now on, from its setup frame if it is another.
void show(SlotPose& slot, int attachment) {
    if (attachment != slot.attachment) slot.sequence_index = -1;
    slot.attachment = attachment;
}

// Whether the slot shows an attachment that follows the timelines of `source`.
bool shows(const Skeleton& skeleton, int slot, int source) {
    const int shown = skeleton.slot(slot).attachment;
    return shown >= 0 && skeleton.data().attachments[static_cast<size_t>(shown)].timeline_source == source;
}

void apply_deform(const DeformTimeline& tl, float time, Skeleton& skeleton) {
    const int key = key_at(tl.times, time);
    if (key < 0 || !shows(skeleton, tl.slot, tl.attachment)) return;
    const size_t k = static_cast<size_t>(key), size = static_cast<size_t>(tl.size);
    std::vector<float>& out = skeleton.deform(tl.slot);
    out.resize(size);
    const float* from = &tl.values[k * size];
    if (k + 1 >= tl.times.size() || tl.curves[k] == CurveKind::stepped) {
        std::copy(from, from + size, out.begin());
        return;
    }
    const float t0 = tl.times[k], t1 = tl.times[k + 1];
    float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1;
    if (tl.curves[k] == CurveKind::bezier) f = sampled_value(&tl.bezier[k * bezier_floats], time, t0, 0, t1, 1);
    const float* to = from + size;
    for (size_t i = 0; i < size; ++i) out[i] = from[i] + (to[i] - from[i]) * f;
}

void apply_sequence(const SequenceTimeline& tl, float time, Skeleton& skeleton) {
    const int key = key_at(tl.times, time);
    if (key < 0 || !shows(skeleton, tl.slot, tl.attachment)) return;
    // The index is valid here, since shows() has just ruled out a slot without an attachment.
    const Attachment& a = skeleton.data().attachments[static_cast<size_t>(skeleton.slot(tl.slot).attachment)];
    const int count = static_cast<int>(a.sequence.frames.size());
    // sequence_index() needs at least one frame: it divides by the count and clamps to count - 1.
    if (count == 0) return;
    const SequenceKey& k = tl.keys[static_cast<size_t>(key)];
    skeleton.slot(tl.slot).sequence_index = sequence_index(k, time - tl.times[static_cast<size_t>(key)], count);
}

}  // namespace

int sequence_index(const SequenceKey& key, float since_key, int count) {
    // In 64 bits, with the frames passed bounded: the file's index may be as large as an int.
    std::int64_t index = key.index;
    // A hair short of a frame's end counts as the next frame, as steps rarely add up exactly.
    if (key.mode != SequenceMode::hold && key.delay > 0)
        index += static_cast<std::int64_t>(std::clamp(std::floor(since_key / key.delay + 1e-4f), 0.0f, 1e9f));
    const std::int64_t n = count;
    const std::int64_t bounce = n * 2 - 2;  // frames in one forth-and-back of a ping-pong
    switch (key.mode) {
        case SequenceMode::hold: break;
        case SequenceMode::once: index = std::min(index, n - 1); break;
        case SequenceMode::loop: index %= n; break;
        case SequenceMode::pingpong:
            index = bounce > 0 ? index % bounce : 0;
            if (index >= n) index = bounce - index;
            break;
        case SequenceMode::once_reverse: index = std::max<std::int64_t>(n - 1 - index, 0); break;
        case SequenceMode::loop_reverse: index = n - 1 - index % n; break;
        case SequenceMode::pingpong_reverse:
            index = bounce > 0 ? (index + n - 1) % bounce : 0;
            if (index >= n) index = bounce - index;
            break;
    }
    return static_cast<int>(std::clamp<std::int64_t>(index, 0, n - 1));
}

void apply_animation(const Animation& animation, float time, Skeleton& skeleton, std::span<Cursor> cursors) {
    for (const HeldValue& h : animation.held) skeleton.bone(h.bone).local.*h.field = h.value;
    for (size_t i = 0; i < animation.curves.size(); ++i) apply_curve(animation.curves[i], time, skeleton, cursors[i]);
    const SkeletonData& data = skeleton.data();
    for (const HeldAttachment& h : animation.held_attachments) {
        const int attachment =
            skeleton.default_skin_only() || h.attachment < 0
                ? h.attachment
                : skeleton.find_attachment(h.slot, data.attachments[static_cast<size_t>(h.attachment)].name);
        show(skeleton.slot(h.slot), attachment);
    }
    for (const AttachmentTimeline& tl : animation.attachments) {
        const int key = key_at(tl.times, time);
        if (key < 0) continue;
        const size_t k = static_cast<size_t>(key);
        const std::string_view name = tl.names[k];
        show(skeleton.slot(tl.slot), skeleton.default_skin_only() ? tl.attachments[k]
                                     : name.empty()               ? -1
                                                                  : skeleton.find_attachment(tl.slot, name));
    }
    for (const DeformTimeline& tl : animation.deforms) apply_deform(tl, time, skeleton);
    for (const SequenceTimeline& tl : animation.sequences) apply_sequence(tl, time, skeleton);
    const DrawOrderTimeline& draw = animation.draw_order;
    const int key = key_at(draw.times, time);
    if (key < 0) return;
    const std::span<const int> order = draw.orders[static_cast<size_t>(key)];
    if (order.empty()) {
        std::iota(skeleton.draw_order().begin(), skeleton.draw_order().end(), 0);
    } else {
        skeleton.draw_order().assign(order.begin(), order.end());
    }
}

}  // namespace eng::skel
