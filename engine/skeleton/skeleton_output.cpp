// What a posed skeleton hands out in game space (y down): triangles to draw
// (clipped where a clipping attachment says so), its bounds, the polygons of
// its bounding-box attachments and its points.
#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace eng::skel {

namespace {

// x, y of the vertices on one bone, each offset by the deform when there is one.
template <bool deformed>
void on_bone(const BonePose& b, const float* plain, const float* deform, std::vector<float>& out) {
    for (size_t i = 0; i < out.size(); i += 2) {
        float x = plain[i], y = plain[i + 1];
        if constexpr (deformed) x += deform[i], y += deform[i + 1];
        out[i] = b.a * x + b.b * y + b.world_x;
        out[i + 1] = b.c * x + b.d * y + b.world_y;
    }
}

}  // namespace

void Skeleton::world_vertices(int slot, const Attachment& attachment, std::vector<float>& out) const {
    const Vertices& v = attachment.vertices;
    const SlotPose& pose = slots_[static_cast<size_t>(slot)];
    // Deform values belong to the attachment the slot showed when they were keyed.
    const std::vector<float>& deform_values = deforms_[static_cast<size_t>(slot)];
    const float* deform = !deform_values.empty() && static_cast<int>(deform_values.size()) == v.deform_size() &&
                                  attachment.kind != AttachmentKind::region
                              ? deform_values.data()
                              : nullptr;
    out.resize(static_cast<size_t>(v.count) * 2);
    if (!v.weighted()) {
        const int frame = attachment.kind == AttachmentKind::region ? sequence_frame(pose, attachment) : -1;
        const float* plain =
            frame < 0 ? v.plain.data() : attachment.sequence.frames[static_cast<size_t>(frame)].corners.data();
        const BonePose& b = bones_[static_cast<size_t>(data_->slots[static_cast<size_t>(slot)].bone)];
        // Two copies of the loop, so that the common one has no test inside.
        if (deform)
            on_bone<true>(b, plain, deform, out);
        else
            on_bone<false>(b, plain, nullptr, out);
        return;
    }
    size_t influence = 0, cursor = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        const int count = v.bones[cursor++];
        float wx = 0, wy = 0;
        for (int k = 0; k < count; ++k, ++influence) {
            const BonePose& b = bones_[static_cast<size_t>(v.bones[cursor++])];
            float x = v.weights[influence * 3], y = v.weights[influence * 3 + 1];
            const float w = v.weights[influence * 3 + 2];
            if (deform) x += deform[influence * 2], y += deform[influence * 2 + 1];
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
    int clip_end = -1;
    clipper_.end();
    for (const int slot : draw_order_) {
        const SlotPose& pose = slots_[static_cast<size_t>(slot)];
        const Attachment* a = pose.attachment < 0 || !slot_visible(slot)
                                  ? nullptr
                                  : &data_->attachments[static_cast<size_t>(pose.attachment)];
        if (a && a->kind == AttachmentKind::clipping && !clipper_.active()) {
            world_vertices(slot, *a, scratch_);
            for (size_t i = 1; i < scratch_.size(); i += 2) scratch_[i] = -scratch_[i];
            clipper_.begin(scratch_.data(), a->vertices.count);
            clip_end = a->end_slot;
        }
        const bool picture_kind = a && (a->kind == AttachmentKind::region || a->kind == AttachmentKind::mesh);
        const Color color = picture_kind ? Color{pose.color.r * a->color.r, pose.color.g * a->color.g,
                                                 pose.color.b * a->color.b, pose.color.a * a->color.a}
                                         : Color{};
        if (picture_kind && color.a > 0) {
            const SlotData& data = data_->slots[static_cast<size_t>(slot)];
            const int frame = sequence_frame(pose, *a);
            const SequenceFrame* picture = frame < 0 ? nullptr : &a->sequence.frames[static_cast<size_t>(frame)];
            const int page = picture ? picture->page : a->page;
            const std::span<const float> uvs = picture ? picture->uvs : a->uvs;
            const bool two_colour = data.has_dark;
            if (!batch || batch->page != page || batch->blend != data.blend || batch->two_colour != two_colour) {
                if (out.count == out.batches.size()) out.batches.emplace_back();
                batch = &out.batches[out.count++];
                batch->page = page;
                batch->blend = data.blend;
                batch->two_colour = two_colour;
                batch->vertices.clear();
                batch->darks.clear();
                batch->indices.clear();
            }
            world_vertices(slot, *a, scratch_);
            const int first = static_cast<int>(batch->vertices.size() / 8);
            std::span<const int> triangles = a->triangles;
            // x, y (game space) and u, v of the attachment's vertices, cut by the clipping polygon if any.
            const float* xyuv = nullptr;
            size_t count = scratch_.size() / 2;
            if (clipper_.active()) {
                xyuv_.clear();
                for (size_t i = 0; i < scratch_.size(); i += 2)
                    xyuv_.insert(xyuv_.end(), {scratch_[i], -scratch_[i + 1], uvs[i], uvs[i + 1]});
                clipped_.clear();
                clipped_indices_.clear();
                clipper_.clip(xyuv_.data(), a->triangles.data(), a->triangles.size(), clipped_, clipped_indices_);
                xyuv = clipped_.data();
                count = clipped_.size() / 4;
                triangles = clipped_indices_;
            }
            const size_t at = batch->vertices.size();
            batch->vertices.resize(at + count * 8);
            float* out_vertex = batch->vertices.data() + at;
            const auto colour = [&](float* v) { v[4] = color.r, v[5] = color.g, v[6] = color.b, v[7] = color.a; };
            if (xyuv) {
                for (size_t i = 0; i < count; ++i, out_vertex += 8) {
                    std::copy(xyuv + i * 4, xyuv + i * 4 + 4, out_vertex);
                    colour(out_vertex);
                }
            } else {
                for (size_t i = 0; i < count; ++i, out_vertex += 8) {
                    out_vertex[0] = scratch_[i * 2], out_vertex[1] = -scratch_[i * 2 + 1];
                    out_vertex[2] = uvs[i * 2], out_vertex[3] = uvs[i * 2 + 1];
                    colour(out_vertex);
                }
            }
            if (two_colour) {
                for (size_t i = 0; i < count; ++i)
                    batch->darks.insert(batch->darks.end(), {pose.dark.r, pose.dark.g, pose.dark.b});
            }
            for (const int index : triangles) batch->indices.push_back(first + index);
        }
        // A slot that shows a clipping attachment ends no clipping: one whose end
        // is its own slot clips to the end of the draw order.
        const bool clipping_slot = a && a->kind == AttachmentKind::clipping;
        if (clipper_.active() && slot == clip_end && !clipping_slot) clipper_.end();
    }
    clipper_.end();
}

Bounds Skeleton::world_bounds() const {
    Bounds bounds;
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        const SlotPose& pose = slots_[slot];
        if (pose.attachment < 0 || !slot_visible(static_cast<int>(slot))) continue;
        const Attachment& a = data_->attachments[static_cast<size_t>(pose.attachment)];
        if ((a.kind != AttachmentKind::region && a.kind != AttachmentKind::mesh) || pose.color.a * a.color.a <= 0)
            continue;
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
        if (index < 0 || !slot_visible(static_cast<int>(slot))) continue;
        const Attachment& a = data_->attachments[static_cast<size_t>(index)];
        if (a.kind != AttachmentKind::bounding_box) continue;
        HitPolygon polygon{static_cast<int>(slot), a.name, {}};
        world_vertices(static_cast<int>(slot), a, polygon.points);
        for (size_t i = 1; i < polygon.points.size(); i += 2) polygon.points[i] = -polygon.points[i];
        out.push_back(std::move(polygon));
    }
}

std::optional<PointPose> Skeleton::point(std::string_view slot_name, std::string_view attachment) const {
    const int slot = find_slot(slot_name);
    const int index = find_attachment(slot, attachment);
    if (index < 0) return std::nullopt;
    const Attachment& a = data_->attachments[static_cast<size_t>(index)];
    if (a.kind != AttachmentKind::point) return std::nullopt;
    const BonePose& b = bones_[static_cast<size_t>(data_->slots[static_cast<size_t>(slot)].bone)];
    const float x = b.a * a.x + b.b * a.y + b.world_x, y = b.c * a.x + b.d * a.y + b.world_y;
    // The point's x axis on the bone, as a direction in the world.
    const float r = a.rotation * radians_per_degree;
    const float dx = b.a * std::cos(r) + b.b * std::sin(r), dy = b.c * std::cos(r) + b.d * std::sin(r);
    return PointPose{x, -y, std::atan2(dy, dx) / radians_per_degree};
}

}  // namespace eng::skel
