// The "ik", "transform" and "path" lists: constraints, applied in the order of
// their "order" field whatever their kind.
#include <algorithm>

#include "engine/skeleton/loader_parts.h"

namespace eng::skel {
namespace {

// The left side is the spelling in the JSON. read_path() passes its default "percent" through this
// table too, so that entry must stay.
constexpr std::pair<std::string_view, PositionMode> position_modes[] = {
    {"fixed", PositionMode::fixed},
    {"percent", PositionMode::percent},
};

// "length" is the default in read_path() and must remain listed.
constexpr std::pair<std::string_view, SpacingMode> spacing_modes[] = {
    {"length", SpacingMode::length},
    {"fixed", SpacingMode::fixed},
    {"percent", SpacingMode::percent},
    {"proportional", SpacingMode::proportional},
};

// "tangent" is the default here.
constexpr std::pair<std::string_view, RotateMode> rotate_modes[] = {
    {"tangent", RotateMode::tangent},
    {"chain", RotateMode::chain},
    {"chainScale", RotateMode::chain_scale},
};

// Reads the fields that the three kinds share. Bones and slots are looked up by name in `data`, so
// both must be loaded before the constraints.
ConstraintData read_common(JsonObject entry, ConstraintKind kind, const SkeletonData& data) {
    ConstraintData c;
    c.kind = kind;
    c.name = required_text(entry, "name");
    c.order = integer(entry, "order", 0);
    c.skin_required = boolean(entry, "skin", false);
    // Names the constraint in the error messages below, so a broken entry can be found in the
    // file.
    const std::string what = "constraint " + c.name;
    if (const auto bones = array_field(entry, "bones")) {
        for (const Json bone : *bones) {
            std::string_view name;
            if (bone.get_string().get(name) != simdjson::SUCCESS) fail(what + " lists a bone that is not a name");
            c.bones.push_back(bone_named(data, name, what));
        }
    }
    // Catches a missing "bones" list as well as an empty one. The later code may therefore rely on
    // bones[0].
    if (c.bones.empty()) fail(what + " constrains no bone");
    const std::string_view target = required_text(entry, "target");
    // The number means a slot for a path constraint and a bone for the other kinds, so check the
    // kind before using it as an index.
    c.target = kind == ConstraintKind::path ? slot_named(data, target, what) : bone_named(data, target, what);
    return c;
}

void read_ik(JsonObject entry, ConstraintData& c, const SkeletonData& data) {
    // The bone count is checked first, as the next test handles just the case of two. Those must
    // be a parent followed by its direct child; a bone in between is refused.
    if (c.bones.size() > 2) fail("IK constraint " + c.name + " has more than two bones");
    if (c.bones.size() == 2 && data.bones[static_cast<size_t>(c.bones[1])].parent != c.bones[0])
        fail("IK constraint " + c.name + ": the second bone is not the first one's child");
    // IK has a single mix, which is kept in mix_rotate.
    c.setup.mix_rotate = number(entry, "mix", 1);
    c.setup.softness = number(entry, "softness", 0);
    // Stored as a sign: true, or no field at all, gives 1 and false gives -1.
    c.setup.bend_direction = boolean(entry, "bendPositive", true) ? 1 : -1;
    c.setup.compress = boolean(entry, "compress", false);
    c.setup.stretch = boolean(entry, "stretch", false);
    c.uniform = boolean(entry, "uniform", false);
}

void read_transform(JsonObject entry, ConstraintData& c) {
    // Offsets default to 0 and mixes to 1, so an entry without these fields follows its target
    // fully and without offset.
    c.offset_rotation = number(entry, "rotation", 0);
    c.offset_x = number(entry, "x", 0);
    c.offset_y = number(entry, "y", 0);
    c.offset_scale_x = number(entry, "scaleX", 0);
    c.offset_scale_y = number(entry, "scaleY", 0);
    c.offset_shear_y = number(entry, "shearY", 0);
    ConstraintValues& v = c.setup;
    v.mix_rotate = number(entry, "mixRotate", 1);
    v.mix_x = number(entry, "mixX", 1);
    // Falls back to the x mix just read, so mixX must be read first: "mixX": 0.5 alone gives 0.5
    // on both axes.
    v.mix_y = number(entry, "mixY", v.mix_x);
    v.mix_scale_x = number(entry, "mixScaleX", 1);
    // Same rule for the scale mixes, whereas the shear mix has its own default of 1.
    v.mix_scale_y = number(entry, "mixScaleY", v.mix_scale_x);
    v.mix_shear_y = number(entry, "mixShearY", 1);
    c.local = boolean(entry, "local", false);
    c.relative = boolean(entry, "relative", false);
}

void read_path(JsonObject entry, ConstraintData& c) {
    c.position_mode = parse_name(text(entry, "positionMode", "percent"), position_modes, "position mode");
    c.spacing_mode = parse_name(text(entry, "spacingMode", "length"), spacing_modes, "spacing mode");
    c.rotate_mode = parse_name(text(entry, "rotateMode", "tangent"), rotate_modes, "rotate mode");
    // Shares its field with the rotation offset of transform constraints.
    c.offset_rotation = number(entry, "rotation", 0);
    ConstraintValues& v = c.setup;
    v.position = number(entry, "position", 0);
    v.spacing = number(entry, "spacing", 0);
    v.mix_rotate = number(entry, "mixRotate", 1);
    v.mix_x = number(entry, "mixX", 1);
    // As for transform constraints, a missing mixY copies mixX.
    v.mix_y = number(entry, "mixY", v.mix_x);
}

}  // namespace

void load_constraints(const Sections& root, SkeletonData& data) {
    const std::pair<size_t, ConstraintKind> lists[] = {{sections["ik"], ConstraintKind::ik},
                                                       {sections["transform"], ConstraintKind::transform},
                                                       {sections["path"], ConstraintKind::path}};
    for (const auto& [section, kind] : lists) {
        const auto list = list_section(root, section);
        if (!list) continue;
        for (const Json value : *list) {
            const JsonObject entry = as_object(value, root.name(section));
            ConstraintData c = read_common(entry, kind, data);
            if (kind == ConstraintKind::ik) read_ik(entry, c, data);
            if (kind == ConstraintKind::transform) read_transform(entry, c);
            if (kind == ConstraintKind::path) read_path(entry, c);
            data.constraints.push_back(std::move(c));
        }
    }
    std::stable_sort(data.constraints.begin(), data.constraints.end(),
                     [](const ConstraintData& a, const ConstraintData& b) { return a.order < b.order; });
    for (size_t i = 0; i < data.constraints.size(); ++i) {
        const ConstraintData& c = data.constraints[i];
        NameMap& names = c.kind == ConstraintKind::ik          ? data.ik_index
                         : c.kind == ConstraintKind::transform ? data.transform_index
                                                               : data.path_index;
        add_name(names, c.name, static_cast<int>(i), "constraint");
    }
}

}  // namespace eng::skel
