#pragma once
// The immutable model of a skeleton as loaded from a Spine 4.x JSON file and its
// atlas: bones, slots, skins with their attachments, events and animations.
// One SkeletonData is shared by every instance that shows the same file.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/atlas.h"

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
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::string attachment;  // setup attachment name, empty for none
    BlendMode blend = BlendMode::normal;
};

// Positions bound to bones: either plain (x, y in the slot bone's space) or
// weighted (each vertex a weighted sum over several bones).
struct Vertices {
    int count = 0;
    std::vector<float> plain;    // x, y per vertex, when not weighted
    std::vector<int> bones;      // per vertex: influence count, then that many bone indices
    std::vector<float> weights;  // per influence: x, y in the bone's space, weight
    bool weighted() const { return !bones.empty(); }
};

enum class AttachmentKind { region, mesh, bounding_box };

// A region is stored as a four-vertex mesh (corners already placed in the bone's
// space) so that one path computes, draws and measures both.
struct Attachment {
    std::string name;
    AttachmentKind kind = AttachmentKind::region;
    Color color;
    Vertices vertices;
    int page = -1;               // atlas page, -1 for bounding boxes
    std::vector<float> uvs;      // u, v per vertex, normalised on the page
    std::vector<int> triangles;  // indices into the vertices
};

// Lets the name maps be searched with a string_view.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameMap = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

struct Skin {
    std::string name;
    // Per slot index: attachment name -> index into SkeletonData::attachments.
    std::vector<NameMap> attachments;
};

// Keyframed values of one bone or slot property, with the curve of each segment.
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
    alpha
};
enum class CurveKind : std::uint8_t { linear, stepped, bezier };

struct CurveTimeline {
    Property property = Property::rotate;
    int target = 0;  // bone index, or slot index for colour properties
    int width = 1;   // values per key
    std::vector<float> times;
    std::vector<float> values;      // width values per key
    std::vector<CurveKind> curves;  // per segment (key i to i + 1)
    std::vector<float> bezier;      // per segment and value: cx1, cy1, cx2, cy2 (absolute time, value)
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<std::string> names;  // empty: no attachment
};

struct DrawOrderTimeline {
    std::vector<float> times;
    std::vector<std::vector<int>> orders;  // slot indices back to front; empty: setup order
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

struct Animation {
    std::string name;
    float duration = 0;  // seconds: the time of the last key
    std::vector<CurveTimeline> curves;
    std::vector<AttachmentTimeline> attachments;
    DrawOrderTimeline draw_order;
    std::vector<EventKey> events;  // sorted by time
};

struct SkeletonData {
    std::string name;  // for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Attachment> attachments;
    std::vector<Skin> skins;  // skins[0] is the default skin (the first one when none is called "default")
    std::vector<EventData> events;
    std::vector<Animation> animations;
    std::vector<AtlasPage> pages;

    NameMap bone_index, slot_index, skin_index, event_index, animation_index;

    int find_bone(std::string_view n) const { return find(bone_index, n); }
    int find_slot(std::string_view n) const { return find(slot_index, n); }
    int find_skin(std::string_view n) const { return find(skin_index, n); }
    int find_animation(std::string_view n) const { return find(animation_index, n); }
    // The attachment of that name for the slot in the default skin, or -1.
    int find_attachment(int slot, std::string_view attachment) const;

private:
    static int find(const NameMap& map, std::string_view n) {
        const auto it = map.find(n);
        return it == map.end() ? -1 : it->second;
    }
};

}  // namespace eng::skel
