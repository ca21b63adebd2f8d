// What a posed skeleton hands out in game space (y down): triangles to draw,
// its bounds, and the polygons of its bounding-box attachments.
#include <algorithm>

#include "engine/skeleton/skeleton.h"

namespace eng::skel {

void Skeleton::world_vertices(int slot, const Attachment& attachment, std::vector<float>& out) const {
    const Vertices& v = attachment.vertices;
    out.resize(static_cast<size_t>(v.count) * 2);
    if (!v.weighted()) {
        const BonePose& b = bones_[static_cast<size_t>(data_->slots[static_cast<size_t>(slot)].bone)];
        for (size_t i = 0; i < out.size(); i += 2) {
            const float x = v.plain[i], y = v.plain[i + 1];
            out[i] = b.a * x + b.b * y + b.world_x;
            out[i + 1] = b.c * x + b.d * y + b.world_y;
        }
        return;
    }
    size_t influence = 0, cursor = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        const int count = v.bones[cursor++];
        float wx = 0, wy = 0;
        for (int k = 0; k < count; ++k, ++influence) {
            const BonePose& b = bones_[static_cast<size_t>(v.bones[cursor++])];
            const float x = v.weights[influence * 3], y = v.weights[influence * 3 + 1],
                        w = v.weights[influence * 3 + 2];
            wx += (b.a * x + b.b * y + b.world_x) * w;
            wy += (b.c * x + b.d * y + b.world_y) * w;
        }
        out[i] = wx;
        out[i + 1] = wy;
    }
}

void Skeleton::draw_list(DrawList& out) const {
    out.count = 0;
    DrawBatch* batch = nullptr;
    for (const int slot : draw_order_) {
        const SlotPose& pose = slots_[static_cast<size_t>(slot)];
        if (pose.attachment < 0) continue;
        const Attachment& a = data_->attachments[static_cast<size_t>(pose.attachment)];
        if (a.kind == AttachmentKind::bounding_box) continue;
        const Color color{pose.color.r * a.color.r, pose.color.g * a.color.g, pose.color.b * a.color.b,
                          pose.color.a * a.color.a};
        if (color.a <= 0) continue;
        const BlendMode blend = data_->slots[static_cast<size_t>(slot)].blend;
        if (!batch || batch->page != a.page || batch->blend != blend) {
            if (out.count == out.batches.size()) out.batches.emplace_back();
            batch = &out.batches[out.count++];
            batch->page = a.page;
            batch->blend = blend;
            batch->vertices.clear();
            batch->indices.clear();
        }
        world_vertices(slot, a, scratch_);
        const int first = static_cast<int>(batch->vertices.size() / 8);
        for (size_t i = 0; i < scratch_.size(); i += 2) {
            batch->vertices.insert(batch->vertices.end(), {scratch_[i], -scratch_[i + 1], a.uvs[i], a.uvs[i + 1],
                                                           color.r, color.g, color.b, color.a});
        }
        for (const int index : a.triangles) batch->indices.push_back(first + index);
    }
}

Bounds Skeleton::world_bounds() const {
    Bounds bounds;
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        const SlotPose& pose = slots_[slot];
        if (pose.attachment < 0) continue;
        const Attachment& a = data_->attachments[static_cast<size_t>(pose.attachment)];
        if (a.kind == AttachmentKind::bounding_box || pose.color.a * a.color.a <= 0) continue;
        world_vertices(static_cast<int>(slot), a, scratch_);
        for (size_t i = 0; i < scratch_.size(); i += 2) {
            const float x = scratch_[i], y = -scratch_[i + 1];
            if (bounds.empty) {
                bounds = {x, y, x, y, false};
                continue;
            }
            bounds.left = std::min(bounds.left, x);
            bounds.right = std::max(bounds.right, x);
            bounds.top = std::min(bounds.top, y);
            bounds.bottom = std::max(bounds.bottom, y);
        }
    }
    return bounds;
}

void Skeleton::bounding_boxes(std::vector<HitPolygon>& out) const {
    out.clear();
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        const int index = slots_[slot].attachment;
        if (index < 0) continue;
        const Attachment& a = data_->attachments[static_cast<size_t>(index)];
        if (a.kind != AttachmentKind::bounding_box) continue;
        HitPolygon polygon{static_cast<int>(slot), a.name, {}};
        world_vertices(static_cast<int>(slot), a, polygon.points);
        for (size_t i = 1; i < polygon.points.size(); i += 2) polygon.points[i] = -polygon.points[i];
        out.push_back(std::move(polygon));
    }
}

}  // namespace eng::skel
