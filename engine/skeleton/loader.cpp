#include "engine/skeleton/loader.h"

#include <cmath>
#include <numbers>

#include "engine/skeleton/animation_loader.h"
#include "engine/skeleton/json_fields.h"

namespace eng::skel {
namespace {

constexpr float degrees = std::numbers::pi_v<float> / 180.0f;

void add_name(NameMap& map, const std::string& name, int index, const char* what) {
    if (!map.emplace(name, index).second) fail(std::string("duplicate ") + what + " " + name);
}

Inherit parse_inherit(const std::string& mode) {
    if (mode == "normal") return Inherit::normal;
    if (mode == "onlyTranslation") return Inherit::only_translation;
    if (mode == "noRotationOrReflection") return Inherit::no_rotation_or_reflection;
    if (mode == "noScale") return Inherit::no_scale;
    if (mode == "noScaleOrReflection") return Inherit::no_scale_or_reflection;
    fail("unknown inherit mode " + mode);
}

BlendMode parse_blend(const std::string& mode) {
    if (mode == "normal") return BlendMode::normal;
    if (mode == "additive") return BlendMode::additive;
    if (mode == "multiply") return BlendMode::multiply;
    if (mode == "screen") return BlendMode::screen;
    fail("unknown blend mode " + mode);
}

void load_bones(const Json& root, SkeletonData& data) {
    const Json* bones = array_field(root, "bones");
    if (!bones || bones->empty()) fail("no bones");
    for (const Json& entry : *bones) {
        BoneData bone;
        bone.name = required_text(entry, "name");
        const std::string parent = text(entry, "parent", "");
        if (!parent.empty()) {
            bone.parent = data.find_bone(parent);
            if (bone.parent < 0) fail("bone " + bone.name + " names a missing parent " + parent);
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
        // 4.2 calls it "inherit", earlier 4.x "transform".
        bone.inherit = parse_inherit(text(entry, "inherit", text(entry, "transform", "normal")));
        add_name(data.bone_index, bone.name, static_cast<int>(data.bones.size()), "bone");
        data.bones.push_back(std::move(bone));
    }
}

void load_slots(const Json& root, SkeletonData& data) {
    const Json* slots = array_field(root, "slots");
    if (!slots) return;
    for (const Json& entry : *slots) {
        SlotData slot;
        slot.name = required_text(entry, "name");
        const std::string bone = required_text(entry, "bone");
        slot.bone = data.find_bone(bone);
        if (slot.bone < 0) fail("slot " + slot.name + " names a missing bone " + bone);
        slot.color = parse_color(text(entry, "color", "ffffffff"));
        slot.attachment = text(entry, "attachment", "");
        slot.blend = parse_blend(text(entry, "blend", "normal"));
        add_name(data.slot_index, slot.name, static_cast<int>(data.slots.size()), "slot");
        data.slots.push_back(std::move(slot));
    }
}

std::vector<float> float_list(const Json& owner, const char* key) {
    std::vector<float> result;
    const Json* list = array_field(owner, key);
    if (!list) return result;
    result.reserve(list->size());
    for (const Json& value : *list) {
        if (!value.is_number()) fail(std::string(key) + " holds a non-number");
        result.push_back(value.get<float>());
        if (!std::isfinite(result.back())) fail(std::string(key) + " is out of range");
    }
    return result;
}

// Plain when the list has two numbers per vertex; otherwise per vertex an influence
// count followed by that many (bone, x, y, weight).
Vertices parse_vertices(const std::vector<float>& raw, int count, int bone_count) {
    Vertices v;
    v.count = count;
    if (raw.size() == static_cast<size_t>(count) * 2) {
        v.plain = raw;
        return v;
    }
    size_t i = 0;
    for (int vertex = 0; vertex < count; ++vertex) {
        if (i >= raw.size()) fail("weighted vertices end early");
        const float influences = raw[i++];
        if (influences < 1 || influences > static_cast<float>(bone_count) || influences != std::floor(influences))
            fail("bad influence count in weighted vertices");
        v.bones.push_back(static_cast<int>(influences));
        for (int k = 0; k < static_cast<int>(influences); ++k) {
            if (i + 4 > raw.size()) fail("weighted vertices end early");
            const float bone = raw[i];
            if (bone < 0 || bone >= static_cast<float>(bone_count) || bone != std::floor(bone))
                fail("weighted vertices name a missing bone");
            v.bones.push_back(static_cast<int>(bone));
            v.weights.insert(v.weights.end(), {raw[i + 1], raw[i + 2], raw[i + 3]});
            i += 4;
        }
    }
    if (i != raw.size()) fail("weighted vertices have extra numbers");
    return v;
}

const AtlasRegion& region_for(const Json& entry, const std::string& name, const Atlas& atlas) {
    const std::string path = text(entry, "path", name);
    const AtlasRegion* region = atlas.find(path);
    if (!region) fail("attachment " + name + " names a missing region " + path);
    return *region;
}

void load_region(const Json& entry, const Atlas& atlas, Attachment& a) {
    const AtlasRegion& region = region_for(entry, a.name, atlas);
    const AtlasPage& page = atlas.pages[static_cast<size_t>(region.page)];
    const float width = number(entry, "width", 32), height = number(entry, "height", 32);
    const float scale_x = number(entry, "scaleX", 1), scale_y = number(entry, "scaleY", 1);
    const float x = number(entry, "x", 0), y = number(entry, "y", 0);
    const float rotation = number(entry, "rotation", 0) * degrees;

    // The packed part of the original image, as fractions of the original (s right, t down).
    const float ow = static_cast<float>(region.original_width), oh = static_cast<float>(region.original_height);
    const float s0 = static_cast<float>(region.offset_x) / ow;
    const float s1 = static_cast<float>(region.offset_x + region.width) / ow;
    const float t_bottom = 1.0f - static_cast<float>(region.offset_y) / oh;
    const float t_top = 1.0f - static_cast<float>(region.offset_y + region.height) / oh;
    // Corners bottom-left, top-left, top-right, bottom-right, in image fractions.
    const float corners[4][2] = {{s0, t_bottom}, {s0, t_top}, {s1, t_top}, {s1, t_bottom}};

    const float c = std::cos(rotation), s = std::sin(rotation);
    a.vertices.count = 4;
    for (const auto& corner : corners) {
        // Image fraction to attachment space: centred, y up, scaled to the attachment's size.
        const float lx = (corner[0] - 0.5f) * width * scale_x;
        const float ly = (0.5f - corner[1]) * height * scale_y;
        a.vertices.plain.push_back(x + c * lx - s * ly);
        a.vertices.plain.push_back(y + s * lx + c * ly);
        const auto uv = region.page_uv(page, corner[0], corner[1]);
        a.uvs.push_back(uv.u);
        a.uvs.push_back(uv.v);
    }
    a.triangles = {0, 1, 2, 2, 3, 0};
    a.page = region.page;
}

void load_mesh(const Json& entry, const Atlas& atlas, int bone_count, Attachment& a) {
    const AtlasRegion& region = region_for(entry, a.name, atlas);
    const AtlasPage& page = atlas.pages[static_cast<size_t>(region.page)];
    const std::vector<float> uvs = float_list(entry, "uvs");
    if (uvs.empty() || uvs.size() % 2 != 0) fail("mesh " + a.name + " has bad uvs");
    const int count = static_cast<int>(uvs.size() / 2);
    a.vertices = parse_vertices(float_list(entry, "vertices"), count, bone_count);
    for (size_t i = 0; i < uvs.size(); i += 2) {
        const auto uv = region.page_uv(page, uvs[i], uvs[i + 1]);
        a.uvs.push_back(uv.u);
        a.uvs.push_back(uv.v);
    }
    for (const float index : float_list(entry, "triangles")) {
        if (index < 0 || index >= static_cast<float>(count) || index != std::floor(index))
            fail("mesh " + a.name + " has a bad triangle index");
        a.triangles.push_back(static_cast<int>(index));
    }
    if (a.triangles.empty() || a.triangles.size() % 3 != 0) fail("mesh " + a.name + " has bad triangles");
    a.page = region.page;
}

void load_bounding_box(const Json& entry, int bone_count, Attachment& a) {
    const int count = integer(entry, "vertexCount", 0);
    if (count < 3) fail("bounding box " + a.name + " has fewer than three vertices");
    a.vertices = parse_vertices(float_list(entry, "vertices"), count, bone_count);
}

// Attachments of a kind we do not show (points, paths, clipping, linked meshes) are skipped.
bool load_attachment(const Json& entry, const std::string& name, const Atlas& atlas, int bone_count, Attachment& a) {
    const std::string type = text(entry, "type", "region");
    a.name = name;
    a.color = parse_color(text(entry, "color", "ffffffff"));
    if (type == "region") {
        a.kind = AttachmentKind::region;
        load_region(entry, atlas, a);
    } else if (type == "mesh") {
        a.kind = AttachmentKind::mesh;
        load_mesh(entry, atlas, bone_count, a);
    } else if (type == "boundingbox") {
        a.kind = AttachmentKind::bounding_box;
        load_bounding_box(entry, bone_count, a);
    } else {
        return false;
    }
    return true;
}

void load_skins(const Json& root, const Atlas& atlas, SkeletonData& data) {
    const Json* skins = array_field(root, "skins");
    if (!skins) return;
    const int bone_count = static_cast<int>(data.bones.size());
    for (const Json& entry : *skins) {
        Skin skin;
        skin.name = required_text(entry, "name");
        skin.attachments.resize(data.slots.size());
        if (const Json* slots = object_field(entry, "attachments")) {
            for (const auto& [slot_name, attachments] : slots->items()) {
                const int slot = data.find_slot(slot_name);
                if (slot < 0) fail("skin " + skin.name + " names a missing slot " + slot_name);
                if (!attachments.is_object()) fail("attachments of slot " + slot_name + " are not an object");
                for (const auto& [name, attachment_entry] : attachments.items()) {
                    Attachment attachment;
                    if (!load_attachment(attachment_entry, name, atlas, bone_count, attachment)) continue;
                    skin.attachments[static_cast<size_t>(slot)][name] = static_cast<int>(data.attachments.size());
                    data.attachments.push_back(std::move(attachment));
                }
            }
        }
        add_name(data.skin_index, skin.name, static_cast<int>(data.skins.size()), "skin");
        data.skins.push_back(std::move(skin));
    }
    // The default skin first, so that lookups can fall back on index 0.
    const int default_skin = data.find_skin("default");
    if (default_skin > 0) {
        std::swap(data.skins[0], data.skins[static_cast<size_t>(default_skin)]);
        data.skin_index[data.skins[0].name] = 0;
        data.skin_index[data.skins[static_cast<size_t>(default_skin)].name] = default_skin;
    }
    for (const SlotData& slot : data.slots) {
        if (!slot.attachment.empty() && data.find_attachment(data.find_slot(slot.name), slot.attachment) < 0)
            fail("slot " + slot.name + " names a missing attachment " + slot.attachment);
    }
}

void load_events(const Json& root, SkeletonData& data) {
    const Json* events = object_field(root, "events");
    if (!events) return;
    for (const auto& [name, entry] : events->items()) {
        EventData event{name, integer(entry, "int", 0), number(entry, "float", 0), text(entry, "string", "")};
        add_name(data.event_index, name, static_cast<int>(data.events.size()), "event");
        data.events.push_back(std::move(event));
    }
}

void check_version(const Json& root) {
    const Json* skeleton = object_field(root, "skeleton");
    if (!skeleton) return;
    const std::string version = text(*skeleton, "spine", "");
    if (!version.empty() && version.rfind("4.", 0) != 0) fail("unsupported Spine version " + version);
}

// Page paths are the folder followed by the page name.
LoadResult load(std::string_view json_text, std::string_view atlas_text, std::string_view name_for_messages,
                const std::string& folder) {
    const std::string prefix = std::string(name_for_messages) + ": ";
    AtlasResult atlas = parse_atlas(atlas_text);
    if (!atlas.ok()) return {nullptr, prefix + atlas.error};
    const Json root = Json::parse(json_text.begin(), json_text.end(), nullptr, false);
    if (root.is_discarded()) return {nullptr, prefix + "not JSON"};
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name_for_messages);
    try {
        if (!root.is_object()) fail("not a skeleton object");
        check_version(root);
        load_bones(root, *data);
        load_slots(root, *data);
        load_skins(root, atlas.atlas, *data);
        load_events(root, *data);
        load_animations(root, *data);
    } catch (const LoadError& e) {
        return {nullptr, prefix + e.what()};
    } catch (const nlohmann::json::exception& e) {
        return {nullptr, prefix + e.what()};
    }
    data->pages = std::move(atlas.atlas.pages);
    for (AtlasPage& page : data->pages) page.path = folder + page.name;
    return {std::move(data), {}};
}

}  // namespace

int SkeletonData::find_attachment(int slot, std::string_view attachment) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size() || skins.empty()) return -1;
    const NameMap& map = skins[0].attachments[static_cast<size_t>(slot)];
    const auto it = map.find(attachment);
    return it == map.end() ? -1 : it->second;
}

