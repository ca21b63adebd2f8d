#pragma once
// The immutable model of a skeleton as loaded from a Spine 4.x JSON file and its
// atlas: bones, slots, constraints, skins with their attachments, events and
// animations. One SkeletonData is shared by every instance that shows the same file.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/arena.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/name_map.h"

namespace eng::skel {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// How a bone takes over its parent's transform.
enum class Inherit { normal, only_translation, no_rotation_or_reflection, no_scale, no_scale_or_reflection };
enum class BlendMode { normal, additive, multiply, screen };

// A bone's transform relative to its parent; rotation and shear in degrees,
// Spine's axes (y up).
struct BoneLocal {
    float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
    float shear_x = 0, shear_y = 0;
    bool operator==(const BoneLocal&) const = default;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index into bones, always smaller than the bone's own index
    BoneLocal setup;
    Inherit inherit = Inherit::normal;
    float length = 0;
    bool skin_required = false;  // active only while the skeleton's skin lists it
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    Color dark{0, 0, 0, 1};  // the tint of the picture's dark parts ("tint black")
    bool has_dark = false;
    std::string attachment;  // setup attachment name, empty for none
    BlendMode blend = BlendMode::normal;
    int deform_size = 0;  // most deform values any attachment of the slot can take
};

// The runs of numbers of attachments and animations below are spans into the
// SkeletonData's arena; a linked mesh shares its parent's vertices and triangles.

// Positions bound to bones: either plain (x, y in the slot bone's space) or
// weighted (each vertex a weighted sum over several bones).
struct Vertices {
    int count = 0;
    std::span<const float> plain;    // x, y per vertex, when not weighted
    std::span<const int> bones;      // per vertex: influence count, then that many bone indices
    std::span<const float> weights;  // per influence: x, y in the bone's space, weight
    bool weighted() const { return !bones.empty(); }
    // Values a deform key holds: x, y per vertex, or per influence when weighted.
    int deform_size() const { return static_cast<int>(weighted() ? weights.size() / 3 * 2 : plain.size()); }
};

enum class AttachmentKind { region, mesh, bounding_box, path, point, clipping };

enum class SequenceMode { hold, once, loop, pingpong, once_reverse, loop_reverse, pingpong_reverse };

// One picture of an image sequence: its page, its uvs and, for a region, its corners.
struct SequenceFrame {
    int page = -1;
    std::span<const float> uvs;
    std::span<const float> corners;  // regions only: x, y of the four corners in the bone's space
};

struct Sequence {
    int start = 1;  // number of the first picture in the region names
    int digits = 0;
    int setup = 0;                          // frame shown while no sequence key says otherwise
    std::span<const SequenceFrame> frames;  // empty: no sequence
};

// A region is stored as a four-vertex mesh (corners already placed in the bone's
// space) so that one path computes, draws and measures both.
struct Attachment {
    std::string name;
    AttachmentKind kind = AttachmentKind::region;
    Color color;
    Vertices vertices;
    int page = -1;                   // atlas page, -1 for attachments without a picture
    std::span<const float> uvs;      // u, v per vertex, normalised on the page
    std::span<const int> triangles;  // indices into the vertices
    Sequence sequence;
    // The attachment whose deform and sequence keys this one follows: itself, or
    // the parent of a linked mesh that takes over its parent's timelines.
    int timeline_source = -1;
    // Paths: closed or open, even speed along the curve, and each curve's
    // cumulative length as the editor measured it.
    bool closed = false, constant_speed = true;
    std::span<const float> lengths;
    // Points: position and rotation (degrees) in the bone's space.
    float x = 0, y = 0, rotation = 0;
    // Clipping: the last slot clipped, -1 to the end of the draw order.
    int end_slot = -1;
};

// An attachment a skin gives a slot, under its name there.
struct SkinAttachment {
    int slot = 0;
    std::string_view name;  // kept by the SkeletonData's arena
    int attachment = -1;    // index into SkeletonData::attachments
};

struct Skin {
    std::string name;
    // Sorted by slot; of one slot, in the order given. A list, not a map per
    // slot: a slot has few attachments, and a file of many skins made two
    // allocations for each one.
    std::vector<SkinAttachment> attachments;
    // The skin-required bones and constraints (indices) this skin switches on.
    std::vector<int> bones;
    std::vector<int> constraints;

