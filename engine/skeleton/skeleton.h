#pragma once
// One posed instance of a SkeletonData: the bones' local and world transforms, the
// slots' attachments and colours, the draw order, the skin and the constraints.
//
// Axes: the pose (bone locals, world transforms) is in the file's own axes, y up.
// Everything handed out for drawing and hit tests (draw_list, world_bounds,
// bounding_boxes, point) is in game space, y down: (x, -y) of the skeleton's
// world, with the skeleton's origin at (0, 0). The caller adds the instance's
// position and scale.
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/bone_math.h"
#include "engine/skeleton/clipper.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

struct SlotPose {
    Color color;
    Color dark{0, 0, 0, 1};
    int attachment = -1;      // index into SkeletonData::attachments, -1 for none
    int sequence_index = -1;  // frame of the attachment's sequence; -1: its setup frame
};

struct DrawBatch {
    int page = 0;
    BlendMode blend = BlendMode::normal;
    // Tint black: the picture's dark parts take these colours instead of black.
    bool two_colour = false;
    std::vector<float> vertices;  // x, y, u, v, r, g, b, a per vertex (y down, uv normalised)
    std::vector<float> darks;     // r, g, b per vertex, when two_colour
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

// A point attachment placed on its bone: game space, rotation in degrees
// counterclockwise on the screen.
struct PointPose {
    float x = 0, y = 0, rotation = 0;
};

class Batches;  // a draw list as it is filled (skeleton_output.cpp)

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // Bones, slots, constraints and draw order back to the file's setup (with
    // the current skin's attachments); drops bone overrides and game-set values.
    void set_to_setup_pose();
    // World transforms from the local ones, parents first, with the active
    // constraints in their order.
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
    // Attachments are found in the skin, then in the default skin.
    bool set_slot_attachment(std::string_view slot, std::string_view attachment);
    bool clear_slot_attachment(std::string_view slot);
    bool set_slot_color(std::string_view slot, const Color& color);
    std::optional<Color> slot_color(std::string_view slot) const;

    // --- skins -----------------------------------------------------------
    // Shows the skin: every slot shows the attachment of the name it showed
    // before (its setup one at first) from this skin, or from the default skin;
    // skin-required bones and constraints follow. False (nothing changed) for
    // an unknown name.
    bool set_skin(std::string_view name);
    // Several skins combined, mix-and-match: where two have an attachment of
    // the same slot and name, the later one wins. False if any is unknown.
    bool set_skins(std::span<const std::string_view> names);
    bool set_skins(std::initializer_list<std::string_view> names) { return set_skins(std::span(names)); }
    // Only the default skin.
    void clear_skin();
    // The skins shown, in the order combined; empty for the default skin alone.
    std::vector<std::string_view> skin_names() const;
    // The slot's attachment of that name in the skin, then the default skin; -1 when none.
    int find_attachment(int slot, std::string_view name) const;
    // Whether attachments come from the default skin alone (no skin is shown).
    bool default_skin_only() const { return skins_.empty(); }

    // --- constraints -----------------------------------------------------
    // A constraint's current values (after animation) by name, IK first, then
    // transform, then path constraints of that name.
    std::optional<ConstraintValues> constraint(std::string_view name) const;
    // New values that hold from now on, as the setup values do: animation
    // timelines still key over them while they run. False for an unknown name.
    bool set_constraint(std::string_view name, const ConstraintValues& values);
    // Sets every mix of the constraint (0: the bones as animated, 1: fully constrained).
    bool set_constraint_mix(std::string_view name, float mix);
    // Whether it applies: not skin-required, or listed by the skin, and its target active.
    bool constraint_active(std::string_view name) const;
    bool bone_active(int bone) const { return bone_active_[static_cast<size_t>(bone)] != 0; }