LoadResult load_skeleton(std::string_view json_text, std::string_view atlas_text, std::string_view name_for_messages) {
    return load(json_text, atlas_text, name_for_messages, "");
}

LoadResult load_skeleton_files(const std::string& json_path, const FileAccess& files) {
    constexpr std::string_view suffix = ".json";
    if (json_path.size() < suffix.size() ||
        json_path.compare(json_path.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {nullptr, json_path + ": not a .json path"};
    const std::string base = json_path.substr(0, json_path.size() - suffix.size());
    const std::string atlas_path = base + ".atlas";
    const auto json = files.read(json_path);
    if (!json) return {nullptr, json_path + ": cannot read the file"};
    const auto atlas = files.read(atlas_path);
    if (!atlas) return {nullptr, json_path + ": cannot read " + atlas_path};
    const auto slash = json_path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : json_path.substr(0, slash + 1);
    LoadResult result = load(*json, *atlas, json_path, folder);
    if (!result) return result;
    for (const AtlasPage& page : result.data->pages) {
        if (!files.exists(page.path)) return {nullptr, json_path + ": missing page image " + page.path};
    }
    return result;
}

std::shared_ptr<const SkeletonData> fake_skeleton_data() {
    static const auto fake = [] {
        auto data = std::make_shared<SkeletonData>();
        data->name = "fake";
        data->bones.push_back(BoneData{"root", -1, {}, Inherit::normal});
        data->bone_index.emplace("root", 0);
        return std::shared_ptr<const SkeletonData>(std::move(data));
    }();
    return fake;
}

}  // namespace eng::skel
