#pragma once
// One posed instance of a SkeletonData: the bones' local and world transforms, the
// slots' attachments and colours, and the draw order.
//
// Axes: the pose (bone locals, world transforms) is in the file's own axes, y up.
// Everything handed out for drawing and hit tests (draw_list, world_bounds,
// bounding_boxes) is in game space, y down: (x, -y) of the skeleton's world, with
// the skeleton's origin at (0, 0). The caller adds the instance's position and scale.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

struct BonePose {
    BoneLocal local;
    // World transform: x axis (a, c), y axis (b, d), origin (world_x, world_y).
    float a = 1, b = 0, c = 0, d = 1, world_x = 0, world_y = 0;
};

struct SlotPose {
    Color color;
    int attachment = -1;  // index into SkeletonData::attachments, -1 for none
};

struct DrawBatch {
    int page = 0;
    BlendMode blend = BlendMode::normal;
    std::vector<float> vertices;  // x, y, u, v, r, g, b, a per vertex (y down, uv normalised)
    std::vector<int> indices;     // triangles into vertices
};

// Reused from frame to frame: batches keep their storage, only `count` are in use.
struct DrawList {
    std::vector<DrawBatch> batches;
    size_t count = 0;
};

struct Bounds {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};

struct HitPolygon {
    int slot = 0;
    std::string_view attachment;
    std::vector<float> points;  // x, y per vertex, game space
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // Bones, slots and draw order back to the file's setup; drops bone overrides.
    void set_to_setup_pose();
    // World transforms from the local ones, parents first.
    void update_world_transform();

    int find_bone(std::string_view name) const { return data_->find_bone(name); }
    int find_slot(std::string_view name) const { return data_->find_slot(name); }

    // The bone's current local transform, after animation and override.
    std::optional<BoneLocal> bone_local(std::string_view bone) const;
    // Replaces the bone's local x, y, rotation and scale after every animation apply
    // until cleared; shear stays animated. False for an unknown bone.
    bool set_bone_local(std::string_view bone, const BoneLocal& local);
    void clear_bone_overrides();

    // Current attachment name of the slot, empty when it has none or is unknown.
    std::string_view slot_attachment(std::string_view slot) const;
    // These change what the slot shows from now on; attachment and colour
    // timelines still key over it while they run. False for unknown names.
    bool set_slot_attachment(std::string_view slot, std::string_view attachment);
    bool clear_slot_attachment(std::string_view slot);
    bool set_slot_color(std::string_view slot, const Color& color);
    std::optional<Color> slot_color(std::string_view slot) const;

    // Game-space outputs of the current world transforms; see the file comment.
    void draw_list(DrawList& out) const;
    Bounds world_bounds() const;
    void bounding_boxes(std::vector<HitPolygon>& out) const;

    // The pose, as the animation state writes it.
    BonePose& bone(int index) { return bones_[static_cast<size_t>(index)]; }
    const BonePose& bone(int index) const { return bones_[static_cast<size_t>(index)]; }
    SlotPose& slot(int index) { return slots_[static_cast<size_t>(index)]; }
    const SlotPose& slot(int index) const { return slots_[static_cast<size_t>(index)]; }
    std::vector<int>& draw_order() { return draw_order_; }
    const std::vector<int>& draw_order() const { return draw_order_; }

    // Called around the animation state's apply: resets what animations key to
    // its base, then afterwards puts the bone overrides on top.
    void begin_animation_pose();
    void end_animation_pose();

private:
    void compute_world(const BoneData& data, BonePose& pose) const;
    // World positions (Spine axes) of an attachment's vertices on the slot's bones.
    void world_vertices(int slot, const Attachment& attachment, std::vector<float>& out) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
    std::vector<SlotPose> slot_base_;  // what a slot shows when no timeline keys it
    std::vector<int> draw_order_;
    std::vector<std::optional<BoneLocal>> overrides_;
    mutable std::vector<float> scratch_;
};

}  // namespace eng::skel
