#include "engine/skeleton/held_values.h"

#include <algorithm>
#include <vector>

#include "engine/skeleton/bone_fields.h"
#include "engine/skeleton/curve.h"

namespace eng::skel {
namespace {

// Whether the timeline starts at time 0 and stays at the values of its first key.
bool constant(const CurveTimeline& tl) {
    if (tl.times.empty() || tl.times[0] > 0) return false;
    const size_t w = static_cast<size_t>(tl.width);
    for (size_t k = 0; k < tl.times.size(); ++k) {
        for (size_t i = 0; i < w; ++i) {
            if (tl.values[k * w + i] != tl.values[i]) return false;
        }
    }
    for (size_t k = 0; k < tl.curves.size(); ++k) {
        if (tl.curves[k] != CurveKind::bezier) continue;
        for (size_t i = 0; i < w; ++i) {
            const float* samples = &tl.bezier[(k * w + i) * bezier_floats] + bezier_points;
            if (std::any_of(samples, samples + bezier_points, [&](float v) { return v != tl.values[i]; })) return false;
        }
    }
    return true;
}

// One bit per field of BoneLocal, to tell timelines that key the same field.
std::uint8_t bits(const BoneFields& f) {
    const BoneLocal probe{1, 2, 4, 8, 16, 32, 64};
    std::uint8_t out = 0;
    for (int i = 0; i < f.count; ++i) out |= static_cast<std::uint8_t>(probe.*f.fields[i]);
    return out;
}

// Whether every key shows the same attachment from time 0 on, one the default
// skin has (or none), so that its name is that attachment's.
bool constant(const AttachmentTimeline& tl, int attachment) {
    if (tl.times.empty() || tl.times[0] > 0) return false;
    if (attachment < 0 && !tl.names[0].empty()) return false;
    return std::all_of(tl.names.begin(), tl.names.end(), [&](const auto& name) { return name == tl.names[0]; });
}

void hold_bones(Animation& animation, const SkeletonData& data) {
    // Reused from animation to animation: a file has many.
    thread_local std::vector<std::uint8_t> still, moving;
    std::vector<CurveTimeline>& curves = animation.curves;
    still.resize(curves.size());
    moving.assign(data.bones.size(), 0);
    for (size_t i = 0; i < curves.size(); ++i) {
        const BoneFields f = bone_fields(curves[i].property);
        still[i] = f.count > 0 && constant(curves[i]);
        if (f.count > 0 && !still[i]) moving[static_cast<size_t>(curves[i].target)] |= bits(f);
    }
    animation.held.reserve(static_cast<size_t>(std::count(still.begin(), still.end(), 1)) * 2);
    size_t kept = 0;
    for (size_t i = 0; i < curves.size(); ++i) {
        const CurveTimeline& tl = curves[i];
        const BoneFields f = bone_fields(tl.property);
        if (!still[i] || (moving[static_cast<size_t>(tl.target)] & bits(f))) {
            curves[kept++] = tl;
            continue;
        }
        const BoneLocal& setup = data.bones[static_cast<size_t>(tl.target)].setup;
        for (int v = 0; v < f.count; ++v) {
            const float value = tl.values[static_cast<size_t>(v)], base = setup.*f.fields[v];
            animation.held.push_back({tl.target, f.fields[v], f.multiply ? base * value : base + value});
        }
    }
    curves.resize(kept);
}

}  // namespace

void hold_constant_timelines(Animation& animation, const SkeletonData& data) {
    hold_bones(animation, data);
    animation.held_attachments.reserve(animation.attachments.size());
    std::erase_if(animation.attachments, [&](const AttachmentTimeline& tl) {
        if (!constant(tl, tl.attachments[0])) return false;
        animation.held_attachments.push_back({tl.slot, tl.attachments[0]});
        return true;
    });
}

}  // namespace eng::skel
