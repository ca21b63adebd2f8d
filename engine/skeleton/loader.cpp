#include "engine/skeleton/loader.h"

#include "engine/skeleton/loader_parts.h"

namespace eng::skel {

void add_name(NameMap& map, std::string_view name, int index, const char* what) {
    if (!map.emplace(std::string(name), index).second) fail(std::string("duplicate ") + what + " " + std::string(name));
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

void load_bones(JsonObject root, SkeletonData& data) {
    const auto bones = array_field(root, "bones");
    if (!bones || bones->size() == 0) fail("no bones");
    data.bones.reserve(bones->size());
    for (const Json value : *bones) {
        const JsonObject entry = as_object(value, "bone");
        BoneData bone;
        bone.name = required_text(entry, "name");
        const std::string_view parent = text(entry, "parent", "");
        if (!parent.empty()) {
            bone.parent = bone_named(data, parent, "bone " + bone.name);
        } else if (!data.bones.empty()) {
            fail("bone " + bone.name + " has no parent");
        }
        BoneLocal& s = bone.setup;
        s.x = number(entry, "x", 0);
        s.y = number(entry, "y", 0);
        s.rotation = number(entry, "rotation", 0);
        s.scale_x = number(entry, "scaleX", 1);
        s.scale_y = number(entry, "scaleY", 1);
        s.shear_x = number(entry, "shearX", 0);
        s.shear_y = number(entry, "shearY", 0);
        bone.length = number(entry, "length", 0);
        bone.skin_required = boolean(entry, "skin", false);
        // 4.2 calls it "inherit", earlier 4.x "transform".
        bone.inherit =
            parse_name(text(entry, "inherit", text(entry, "transform", "normal")), inherit_modes, "inherit mode");
        add_name(data.bone_index, bone.name, static_cast<int>(data.bones.size()), "bone");
        data.bones.push_back(std::move(bone));
    }
}

void load_slots(JsonObject root, SkeletonData& data) {
    const auto slots = array_field(root, "slots");
    if (!slots) return;
    data.slots.reserve(slots->size());
    for (const Json value : *slots) {
        const JsonObject entry = as_object(value, "slot");
        SlotData slot;
        slot.name = required_text(entry, "name");
        slot.bone = bone_named(data, required_text(entry, "bone"), "slot " + slot.name);
        slot.color = parse_color(text(entry, "color", "ffffffff"));
        const std::string_view dark = text(entry, "dark", "");
        if (!dark.empty()) {
            slot.dark = parse_color(dark);
            slot.dark.a = 1;
            slot.has_dark = data.has_dark = true;
        }
        slot.attachment = text(entry, "attachment", "");
        slot.blend = parse_name(text(entry, "blend", "normal"), blend_modes, "blend mode");
        add_name(data.slot_index, slot.name, static_cast<int>(data.slots.size()), "slot");
        data.slots.push_back(std::move(slot));
    }
}

void load_events(JsonObject root, SkeletonData& data) {
    const auto events = object_field(root, "events");
    if (!events) return;
    for (const auto field : *events) {
        const JsonObject entry = as_object(field.value, field.key);
        EventData event{std::string(field.key), integer(entry, "int", 0), number(entry, "float", 0),
                        std::string(text(entry, "string", ""))};
        add_name(data.event_index, field.key, static_cast<int>(data.events.size()), "event");
        data.events.push_back(std::move(event));
    }
}

void check_version(JsonObject root) {
    const auto skeleton = object_field(root, "skeleton");
    if (!skeleton) return;
    const std::string_view version = text(*skeleton, "spine", "");
    if (!version.empty() && version.substr(0, 2) != "4.") fail("unsupported Spine version " + std::string(version));
}

// Page paths are the folder followed by the page name.
LoadResult load(std::string_view json_text, std::string_view atlas_text, std::string_view name_for_messages,
                const std::string& folder) {
    const std::string prefix = std::string(name_for_messages) + ": ";
    AtlasResult atlas = parse_atlas(atlas_text);
    if (!atlas.ok()) return {nullptr, prefix + atlas.error, {}};
    simdjson::dom::parser parser;
    Json root_value;
    if (parser.parse(json_text.data(), json_text.size()).get(root_value) != simdjson::SUCCESS)
        return {nullptr, prefix + "not JSON", {}};
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name_for_messages);
    try {
        const JsonObject root = as_object(root_value, "the skeleton");
        check_version(root);
        load_bones(root, *data);
        load_slots(root, *data);
        load_constraints(root, *data);
        load_skins(root, atlas.atlas, *data);
        load_events(root, *data);
        load_animations(root, *data);
    } catch (const LoadError& e) {
        return {nullptr, prefix + e.what(), {}};
    }
    data->pages = std::move(atlas.atlas.pages);
    for (AtlasPage& page : data->pages) page.path = folder + page.name;
    for (std::string& warning : atlas.warnings) warning.insert(0, prefix);
    return {std::move(data), {}, std::move(atlas.warnings)};
}

}  // namespace

int SkeletonData::find_attachment(int slot, std::string_view attachment) const {
    return find_attachment(0, slot, attachment);
}

int SkeletonData::find_attachment(int skin, int slot, std::string_view attachment) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size() || skin < 0 || static_cast<size_t>(skin) >= skins.size())
        return -1;
    return skins[static_cast<size_t>(skin)].find(slot, attachment);
}

int SkeletonData::find_constraint(std::string_view n) const {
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
    const std::string folder = slash == std::string::npos ? "" : json_path.substr(0, slash + 1);
    LoadResult result = load(*json, *atlas, json_path, folder);
    if (!result) return result;
    for (const AtlasPage& page : result.data->pages) {
        if (!files.exists(page.path)) return {nullptr, json_path + ": missing page image " + page.path, {}};
    }
    return result;
}

std::shared_ptr<const SkeletonData> fake_skeleton_data() {
    static const auto fake = [] {
        auto data = std::make_shared<SkeletonData>();
        data->name = "fake";
        data->bones.push_back(BoneData{"root", -1, {}, Inherit::normal, 0, false});
        data->bone_index.emplace("root", 0);
        return std::shared_ptr<const SkeletonData>(std::move(data));
    }();
    return fake;
}

}  // namespace eng::skel
