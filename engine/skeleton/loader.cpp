#include "engine/skeleton/loader.h"

#include <optional>

#include "engine/skeleton/loader_parts.h"

namespace eng::skel {

void add_name(NameMap& map, std::string_view name, int index, const char* what) {
    if (!map.add(name, index)) fail(std::string("duplicate ") + what + " " + std::string(name));
}

int bone_named(const SkeletonData& data, std::string_view name, const Where& what) {
    const int bone = data.find_bone(name);
    if (bone < 0) fail(what.text() + " names a missing bone " + std::string(name));
    return bone;
}

int slot_named(const SkeletonData& data, std::string_view name, const Where& what) {
    const int slot = data.find_slot(name);
    if (slot < 0) fail(what.text() + " names a missing slot " + std::string(name));
    return slot;
}

namespace {

constexpr std::pair<std::string_view, Inherit> inherit_modes[] = {
    {"normal", Inherit::normal},
    {"onlyTranslation", Inherit::only_translation},
    {"noRotationOrReflection", Inherit::no_rotation_or_reflection},
    {"noScale", Inherit::no_scale},
    {"noScaleOrReflection", Inherit::no_scale_or_reflection},
};

constexpr std::pair<std::string_view, BlendMode> blend_modes[] = {
    {"normal", BlendMode::normal},
    {"additive", BlendMode::additive},
    {"multiply", BlendMode::multiply},
    {"screen", BlendMode::screen},
};

constexpr std::string_view bone_field_names[] = {"x",       "y",        "name",     "skin",   "scaleX",
                                                 "scaleY",  "shearX",   "shearY",   "length", "parent",
                                                 "inherit", "rotation", "transform"};
constexpr FieldNames bone_fields(bone_field_names);

void load_bones(const Sections& root, SkeletonData& data) {
    const auto bones = list_section(root, sections["bones"]);
    if (!bones || bones->size() == 0) fail("no bones");
    data.bones.reserve(bones->size());
    data.bone_index.reserve(bones->size());
    for (const Json value : *bones) {
        const Fields entry(as_object(value, "bone"), bone_fields);
        BoneData bone;
        if (!entry.has(bone_fields["name"])) fail("missing name");
        bone.name = entry.text(bone_fields["name"], "");
        const std::string_view parent = entry.text(bone_fields["parent"], "");
        if (!parent.empty()) {
            bone.parent = bone_named(data, parent, "bone " + bone.name);
        } else if (!data.bones.empty()) {
            fail("bone " + bone.name + " has no parent");
        }
        BoneLocal& s = bone.setup;
        s.x = entry.number(bone_fields["x"], 0);
        s.y = entry.number(bone_fields["y"], 0);
        s.rotation = entry.number(bone_fields["rotation"], 0);
        s.scale_x = entry.number(bone_fields["scaleX"], 1);
        s.scale_y = entry.number(bone_fields["scaleY"], 1);
        s.shear_x = entry.number(bone_fields["shearX"], 0);
        s.shear_y = entry.number(bone_fields["shearY"], 0);
        bone.length = entry.number(bone_fields["length"], 0);
        bone.skin_required = entry.boolean(bone_fields["skin"], false);
        // 4.2 calls it "inherit", earlier 4.x "transform".
        const std::string_view inherit =
            entry.text(bone_fields["inherit"], entry.text(bone_fields["transform"], "normal"));
        bone.inherit = parse_name(inherit, inherit_modes, "inherit mode");
        add_name(data.bone_index, bone.name, static_cast<int>(data.bones.size()), "bone");
        data.bones.push_back(std::move(bone));
    }
}

constexpr std::string_view slot_field_names[] = {"name", "bone", "dark", "blend", "color", "attachment"};
constexpr FieldNames slot_fields(slot_field_names);

void load_slots(const Sections& root, SkeletonData& data) {
    const auto slots = list_section(root, sections["slots"]);
    if (!slots) return;
    data.slots.reserve(slots->size());
    data.slot_index.reserve(slots->size());
    for (const Json value : *slots) {
        const Fields entry(as_object(value, "slot"), slot_fields);
        SlotData slot;
        for (const std::string_view required : {"name", "bone"}) {
            if (!entry.has(slot_fields.find(required))) fail("missing " + std::string(required));
        }
        slot.name = entry.text(slot_fields["name"], "");
        slot.bone = bone_named(data, entry.text(slot_fields["bone"], ""), "slot " + slot.name);
        if (entry.has(slot_fields["color"])) slot.color = parse_color(entry.text(slot_fields["color"], ""));
        const std::string_view dark = entry.text(slot_fields["dark"], "");
        if (!dark.empty()) {
            slot.dark = parse_color(dark);
            slot.dark.a = 1;
            slot.has_dark = data.has_dark = true;
        }
        slot.attachment = entry.text(slot_fields["attachment"], "");
        slot.blend = parse_name(entry.text(slot_fields["blend"], "normal"), blend_modes, "blend mode");
        add_name(data.slot_index, slot.name, static_cast<int>(data.slots.size()), "slot");
        data.slots.push_back(std::move(slot));
    }
}

void load_events(const Sections& root, SkeletonData& data) {
    const auto events = object_section(root, sections["events"]);
    if (!events) return;
    for (const auto field : *events) {
        const JsonObject entry = as_object(field.value, field.key);
        EventData event{std::string(field.key), integer(entry, "int", 0), number(entry, "float", 0),
                        std::string(text(entry, "string", ""))};
        add_name(data.event_index, field.key, static_cast<int>(data.events.size()), "event");
        data.events.push_back(std::move(event));
    }
}

void check_version(const Sections& root) {
    const auto skeleton = object_section(root, sections["skeleton"]);
    if (!skeleton) return;
    const std::string_view version = text(*skeleton, "spine", "");
    if (!version.empty() && version.substr(0, 2) != "4.") fail("unsupported Spine version " + std::string(version));
}

// Documents up to this size are parsed by a parser each thread keeps from one
// load to the next, grown to the largest of them: a parser makes some ten
// allocations for its buffers, which cost more than parsing a small file, and
// the buffers of a large one, made and freed at every load, came back as fresh
// pages from the system each time in a busy heap (a file of 170 KB loaded in
// 0.63 ms, 0.25 ms with the parser kept). The game's largest skeleton is some
// 300 KB; a larger document has a parser of its own, so that what is kept
// stays within a few megabytes.
constexpr size_t kept_parser_capacity = 512 * 1024;

// Page paths are the folder followed by the page name.
LoadResult load(std::string_view json_text, std::string_view atlas_text, std::string_view name_for_messages,
                const std::string& folder) {
    const auto error = [&](std::string_view message) {
        return LoadResult{nullptr, std::string(name_for_messages) + ": " + std::string(message), {}};
    };
    AtlasResult atlas = parse_atlas(atlas_text);
    if (!atlas.ok()) return error(atlas.error);
    thread_local simdjson::dom::parser kept_parser(kept_parser_capacity);
    std::optional<simdjson::dom::parser> own_parser;
    if (json_text.size() > kept_parser_capacity) own_parser.emplace(json_text.size());
    simdjson::dom::parser& parser = own_parser ? *own_parser : kept_parser;
    Json root_value;
    if (parser.parse(json_text.data(), json_text.size()).get(root_value) != simdjson::SUCCESS) return error("not JSON");
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name_for_messages);
    try {
        const Sections root(as_object(root_value, "the skeleton"), sections);
        check_version(root);
        load_bones(root, *data);
        load_slots(root, *data);
        load_constraints(root, *data);
        load_skins(root, atlas.atlas, *data);
        load_events(root, *data);
        load_animations(root, *data);
    } catch (const LoadError& e) {
        return error(e.what());
    }
    data->pages = std::move(atlas.atlas.pages);
    for (AtlasPage& page : data->pages) page.path = folder + page.name;
    for (std::string& warning : atlas.warnings) warning.insert(0, std::string(name_for_messages) + ": ");
    return {std::move(data), {}, std::move(atlas.warnings)};
}

}  // namespace