    // Once attachments are added in any order: sorts them by slot and keeps, of
    // one slot and name, the one added last.
    void settle();
    // The attachment of that name the skin gives the slot, or -1.
    int find(int slot, std::string_view name) const;
    std::span<const SkinAttachment> of_slot(int slot) const;
};

enum class ConstraintKind : std::uint8_t { ik, transform, path };
enum class PositionMode { fixed, percent };
enum class SpacingMode { length, fixed, percent, proportional };
enum class RotateMode { tangent, chain, chain_scale };

// What animations and the game change of a constraint; which fields count
// depends on the kind. An IK constraint's mix is mix_rotate; a path uses the
// rotate, x and y mixes.
struct ConstraintValues {
    float mix_rotate = 1, mix_x = 1, mix_y = 1, mix_scale_x = 1, mix_scale_y = 1, mix_shear_y = 1;
    float softness = 0;      // IK: distance before full reach where the bones slow down
    int bend_direction = 1;  // IK: 1 or -1
    bool compress = false, stretch = false;
    float position = 0, spacing = 0;  // path
    bool operator==(const ConstraintValues&) const = default;
};

struct ConstraintData {
    std::string name;
    ConstraintKind kind = ConstraintKind::ik;
    int order = 0;
    bool skin_required = false;
    std::vector<int> bones;  // constrained bones
    int target = 0;          // bone, or for a path the slot that shows the path
    ConstraintValues setup;
    bool uniform = false;  // IK: stretch and compress scale both axes
    // Transform: offsets added to the target's values; path: offset_rotation.
    float offset_rotation = 0, offset_x = 0, offset_y = 0;
    float offset_scale_x = 0, offset_scale_y = 0, offset_shear_y = 0;
    bool local = false, relative = false;  // transform
    PositionMode position_mode = PositionMode::percent;
    SpacingMode spacing_mode = SpacingMode::length;
    RotateMode rotate_mode = RotateMode::tangent;
};

// Keyframed values of one bone, slot or constraint property, with the curve of each segment.
enum class Property {
    rotate,
    translate,
    translate_x,
    translate_y,
    scale,
    scale_x,
    scale_y,
    shear,
    shear_x,
    shear_y,
    rgba,
    rgb,
    alpha,
    rgba2,  // light r, g, b, a, then dark r, g, b
    rgb2,   // light r, g, b, then dark r, g, b
    ik,     // mix, softness; bend, compress and stretch per key in `flags`
    transform,
    path_position,
    path_spacing,
    path_mix
};
enum class CurveKind : std::uint8_t { linear, stepped, bezier };

inline constexpr int max_curve_values = 7;  // values a key of a curve timeline holds at most (rgba2)

struct CurveTimeline {
    Property property = Property::rotate;
    int target = 0;  // bone, slot or constraint index
    int width = 1;   // values per key
    std::span<const float> times;
    std::span<const float> values;      // width values per key
    std::span<const CurveKind> curves;  // per segment (key i to i + 1)
    // Per segment and value: a bezier's nine sampled points, time and value each
    // (see curve.h; the other segments' numbers are not written, nor read).
    std::span<const float> bezier;
    std::span<const std::uint8_t> flags;  // IK per key: 1 bend positive, 2 compress, 4 stretch
};

struct AttachmentTimeline {
    int slot = 0;
    std::span<const float> times;
    std::span<const std::string_view> names;  // empty: no attachment
    std::span<const int> attachments;         // per key: the one of that name in the default skin, -1 for none
};

// Vertex offsets of one attachment: each key holds the attachment's whole
// deform (see Vertices::deform_size); segments blend by a curve from 0 to 1.
struct DeformTimeline {
    int slot = 0;
    int attachment = 0;  // index into SkeletonData::attachments
    int size = 0;        // values per key
    std::span<const float> times;
    std::span<const float> values;
    std::span<const CurveKind> curves;
    std::span<const float> bezier;  // per segment: a bezier's nine sampled points (time, 0..1)
};

struct SequenceKey {
    SequenceMode mode = SequenceMode::hold;
    int index = 0;
    float delay = 0;  // seconds a frame shows
};

struct SequenceTimeline {
    int slot = 0;
    int attachment = 0;
    std::span<const float> times;
    std::span<const SequenceKey> keys;
};

struct DrawOrderTimeline {
    std::span<const float> times;
    std::span<const std::span<const int>> orders;  // slot indices back to front; empty: setup order
};

struct EventData {
    std::string name;
    int int_value = 0;
    float float_value = 0;
    std::string string_value;
};

struct EventKey {
    float time = 0;
    int event = 0;  // index into SkeletonData::events
    int int_value = 0;
    float float_value = 0;
    std::string string_value;
};

// A field of a bone's local pose that an animation holds at one value
// whatever its time, already combined with the setup pose.
struct HeldValue {
    int bone = 0;
    float BoneLocal::*field = nullptr;
    float value = 0;
};

// A slot's attachment that an animation holds whatever its time: one of the
// default skin (its name is looked up again in a skin that is shown), or none.
struct HeldAttachment {
    int slot = 0;
    int attachment = -1;
};

struct Animation {
    std::string name;
    float duration = 0;  // seconds: the time of the last key of any timeline
    // What timelines that never change their value hold (see held_values.h).
    std::vector<HeldValue> held;
    std::vector<HeldAttachment> held_attachments;
    std::vector<CurveTimeline> curves;
    std::vector<AttachmentTimeline> attachments;
    std::vector<DeformTimeline> deforms;
    std::vector<SequenceTimeline> sequences;
    DrawOrderTimeline draw_order;
    std::vector<EventKey> events;  // sorted by time
};

struct SkeletonData {
    std::string name;  // for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<ConstraintData> constraints;  // in the order they apply
    std::vector<Attachment> attachments;
    // skins[0] is the default skin ("default", or the first one when none is so called).
    std::vector<Skin> skins;
    bool has_default_skin = false;  // whether skins[0] is called "default"
    bool has_dark = false;          // some slot or timeline tints black
    bool has_deform_keys = false;   // some animation keys vertices
    std::vector<EventData> events;
    std::vector<Animation> animations;
    std::vector<AtlasPage> pages;
    Arena arena;  // what the spans of attachments and animations view

    NameMap bone_index, slot_index, skin_index, event_index, animation_index;
    NameMap ik_index, transform_index, path_index;  // constraint names, per kind

    int find_bone(std::string_view n) const { return find(bone_index, n); }
    int find_slot(std::string_view n) const { return find(slot_index, n); }
    int find_skin(std::string_view n) const { return find(skin_index, n); }
    int find_animation(std::string_view n) const { return find(animation_index, n); }
    // The constraint of that name, IK first, then transform, then path; -1 when none.
    int find_constraint(std::string_view n) const;
    // The attachment of that name for the slot in the default skin, or -1.
    int find_attachment(int slot, std::string_view attachment) const;
    // The same in the skin (index into skins), or -1.
    int find_attachment(int skin, int slot, std::string_view attachment) const;

private:
    static int find(const NameMap& map, std::string_view n) { return map.find(n); }
};

}  // namespace eng::skel