    // --- points ------------------------------------------------------------
    // The point attachment of that name of the slot (skin, then default skin),
    // placed on the slot's bone; nothing when there is none.
    std::optional<PointPose> point(std::string_view slot, std::string_view attachment) const;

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
    ConstraintValues& constraint_values(int index) { return constraints_[static_cast<size_t>(index)]; }
    // Vertex offsets of the slot's attachment this frame; empty: none.
    std::vector<float>& deform(int slot) { return deforms_[static_cast<size_t>(slot)]; }
    const std::vector<float>& deform(int slot) const { return deforms_[static_cast<size_t>(slot)]; }

    // Called around the animation state's apply: resets what animations key to
    // its base, then afterwards puts the bone overrides on top.
    void begin_animation_pose();
    void end_animation_pose();

private:
    struct UpdateStep {
        // Compute a bone from its applied pose; apply a constraint.
        enum Kind : std::uint8_t { bone, constraint } kind;
        int index;
    };
    // The skins combined into `skin_` and the order of updates that follows.
    void apply_skins(std::vector<int> skins);
    void build_update_order();
    void update_bone(int index, const BoneLocal& from);
    void apply_ik(const ConstraintData& c, const ConstraintValues& v);
    void apply_transform(const ConstraintData& c, const ConstraintValues& v);
    void apply_path(const ConstraintData& c, const ConstraintValues& v);
    // After a constraint set a bone's world transform: the local one that gives it.
    void update_applied(int bone);
    const BonePose* parent_of(int bone) const;

    // World positions (Spine axes) of an attachment's vertices on the slot's
    // bones with the slot's deform; regions show the frame of the slot's sequence.
    void world_vertices(int slot, const Attachment& attachment, std::vector<float>& out) const;
    // The same, every `stride` floats from `out`: x, then y up, or in game space y down.
    template <size_t stride, bool game_space>
    void place_vertices(int slot, const Attachment& attachment, float* out) const;
    // Adds the slot's region or mesh to the draw list's batches (clipped when clipping).
    void draw(int slot, const Attachment& attachment, Batches& batches) const;
    // Adds the attachment cut by the clipping polygon: how many vertices it
    // came to, their triangles in clipped_indices_.
    size_t draw_clipped(int slot, const Attachment& attachment, const float* uvs, const Color& color,
                        Batches& batches) const;
    // The frame of the attachment's sequence that the slot shows, -1 without a sequence.
    static int sequence_frame(const SlotPose& slot, const Attachment& attachment) {
        const int count = static_cast<int>(attachment.sequence.frames.size());
        if (count == 0) return -1;
        return slot.sequence_index < 0 ? attachment.sequence.setup : std::clamp(slot.sequence_index, 0, count - 1);
    }
    int find_constraint(std::string_view name) const { return data_->find_constraint(name); }
    // Whether the slot's bone is active, so that it shows at all.
    bool slot_visible(int slot) const { return slot_active_[static_cast<size_t>(slot)] != 0; }

    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
    std::vector<SlotPose> slot_base_;               // what a slot shows when no timeline keys it
    std::vector<std::string_view> slot_base_name_;  // the attachment name a skin change looks up again
    std::vector<int> draw_order_;
    std::vector<std::optional<BoneLocal>> overrides_;
    std::vector<ConstraintValues> constraints_, constraint_base_;
    std::vector<std::vector<float>> deforms_;

    std::vector<int> skins_;  // indices of the skins combined
    Skin skin_;               // their attachments, bones and constraints together
    int fallback_skin_ = -1;  // where lookups go when the skin has no such attachment
    std::vector<std::uint8_t> bone_active_, slot_active_, constraint_active_;
    std::vector<UpdateStep> update_order_;
    std::vector<float> path_world_, path_ends_, path_gaps_, path_lengths_, path_places_;  // reused by path constraints

    mutable std::vector<float> scratch_, clipped_;
    mutable std::vector<int> clipped_indices_;
    mutable Clipper clipper_;
};

}  // namespace eng::skel