int SkeletonData::find_attachment(int slot, std::string_view attachment) const {
    // Searches skin 0 alone, with no fallback to other skins.
    return find_attachment(0, slot, attachment);
}

int SkeletonData::find_attachment(int skin, int slot, std::string_view attachment) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size() || skin < 0 || static_cast<size_t>(skin) >= skins.size())
        return -1;
    return skins[static_cast<size_t>(skin)].find(slot, attachment);
}

int SkeletonData::find_constraint(std::string_view n) const {
    // A name present in more than one map resolves to the first in this order: ik, transform,
    // path.
    for (const NameMap* map : {&ik_index, &transform_index, &path_index}) {
        if (const int index = find(*map, n); index >= 0) return index;
    }
    return -1;
}

LoadResult load_skeleton(std::string_view json_text, std::string_view atlas_text, std::string_view name_for_messages) {
    return load(json_text, atlas_text, name_for_messages, "");
}

LoadResult load_skeleton_files(const std::string& json_path, const FileAccess& files) {
    constexpr std::string_view suffix = ".json";
    // The length test comes first, as the subtraction would wrap around for a path shorter than
    // the suffix.
    if (json_path.size() < suffix.size() ||
        json_path.compare(json_path.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {nullptr, json_path + ": not a .json path", {}};
    const std::string base = json_path.substr(0, json_path.size() - suffix.size());
    const std::string atlas_path = base + ".atlas";
    const auto json = files.read(json_path);
    if (!json) return {nullptr, json_path + ": cannot read the file", {}};
    const auto atlas = files.read(atlas_path);
    if (!atlas) return {nullptr, json_path + ": cannot read " + atlas_path, {}};
    const auto slash = json_path.rfind('/');
    // The slash is kept, so "chars/hero.json" gives "chars/" and the page "hero.png" becomes
    // "chars/hero.png". Without a slash the page name is the whole path.
    const std::string folder = slash == std::string::npos ? "" : json_path.substr(0, slash + 1);
    LoadResult result = load(*json, *atlas, json_path, folder);
    // Returns before the loop, which would otherwise dereference null data.
    if (!result) return result;
    for (const AtlasPage& page : result.data->pages) {
        // A single absent image discards the whole loaded skeleton along with its warnings.
        if (!files.exists(page.path)) return {nullptr, json_path + ": missing page image " + page.path, {}};
    }
    return result;
}

std::shared_ptr<const SkeletonData> fake_skeleton_data() {
    static const auto fake = [] {
        auto data = std::make_shared<SkeletonData>();
        data->name = "fake";
        data->bones.push_back(BoneData{"root", -1, {}, Inherit::normal, 0, false});
        data->bone_index.add("root", 0);
        return std::shared_ptr<const SkeletonData>(std::move(data));
    }();
    return fake;
}

}  // namespace eng::skel
