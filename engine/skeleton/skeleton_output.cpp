// What a posed skeleton hands out in game space (y down): triangles to draw
// (clipped where a clipping attachment says so), its bounds, the polygons of
// its bounding-box attachments and its points.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/skeleton/skeleton.h"

namespace eng::skel {

namespace {

// x, y of the vertices on one bone, each offset by the deform when there is
// one, every `stride` floats of `out`; y up, or in game space y down.
template <size_t stride, bool game_space, bool deformed>
[[gnu::always_inline]] inline void on_bone(const BonePose& b, const float* plain, const float* deform, size_t count,
                                           float* out) {
    for (size_t i = 0; i < count; ++i, out += stride) {
        float x = plain[i * 2], y = plain[i * 2 + 1];
        if constexpr (deformed) x += deform[i * 2], y += deform[i * 2 + 1];
        const float world_y = b.c * x + b.d * y + b.world_y;
        out[0] = b.a * x + b.b * y + b.world_x;
        out[1] = game_space ? -world_y : world_y;
    }
}

}  // namespace

// The batches of a draw list as a frame fills them. Each batch keeps the
// sizes of the frame before and is written over in place, grown only past
// them and cut to what was written when it is done, so that a frame like the
// one before writes its numbers and nothing else.
class Batches {
public:
    explicit Batches(DrawList& list) : list_(list) {}
    ~Batches() {
        finish();
        list_.count = count_;
    }
    // The batch to add to: the last one, or a new one when it differs.
    void use(int page, BlendMode blend, bool two_colour) {
        if (batch_ && batch_->page == page && batch_->blend == blend && batch_->two_colour == two_colour) return;
        finish();
        if (count_ == list_.batches.size()) list_.batches.emplace_back();
        batch_ = &list_.batches[count_++];
        batch_->page = page, batch_->blend = blend, batch_->two_colour = two_colour;
        vertex_floats_ = dark_floats_ = indices_ = 0;
    }
    // The batch's vertex count so far, where the next attachment's vertices start.
    int first_vertex() const { return static_cast<int>(vertex_floats_ / 8); }
    // Room for that many more vertices (8 floats each), darks (3) and indices.
    float* vertices(size_t count) { return room(batch_->vertices, vertex_floats_, count * 8); }
    float* darks(size_t count) { return room(batch_->darks, dark_floats_, count * 3); }
    int* indices(size_t count) { return room(batch_->indices, indices_, count); }

private:
    template <typename T>
    static T* room(std::vector<T>& numbers, size_t& used, size_t count) {
        if (numbers.size() < used + count) numbers.resize(used + count);
        T* at = numbers.data() + used;
        used += count;
        return at;
    }
    void finish() {
        if (!batch_) return;
        batch_->vertices.resize(vertex_floats_);
        batch_->darks.resize(dark_floats_);
        batch_->indices.resize(indices_);
    }

