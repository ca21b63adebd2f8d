// Skins and their attachments: regions, meshes and linked meshes (with image
// sequences), bounding boxes, paths, points and clipping polygons.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/skeleton/loader_parts.h"

namespace eng::skel {
namespace {

constexpr float degrees = std::numbers::pi_v<float> / 180.0f;

struct LinkedMesh {
    JsonObject entry;
    int attachment;
    int slot;
    std::string skin;  // empty: the default skin
    std::string parent;
    bool timelines;
};

// What loading the attachments of every skin shares.
struct Context {
    const Atlas& atlas;
    SkeletonData& data;
    std::vector<LinkedMesh> linked;
    std::vector<std::vector<float>> mesh_uvs;  // per attachment: a mesh's uvs on its region (0..1)
};

std::vector<float> float_list(JsonObject owner, const char* key) {
    std::vector<float> result;
    const auto list = array_field(owner, key);
    if (!list) return result;
    result.reserve(list->size());
    for (const Json value : *list) result.push_back(number_value(value, key));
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

// The region of a picture: by its name, else (for sequences packed with
// indices) by the name without the number and the number as its index.
const AtlasRegion* find_region(const Atlas& atlas, const std::string& path, std::string_view base, int number) {
    if (const AtlasRegion* region = atlas.find(path)) return region;
    if (number < 0) return nullptr;
    if (const AtlasRegion* region = atlas.find(base, number)) return region;
    while (!base.empty() && (base.back() == '_' || base.back() == '-')) base.remove_suffix(1);
    return atlas.find(base, number);
}

// The region corners (bottom-left, top-left, top-right, bottom-right) in the bone's
// space and their uvs, for an attachment of that placement.
struct RegionPlacement {
    float x, y, rotation, width, height, scale_x, scale_y;
};

void place_region(const RegionPlacement& p, const AtlasRegion& region, const AtlasPage& page,
                  std::vector<float>& corners_out, std::vector<float>& uvs_out) {
    // The packed part of the original image, as fractions of the original (s right, t down).
    const float ow = static_cast<float>(region.original_width), oh = static_cast<float>(region.original_height);
    const float s0 = static_cast<float>(region.offset_x) / ow;
    const float s1 = (static_cast<float>(region.offset_x) + static_cast<float>(region.width)) / ow;
    const float t_bottom = 1.0f - static_cast<float>(region.offset_y) / oh;
    const float t_top = 1.0f - (static_cast<float>(region.offset_y) + static_cast<float>(region.height)) / oh;
    const float corners[4][2] = {{s0, t_bottom}, {s0, t_top}, {s1, t_top}, {s1, t_bottom}};
    const float c = std::cos(p.rotation * degrees), s = std::sin(p.rotation * degrees);
    corners_out.clear();
    uvs_out.clear();
    for (const auto& corner : corners) {
        // Image fraction to attachment space: centred, y up, scaled to the attachment's size.
        const float lx = (corner[0] - 0.5f) * p.width * p.scale_x;
        const float ly = (0.5f - corner[1]) * p.height * p.scale_y;
        corners_out.push_back(p.x + c * lx - s * ly);
        corners_out.push_back(p.y + s * lx + c * ly);
        const auto uv = region.page_uv(page, corner[0], corner[1]);
        uvs_out.push_back(uv.u);
        uvs_out.push_back(uv.v);
    }
}

void map_uvs(const std::vector<float>& uvs, const AtlasRegion& region, const AtlasPage& page, std::vector<float>& out) {
    out.clear();
    out.reserve(uvs.size());
    for (size_t i = 0; i + 1 < uvs.size(); i += 2) {
        const auto uv = region.page_uv(page, uvs[i], uvs[i + 1]);
        out.push_back(uv.u);
        out.push_back(uv.v);
    }
}

std::string padded(int number, int digits) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return text;
}

// Calls `frame(region, index)` for the attachment's one picture, or for each
// frame of its sequence; `setup` gets the frame shown at rest.
template <typename Frame>
void for_each_picture(JsonObject entry, const std::string& name, const Atlas& atlas, Sequence& sequence,
                      Frame&& frame) {
    const std::string path(text(entry, "path", text(entry, "name", name)));
    const auto seq = object_field(entry, "sequence");
    if (!seq) {
        const AtlasRegion* region = atlas.find(path);
        if (!region) fail("attachment " + name + " names a missing region " + path);
        frame(*region, -1);
        return;
    }
    const int count = integer(*seq, "count", 0);
    if (count < 1 || count > 100000) fail("attachment " + name + " has a bad sequence count");
    sequence.start = integer(*seq, "start", 1);
    // The last frame's number must be a number too.
    if (sequence.start > std::numeric_limits<int>::max() - (count - 1))
        fail("attachment " + name + " has a bad sequence start");
    sequence.digits = std::clamp(integer(*seq, "digits", 0), 0, 10);
    sequence.setup = std::clamp(integer(*seq, "setup", 0), 0, count - 1);
    sequence.frames.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int number = sequence.start + i;
        const std::string frame_path = path + padded(number, sequence.digits);
        const AtlasRegion* region = find_region(atlas, frame_path, path, number);
        if (!region) fail("attachment " + name + " names a missing region " + frame_path);
        frame(*region, i);
    }
}

// The frame shown at rest becomes the attachment's own picture.
void show_setup_frame(Attachment& a, bool region) {
    if (a.sequence.frames.empty()) return;
    const SequenceFrame& f = a.sequence.frames[static_cast<size_t>(a.sequence.setup)];
    a.page = f.page;
    a.uvs = f.uvs;
    if (region) a.vertices.plain = f.corners;
}

void load_region(JsonObject entry, const Atlas& atlas, Attachment& a) {
    const RegionPlacement placement{number(entry, "x", 0),        number(entry, "y", 0),
                                    number(entry, "rotation", 0), number(entry, "width", 32),
                                    number(entry, "height", 32),  number(entry, "scaleX", 1),
                                    number(entry, "scaleY", 1)};
    a.vertices.count = 4;
    a.triangles = {0, 1, 2, 2, 3, 0};
    for_each_picture(entry, a.name, atlas, a.sequence, [&](const AtlasRegion& region, int index) {
        SequenceFrame f;
        f.page = region.page;
        place_region(placement, region, atlas.pages[static_cast<size_t>(region.page)], f.corners, f.uvs);
        if (index >= 0) {
            a.sequence.frames[static_cast<size_t>(index)] = std::move(f);
            return;
        }
        a.page = f.page;
        a.uvs = std::move(f.uvs);
        a.vertices.plain = std::move(f.corners);
    });
    show_setup_frame(a, true);
}

// The mesh's pictures from its uvs on the region(s) named by the entry.
void map_mesh_pictures(JsonObject entry, const Atlas& atlas, const std::vector<float>& uvs, Attachment& a) {
    for_each_picture(entry, a.name, atlas, a.sequence, [&](const AtlasRegion& region, int index) {
        const AtlasPage& page = atlas.pages[static_cast<size_t>(region.page)];
        if (index < 0) {
            a.page = region.page;
            map_uvs(uvs, region, page, a.uvs);
            return;
        }
        SequenceFrame& f = a.sequence.frames[static_cast<size_t>(index)];
        f.page = region.page;
        map_uvs(uvs, region, page, f.uvs);
    });
    show_setup_frame(a, false);
}

void load_mesh(JsonObject entry, Context& context, int index, Attachment& a) {
    std::vector<float> uvs = float_list(entry, "uvs");
    if (uvs.empty() || uvs.size() % 2 != 0) fail("mesh " + a.name + " has bad uvs");
    const int count = static_cast<int>(uvs.size() / 2);
    a.vertices = parse_vertices(float_list(entry, "vertices"), count, static_cast<int>(context.data.bones.size()));
    map_mesh_pictures(entry, context.atlas, uvs, a);
    if (const auto triangles = array_field(entry, "triangles")) {
        a.triangles.reserve(triangles->size());
        for (const Json value : *triangles) {
            const int vertex = integer_value(value, "triangles");
            if (vertex < 0 || vertex >= count) fail("mesh " + a.name + " has a bad triangle index");
            a.triangles.push_back(vertex);
        }
    }
    if (a.triangles.empty() || a.triangles.size() % 3 != 0) fail("mesh " + a.name + " has bad triangles");
    if (context.mesh_uvs.size() <= static_cast<size_t>(index)) context.mesh_uvs.resize(static_cast<size_t>(index) + 1);
    context.mesh_uvs[static_cast<size_t>(index)] = std::move(uvs);
}

// Bounding boxes, paths and clipping polygons: "vertexCount" vertices.
void load_polygon(JsonObject entry, int bone_count, int minimum, Attachment& a) {
    const int count = integer(entry, "vertexCount", 0);
    if (count < minimum) fail("attachment " + a.name + " has too few vertices");
    a.vertices = parse_vertices(float_list(entry, "vertices"), count, bone_count);
}

void load_path(JsonObject entry, int bone_count, Attachment& a) {
    load_polygon(entry, bone_count, 3, a);
    // Per point: the handle before it, the point, the handle after it.
    if (a.vertices.count % 3 != 0) fail("path " + a.name + " does not have three vertices per point");
    a.closed = boolean(entry, "closed", false);
    a.constant_speed = boolean(entry, "constantSpeed", true);
    a.lengths = float_list(entry, "lengths");
    const size_t curves = static_cast<size_t>(a.vertices.count / 3 - (a.closed ? 0 : 1));
    if (curves == 0) fail("path " + a.name + " has no curve");
    // Without the editor's lengths the path is measured as it lies, every frame.
    if (a.lengths.size() < curves) a.constant_speed = true;
}

// False for an attachment of a kind we do not know, which is skipped.
bool load_attachment(JsonObject entry, const std::string& name, int slot, Context& context, int index, Attachment& a) {
    const std::string_view type = text(entry, "type", "region");
    const int bone_count = static_cast<int>(context.data.bones.size());
    a.name = name;
    a.color = parse_color(text(entry, "color", "ffffffff"));
    a.timeline_source = index;
    if (type == "region") {
        a.kind = AttachmentKind::region;
        load_region(entry, context.atlas, a);
    } else if (type == "mesh") {
        a.kind = AttachmentKind::mesh;
        load_mesh(entry, context, index, a);
    } else if (type == "linkedmesh") {
        // Vertices and triangles come from the parent once every skin is read.
        a.kind = AttachmentKind::mesh;
        context.linked.push_back({entry, index, slot, std::string(text(entry, "skin", "")),
                                  std::string(required_text(entry, "parent")),
                                  boolean(entry, "timelines", boolean(entry, "deform", true))});
    } else if (type == "boundingbox") {
        a.kind = AttachmentKind::bounding_box;
        load_polygon(entry, bone_count, 3, a);
    } else if (type == "path") {
        a.kind = AttachmentKind::path;
        load_path(entry, bone_count, a);
    } else if (type == "point") {
        a.kind = AttachmentKind::point;
        a.x = number(entry, "x", 0);
        a.y = number(entry, "y", 0);
        a.rotation = number(entry, "rotation", 0);
    } else if (type == "clipping") {
        a.kind = AttachmentKind::clipping;
        load_polygon(entry, bone_count, 3, a);
        const std::string_view end = text(entry, "end", "");
        if (!end.empty()) a.end_slot = slot_named(context.data, end, "clipping " + name);
    } else {
        return false;
    }
    return true;
}

void resolve_linked_meshes(Context& context) {
    SkeletonData& data = context.data;
    for (const LinkedMesh& link : context.linked) {
        Attachment& mesh = data.attachments[static_cast<size_t>(link.attachment)];
        const int skin = link.skin.empty() ? (data.has_default_skin ? 0 : -1) : data.find_skin(link.skin);
        if (skin < 0) fail("linked mesh " + mesh.name + " names a missing skin " + link.skin);
        const int parent = data.find_attachment(skin, link.slot, link.parent);
        // The parent is a mesh of its own, not another linked one.
        if (parent < 0 || static_cast<size_t>(parent) >= context.mesh_uvs.size() ||
            context.mesh_uvs[static_cast<size_t>(parent)].empty())
            fail("linked mesh " + mesh.name + " names a missing mesh " + link.parent);
        const Attachment& source = data.attachments[static_cast<size_t>(parent)];
        mesh.vertices = source.vertices;
        mesh.triangles = source.triangles;
        mesh.timeline_source = link.timelines ? parent : link.attachment;
        map_mesh_pictures(link.entry, context.atlas, context.mesh_uvs[static_cast<size_t>(parent)], mesh);
    }
}

std::vector<int> named_indices(JsonObject skin, const char* key, const NameMap& names, const std::string& what) {
    std::vector<int> result;
    const auto list = array_field(skin, key);
    if (!list) return result;
    for (const Json value : *list) {
        std::string_view name;
        if (value.get_string().get(name) != simdjson::SUCCESS) fail(what + " lists " + key + " that is not a name");
        const auto it = names.find(name);
        if (it == names.end()) fail(what + " names a missing " + key + " " + std::string(name));
        result.push_back(it->second);
    }
    return result;
}

void load_skin(JsonObject entry, Context& context) {
    SkeletonData& data = context.data;
    Skin skin;
    skin.name = required_text(entry, "name");
    const std::string what = "skin " + skin.name;
    skin.attachments.resize(data.slots.size());
    skin.bones = named_indices(entry, "bones", data.bone_index, what);
    for (const auto& [key, names] : {std::pair<const char*, const NameMap*>{"ik", &data.ik_index},
                                     {"transform", &data.transform_index},
                                     {"path", &data.path_index}}) {
        for (const int c : named_indices(entry, key, *names, what)) skin.constraints.push_back(c);
    }
    if (const auto slots = object_field(entry, "attachments")) {
        for (const auto slot_field : *slots) {
            const int slot = slot_named(data, slot_field.key, what);
            NameMap& map = skin.attachments[static_cast<size_t>(slot)];
            for (const auto field : as_object(slot_field.value, "attachments of slot " + std::string(slot_field.key))) {
                const int index = static_cast<int>(data.attachments.size());
                Attachment attachment;
                if (!load_attachment(as_object(field.value, field.key), std::string(field.key), slot, context, index,
                                     attachment))
                    continue;
                map[attachment.name] = index;
                data.attachments.push_back(std::move(attachment));
            }
        }
    }
    add_name(data.skin_index, skin.name, static_cast<int>(data.skins.size()), "skin");
    data.skins.push_back(std::move(skin));
}

}  // namespace