    DrawList& list_;
    size_t count_ = 0;
    DrawBatch* batch_ = nullptr;
    size_t vertex_floats_ = 0, dark_floats_ = 0, indices_ = 0;  // written into batch_
};

template <size_t stride, bool game_space>
void Skeleton::place_vertices(int slot, const Attachment& attachment, float* out) const {
    const Vertices& v = attachment.vertices;
    const SlotPose& pose = slots_[static_cast<size_t>(slot)];
    const size_t count = static_cast<size_t>(v.count);
    // Deform values belong to the attachment the slot showed when they were keyed.
    const std::vector<float>& deform_values = deforms_[static_cast<size_t>(slot)];
    const float* deform = !deform_values.empty() && static_cast<int>(deform_values.size()) == v.deform_size() &&
                                  attachment.kind != AttachmentKind::region
                              ? deform_values.data()
                              : nullptr;
    if (!v.weighted()) {
        const int frame = attachment.kind == AttachmentKind::region ? sequence_frame(pose, attachment) : -1;
        const float* plain =
            frame < 0 ? v.plain.data() : attachment.sequence.frames[static_cast<size_t>(frame)].corners.data();
        const BonePose& b = bones_[static_cast<size_t>(data_->slots[static_cast<size_t>(slot)].bone)];
        // Two copies of the loop, so that the common one has no test inside.
        if (deform)
            on_bone<stride, game_space, true>(b, plain, deform, count, out);
        else
            on_bone<stride, game_space, false>(b, plain, nullptr, count, out);
        return;
    }
    size_t influence = 0, cursor = 0;
    for (size_t i = 0; i < count; ++i, out += stride) {
        const int bones = v.bones[cursor++];
        float wx = 0, wy = 0;
        for (int k = 0; k < bones; ++k, ++influence) {
            const BonePose& b = bones_[static_cast<size_t>(v.bones[cursor++])];
            float x = v.weights[influence * 3], y = v.weights[influence * 3 + 1];
            const float w = v.weights[influence * 3 + 2];
            if (deform) x += deform[influence * 2], y += deform[influence * 2 + 1];
            wx += (b.a * x + b.b * y + b.world_x) * w;
            wy += (b.c * x + b.d * y + b.world_y) * w;
        }
        out[0] = wx;
        out[1] = game_space ? -wy : wy;
    }
}

void Skeleton::world_vertices(int slot, const Attachment& attachment, std::vector<float>& out) const {
    out.resize(static_cast<size_t>(attachment.vertices.count) * 2);
    place_vertices<2, false>(slot, attachment, out.data());
}

namespace {

// Beside `count` vertices' positions: their uvs and the colour.
[[gnu::always_inline]] inline void add_uvs_and_colour(float* vertex, const float* uvs, const Color& color,
                                                      size_t count) {
    for (size_t i = 0; i < count; ++i, vertex += 8) {
        vertex[2] = uvs[i * 2], vertex[3] = uvs[i * 2 + 1];
        vertex[4] = color.r, vertex[5] = color.g, vertex[6] = color.b, vertex[7] = color.a;
    }
}

[[gnu::always_inline]] inline void add_darks(float* dark, const Color& colour, size_t count) {
    for (size_t i = 0; i < count; ++i, dark += 3) dark[0] = colour.r, dark[1] = colour.g, dark[2] = colour.b;
}

}  // namespace

// Out of draw, so that drawing what is not clipped (nearly all) keeps few
// registers to save and restore.
[[gnu::noinline]] size_t Skeleton::draw_clipped(int slot, const Attachment& a, const float* uvs, const Color& color,
                                                Batches& batches) const {
    // x, y (game space) and u, v of the attachment's vertices, cut by the clipping polygon.
    const size_t vertices = static_cast<size_t>(a.vertices.count);
    scratch_.resize(vertices * 4);
    place_vertices<4, true>(slot, a, scratch_.data());
    for (size_t i = 0; i < vertices; ++i) scratch_[i * 4 + 2] = uvs[i * 2], scratch_[i * 4 + 3] = uvs[i * 2 + 1];
    clipped_.clear();
    clipped_indices_.clear();
    clipper_.clip(scratch_.data(), a.triangles.data(), a.triangles.size(), clipped_, clipped_indices_);
    const size_t count = clipped_.size() / 4;
    float* vertex = batches.vertices(count);
    for (size_t i = 0; i < count; ++i) {
        std::copy_n(&clipped_[i * 4], 4, vertex + i * 8);
        vertex[i * 8 + 4] = color.r, vertex[i * 8 + 5] = color.g;
        vertex[i * 8 + 6] = color.b, vertex[i * 8 + 7] = color.a;
    }
    return count;
}

void Skeleton::draw(int slot, const Attachment& a, Batches& batches) const {
    const SlotPose& pose = slots_[static_cast<size_t>(slot)];
    const Color color{pose.color.r * a.color.r, pose.color.g * a.color.g, pose.color.b * a.color.b,
                      pose.color.a * a.color.a};
    if (color.a <= 0) [[unlikely]]
        return;
    const SlotData& data = data_->slots[static_cast<size_t>(slot)];
    const int frame = sequence_frame(pose, a);
    const SequenceFrame* picture = frame < 0 ? nullptr : &a.sequence.frames[static_cast<size_t>(frame)];
    const float* uvs = (picture ? picture->uvs : a.uvs).data();
    batches.use(picture ? picture->page : a.page, data.blend, data.has_dark);
    const int first = batches.first_vertex();
    std::span<const int> triangles = a.triangles;
    size_t count = static_cast<size_t>(a.vertices.count);
    if (clipper_.active()) [[unlikely]] {
        count = draw_clipped(slot, a, uvs, color, batches);
        triangles = clipped_indices_;
    } else if (a.kind == AttachmentKind::region) {
        // Most of what a skeleton draws: four corners on the slot's bone, no
        // deform, two triangles; straight into the batch, in loops of known length.
        constexpr size_t corners = 4;
        constexpr int quad[] = {0, 1, 2, 2, 3, 0};
        float* vertex = batches.vertices(corners);
        const float* plain = picture ? picture->corners.data() : a.vertices.plain.data();
        on_bone<8, true, false>(bones_[static_cast<size_t>(data.bone)], plain, nullptr, corners, vertex);
        add_uvs_and_colour(vertex, uvs, color, corners);
        if (data.has_dark) add_darks(batches.darks(corners), pose.dark, corners);
        int* index = batches.indices(std::size(quad));
        for (size_t i = 0; i < std::size(quad); ++i) index[i] = first + quad[i];
        return;
    } else {
        float* vertex = batches.vertices(count);
        place_vertices<8, true>(slot, a, vertex);
        add_uvs_and_colour(vertex, uvs, color, count);
    }
    if (data.has_dark) add_darks(batches.darks(count), pose.dark, count);
    int* index = batches.indices(triangles.size());
    for (size_t i = 0; i < triangles.size(); ++i) index[i] = first + triangles[i];
}

void Skeleton::draw_list(DrawList& out) const {
    Batches batches(out);
    int clip_end = -1;
    for (const int slot : draw_order_) {
        const SlotPose& pose = slots_[static_cast<size_t>(slot)];
        if (pose.attachment >= 0 && slot_visible(slot)) {
            const Attachment& a = data_->attachments[static_cast<size_t>(pose.attachment)];
            if (a.kind == AttachmentKind::clipping) {
                if (!clipper_.active()) {
                    scratch_.resize(static_cast<size_t>(a.vertices.count) * 2);
                    place_vertices<2, true>(slot, a, scratch_.data());
                    clipper_.begin(scratch_.data(), a.vertices.count);
                    clip_end = a.end_slot;
                }
                // A slot that shows a clipping attachment ends no clipping: one
                // whose end is its own slot clips to the end of the draw order.
                continue;
            }
            if (a.kind == AttachmentKind::region || a.kind == AttachmentKind::mesh) draw(slot, a, batches);
        }
        if (slot == clip_end && clipper_.active()) clipper_.end();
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
        scratch_.resize(static_cast<size_t>(a.vertices.count) * 2);
        place_vertices<2, true>(static_cast<int>(slot), a, scratch_.data());
        for (size_t i = 0; i < scratch_.size(); i += 2) {
            const float x = scratch_[i], y = scratch_[i + 1];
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
        polygon.points.resize(static_cast<size_t>(a.vertices.count) * 2);
        place_vertices<2, true>(static_cast<int>(slot), a, polygon.points.data());
        out.push_back(std::move(polygon));
    }
}

// Looks the attachment up by name and does not ask whether the slot shows it or is visible.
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
    // The direction goes through the bone's matrix without its translation, so bone rotation,
    // scale and shear all count. On an unrotated, unscaled bone a rotation of 90 gives (0, 1) and
    // thus 90 again. dy is not negated, so the angle is measured with y up.
    const float dx = b.a * std::cos(r) + b.b * std::sin(r), dy = b.c * std::cos(r) + b.d * std::sin(r);
    return PointPose{x, -y, std::atan2(dy, dx) / radians_per_degree};
}

}  // namespace eng::skel