void load_skins(JsonObject root, const Atlas& atlas, SkeletonData& data) {
    Context context{atlas, data, {}, {}};
    if (const auto skins = array_field(root, "skins")) {
        data.skins.reserve(skins->size());
        for (const Json value : *skins) load_skin(as_object(value, "skin"), context);
    }
    // The default skin first, so that lookups can fall back on index 0.
    const int default_skin = data.find_skin("default");
    data.has_default_skin = default_skin >= 0;
    if (default_skin > 0) {
        std::swap(data.skins[0], data.skins[static_cast<size_t>(default_skin)]);
        data.skin_index[data.skins[0].name] = 0;
        data.skin_index[data.skins[static_cast<size_t>(default_skin)].name] = default_skin;
    }
    resolve_linked_meshes(context);
    for (size_t slot = 0; slot < data.slots.size(); ++slot) {
        SlotData& s = data.slots[slot];
        bool found = s.attachment.empty();
        for (const Skin& skin : data.skins) {
            for (const auto& [name, index] : skin.attachments[slot]) {
                const Attachment& a = data.attachments[static_cast<size_t>(index)];
                s.deform_size = std::max(s.deform_size, a.vertices.deform_size());
                found = found || name == s.attachment;
            }
        }
        // Shown at rest by some skin; which one depends on the skin chosen.
        if (!found) fail("slot " + s.name + " names a missing attachment " + s.attachment);
    }
}

}  // namespace eng::skel
