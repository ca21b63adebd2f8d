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

// The fields an attachment of any kind may have; each is read as its kind asks.
constexpr std::string_view attachment_field_names[] = {
    "x",       "y",        "uvs",      "end",      "type",      "path",      "name",        "skin",
    "color",   "width",    "height",   "scaleX",   "scaleY",    "closed",    "deform",      "parent",
    "lengths", "rotation", "vertices", "sequence", "triangles", "timelines", "vertexCount", "constantSpeed"};
constexpr FieldNames attachment_fields(attachment_field_names);
using AttachmentFields = Fields<std::size(attachment_field_names)>;
consteval size_t field(std::string_view name) { return attachment_fields[name]; }

// The picture of an attachment: the region of its path (or name), or a
// sequence of regions.
struct Picture {
    std::string_view path;
    std::optional<JsonObject> sequence;
};

Picture picture_of(const AttachmentFields& f, std::string_view name) {
    Picture picture{f.text(field("path"), f.text(field("name"), name)), std::nullopt};
    if (f.has(field("sequence"))) picture.sequence = as_object(f.value(field("sequence")), "sequence");
    return picture;
}

struct LinkedMesh {
    int attachment;
    int slot;
    std::string_view skin;  // empty: the default skin
    std::string_view parent;
    bool timelines;
    Picture picture;
};

// What loading the attachments of every skin shares.
struct Context {
    const Atlas& atlas;
    SkeletonData& data;
    std::vector<LinkedMesh> linked;
    // Per attachment: a mesh's uvs on its region (0..1), which its linked meshes map too.
    std::vector<std::span<const float>> mesh_uvs;
    Arena scratch;               // what loading needs and the data does not keep
    std::vector<float> numbers;  // reused for each list of vertices
};

// The numbers of the list, into the arena.
std::span<float> float_list(const AttachmentFields& f, size_t list_field, Arena& arena) {
    if (!f.has(list_field)) return {};
    const std::string_view key = f.name(list_field);
    const JsonArray list = as_array(f.value(list_field), key);
    const std::span<float> out = arena.take<float>(list.size());
    size_t i = 0;
    for (const Json value : list) out[i++] = number_value(value, key);
    return out;
}

// Plain when the list has two numbers per vertex; otherwise per vertex an influence
// count followed by that many (bone, x, y, weight).
Vertices parse_vertices(const AttachmentFields& f, int count, int bone_count, Context& context) {
    std::vector<float>& raw = context.numbers;
    raw.clear();
    if (f.has(field("vertices"))) {
        const JsonArray list = as_array(f.value(field("vertices")), "vertices");
        raw.reserve(list.size());
        for (const Json value : list) raw.push_back(number_value(value, "vertices"));
    }
    Arena& arena = context.data.arena;
    Vertices v;
    v.count = count;
    if (raw.size() == static_cast<size_t>(count) * 2) {
        const std::span<float> plain = arena.take<float>(raw.size());
        std::copy(raw.begin(), raw.end(), plain.begin());
        v.plain = plain;
        return v;
    }
    // First the sizes, checking every influence count.
    size_t i = 0, influences = 0;
    for (int vertex = 0; vertex < count; ++vertex) {
        if (i >= raw.size()) fail("weighted vertices end early");
        const float n = raw[i];
        if (n < 1 || n > static_cast<float>(bone_count) || n != std::floor(n))
            fail("bad influence count in weighted vertices");
        influences += static_cast<size_t>(n);
        i += 1 + static_cast<size_t>(n) * 4;
    }
    if (i > raw.size()) fail("weighted vertices end early");
    if (i != raw.size()) fail("weighted vertices have extra numbers");
    const std::span<int> bones = arena.take<int>(static_cast<size_t>(count) + influences);
    const std::span<float> weights = arena.take<float>(influences * 3);
    size_t b = 0, w = 0;
    for (i = 0; i < raw.size();) {
        const int n = static_cast<int>(raw[i++]);
        bones[b++] = n;
        for (int k = 0; k < n; ++k, i += 4) {
            const float bone = raw[i];
            if (bone < 0 || bone >= static_cast<float>(bone_count) || bone != std::floor(bone))
                fail("weighted vertices name a missing bone");
            bones[b++] = static_cast<int>(bone);
            weights[w++] = raw[i + 1], weights[w++] = raw[i + 2], weights[w++] = raw[i + 3];
        }
    }
    v.bones = bones;
    v.weights = weights;
    return v;
}

// The region of a picture: by its name, else (for sequences packed with
// indices) by the name without the number and the number as its index.
const AtlasRegion* find_region(const Atlas& atlas, const std::string& path, std::string_view base, int number) {
    // For path "run_3", base "run_" and number 3 this tries the name "run_3", then "run_" with
    // index 3, and last "run" with index 3.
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

void place_region(const RegionPlacement& p, const AtlasRegion& region, const AtlasPage& page, Arena& arena,
                  SequenceFrame& out) {
    // The packed part of the original image, as fractions of the original (s right, t down).
    const float ow = static_cast<float>(region.original_width), oh = static_cast<float>(region.original_height);
    const float s0 = static_cast<float>(region.offset_x) / ow;
    const float s1 = (static_cast<float>(region.offset_x) + static_cast<float>(region.width)) / ow;
    const float t_bottom = 1.0f - static_cast<float>(region.offset_y) / oh;
    const float t_top = 1.0f - (static_cast<float>(region.offset_y) + static_cast<float>(region.height)) / oh;
    const float corners[4][2] = {{s0, t_bottom}, {s0, t_top}, {s1, t_top}, {s1, t_bottom}};
    // Most regions are not turned: cos 0 and sin 0 are 1 and 0 exactly.
    const float c = p.rotation == 0 ? 1.0f : std::cos(p.rotation * degrees);
    const float s = p.rotation == 0 ? 0.0f : std::sin(p.rotation * degrees);
    const std::span<float> placed = arena.take<float>(8), uvs = arena.take<float>(8);
    for (size_t i = 0; i < 4; ++i) {
        const float* corner = corners[i];
        // Image fraction to attachment space: centred, y up, scaled to the attachment's size.
        const float lx = (corner[0] - 0.5f) * p.width * p.scale_x;
        const float ly = (0.5f - corner[1]) * p.height * p.scale_y;
        placed[i * 2] = p.x + c * lx - s * ly;
        placed[i * 2 + 1] = p.y + s * lx + c * ly;
        const auto uv = region.page_uv(page, corner[0], corner[1]);
        uvs[i * 2] = uv.u;
        uvs[i * 2 + 1] = uv.v;
    }
    out.page = region.page;
    out.corners = placed;
    out.uvs = uvs;
}

// A mesh's uvs (0..1 on its region) as page uvs of the region.
SequenceFrame map_uvs(std::span<const float> uvs, const AtlasRegion& region, const AtlasPage& page, Arena& arena) {
    const std::span<float> out = arena.take<float>(uvs.size());
    for (size_t i = 0; i + 1 < uvs.size(); i += 2) {
        const auto uv = region.page_uv(page, uvs[i], uvs[i + 1]);
        out[i] = uv.u;
        out[i + 1] = uv.v;
    }
    return {region.page, out, {}};
}

// padded(7, 3) gives "007" and padded(1234, 3) stays "1234"; digits of 0 add nothing.
std::string padded(int number, int digits) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return text;
}

// The attachment's pictures: `frame(region)` gives each one (the attachment's
// one picture, or each frame of its sequence), and the frame shown at rest
// becomes the attachment's own picture.
template <typename Frame>
void show_pictures(const Picture& picture, const Atlas& atlas, Arena& arena, Attachment& a, Frame&& frame) {
    const std::string path(picture.path);
    if (!picture.sequence) {
        const AtlasRegion* region = atlas.find(path);
        if (!region) fail("attachment " + a.name + " names a missing region " + path);
        const SequenceFrame shown = frame(*region);
        a.page = shown.page;
        a.uvs = shown.uvs;
        if (a.kind == AttachmentKind::region) a.vertices.plain = shown.corners;
        return;
    }
    const JsonObject seq = *picture.sequence;
    Sequence& sequence = a.sequence;
    const int count = integer(seq, "count", 0);
    if (count < 1 || count > 100000) fail("attachment " + a.name + " has a bad sequence count");
    sequence.start = integer(seq, "start", 1);
    // The last frame's number must be a number too.
    if (sequence.start > std::numeric_limits<int>::max() - (count - 1))
        fail("attachment " + a.name + " has a bad sequence start");
    sequence.digits = std::clamp(integer(seq, "digits", 0), 0, 10);
    sequence.setup = std::clamp(integer(seq, "setup", 0), 0, count - 1);
    const std::span<SequenceFrame> frames = arena.take<SequenceFrame>(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int number = sequence.start + i;
        const std::string frame_path = path + padded(number, sequence.digits);
        const AtlasRegion* region = find_region(atlas, frame_path, path, number);
        if (!region) fail("attachment " + a.name + " names a missing region " + frame_path);
        frames[static_cast<size_t>(i)] = frame(*region);
    }
    sequence.frames = frames;
    const SequenceFrame& shown = frames[static_cast<size_t>(sequence.setup)];
    a.page = shown.page;
    a.uvs = shown.uvs;
    if (a.kind == AttachmentKind::region) a.vertices.plain = shown.corners;
}

void load_region(const AttachmentFields& f, const Picture& picture, Context& context, Attachment& a) {
    const RegionPlacement placement{f.number(field("x"), 0),        f.number(field("y"), 0),
                                    f.number(field("rotation"), 0), f.number(field("width"), 32),
                                    f.number(field("height"), 32),  f.number(field("scaleX"), 1),
                                    f.number(field("scaleY"), 1)};
    static constexpr int quad[] = {0, 1, 2, 2, 3, 0};
    a.vertices.count = 4;
    a.triangles = quad;
    const Atlas& atlas = context.atlas;
    show_pictures(picture, atlas, context.data.arena, a, [&](const AtlasRegion& region) {
        SequenceFrame placed;
        place_region(placement, region, atlas.pages[static_cast<size_t>(region.page)], context.data.arena, placed);
        return placed;
    });
}

// The mesh's pictures from its uvs on the region(s) of its picture.
void map_mesh_pictures(const Picture& picture, std::span<const float> uvs, Context& context, Attachment& a) {
    const Atlas& atlas = context.atlas;
    show_pictures(picture, atlas, context.data.arena, a, [&](const AtlasRegion& region) {
        return map_uvs(uvs, region, atlas.pages[static_cast<size_t>(region.page)], context.data.arena);
    });
}

void load_mesh(const AttachmentFields& f, const Picture& picture, Context& context, int index, Attachment& a) {
    const std::span<const float> uvs = float_list(f, field("uvs"), context.scratch);
    if (uvs.empty() || uvs.size() % 2 != 0) fail("mesh " + a.name + " has bad uvs");
    const int count = static_cast<int>(uvs.size() / 2);
    a.vertices = parse_vertices(f, count, static_cast<int>(context.data.bones.size()), context);
    map_mesh_pictures(picture, uvs, context, a);
    if (f.has(field("triangles"))) {
        const JsonArray list = as_array(f.value(field("triangles")), "triangles");
        const std::span<int> triangles = context.data.arena.take<int>(list.size());
        size_t i = 0;
        for (const Json value : list) {
            const int vertex = integer_value(value, "triangles");
            if (vertex < 0 || vertex >= count) fail("mesh " + a.name + " has a bad triangle index");
            triangles[i++] = vertex;
        }
        a.triangles = triangles;
    }
    if (a.triangles.empty() || a.triangles.size() % 3 != 0) fail("mesh " + a.name + " has bad triangles");
    if (context.mesh_uvs.size() <= static_cast<size_t>(index)) context.mesh_uvs.resize(static_cast<size_t>(index) + 1);
    context.mesh_uvs[static_cast<size_t>(index)] = uvs;
}

// Bounding boxes, paths and clipping polygons: "vertexCount" vertices.
void load_polygon(const AttachmentFields& f, Context& context, int minimum, Attachment& a) {
    const int count = f.integer(field("vertexCount"), 0);
    if (count < minimum) fail("attachment " + a.name + " has too few vertices");
    a.vertices = parse_vertices(f, count, static_cast<int>(context.data.bones.size()), context);
}

void load_path(const AttachmentFields& f, Context& context, Attachment& a) {
    load_polygon(f, context, 3, a);
    // Per point: the handle before it, the point, the handle after it.
    if (a.vertices.count % 3 != 0) fail("path " + a.name + " does not have three vertices per point");
    a.closed = f.boolean(field("closed"), false);
    a.constant_speed = f.boolean(field("constantSpeed"), true);
    a.lengths = float_list(f, field("lengths"), context.data.arena);
    const size_t curves = static_cast<size_t>(a.vertices.count / 3 - (a.closed ? 0 : 1));
    if (curves == 0) fail("path " + a.name + " has no curve");
    // Without the editor's lengths the path is measured as it lies, every frame.
    if (a.lengths.size() < curves) a.constant_speed = true;
}

// False for an attachment of a kind we do not know, which is skipped.
bool load_attachment(JsonObject entry, std::string_view name, int slot, Context& context, int index, Attachment& a) {
    const AttachmentFields f(entry, attachment_fields);
    const std::string_view type = f.text(field("type"), "region");
    a.name = name;
    if (f.has(field("color"))) a.color = parse_color(f.text(field("color"), ""));
    a.timeline_source = index;
    if (type == "region") {
        a.kind = AttachmentKind::region;
        load_region(f, picture_of(f, name), context, a);
    } else if (type == "mesh") {
        a.kind = AttachmentKind::mesh;
        load_mesh(f, picture_of(f, name), context, index, a);
    } else if (type == "linkedmesh") {
        // Vertices and triangles come from the parent once every skin is read.
        a.kind = AttachmentKind::mesh;
        if (!f.has(field("parent"))) fail("missing parent");
        context.linked.push_back({index, slot, f.text(field("skin"), ""), f.text(field("parent"), ""),
                                  f.boolean(field("timelines"), f.boolean(field("deform"), true)),
                                  picture_of(f, name)});
    } else if (type == "boundingbox") {
        a.kind = AttachmentKind::bounding_box;
        load_polygon(f, context, 3, a);
    } else if (type == "path") {
        a.kind = AttachmentKind::path;
        load_path(f, context, a);
    } else if (type == "point") {
        a.kind = AttachmentKind::point;
        a.x = f.number(field("x"), 0);
        a.y = f.number(field("y"), 0);
        a.rotation = f.number(field("rotation"), 0);
    } else if (type == "clipping") {
        a.kind = AttachmentKind::clipping;
        load_polygon(f, context, 3, a);
        const std::string_view end = f.text(field("end"), "");
        if (!end.empty()) a.end_slot = slot_named(context.data, end, "clipping " + std::string(name));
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
        if (skin < 0) fail("linked mesh " + mesh.name + " names a missing skin " + std::string(link.skin));
        const int parent = data.find_attachment(skin, link.slot, link.parent);
        // The parent is a mesh of its own, not another linked one.
        if (parent < 0 || static_cast<size_t>(parent) >= context.mesh_uvs.size() ||
            context.mesh_uvs[static_cast<size_t>(parent)].empty())
            fail("linked mesh " + mesh.name + " names a missing mesh " + std::string(link.parent));
        const Attachment& source = data.attachments[static_cast<size_t>(parent)];
        mesh.vertices = source.vertices;
        mesh.triangles = source.triangles;
        mesh.timeline_source = link.timelines ? parent : link.attachment;
        map_mesh_pictures(link.picture, context.mesh_uvs[static_cast<size_t>(parent)], context, mesh);
    }
}

std::vector<int> named_indices(JsonObject skin, const char* key, const NameMap& names, const std::string& what) {
    std::vector<int> result;
    const auto list = array_field(skin, key);
    if (!list) return result;
    for (const Json value : *list) {
        std::string_view name;
        if (value.get_string().get(name) != simdjson::SUCCESS) fail(what + " lists " + key + " that is not a name");
        const int index = names.find(name);
        if (index < 0) fail(what + " names a missing " + key + " " + std::string(name));
        result.push_back(index);
    }
    return result;
}

void load_skin(JsonObject entry, Context& context) {
    SkeletonData& data = context.data;
    Skin skin;
    skin.name = required_text(entry, "name");
    const std::string what = "skin " + skin.name;
    skin.bones = named_indices(entry, "bones", data.bone_index, what);
    for (const auto& [key, names] : {std::pair<const char*, const NameMap*>{"ik", &data.ik_index},
                                     {"transform", &data.transform_index},
                                     {"path", &data.path_index}}) {
        for (const int c : named_indices(entry, key, *names, what)) skin.constraints.push_back(c);
    }
    if (const auto slots = object_field(entry, "attachments")) {
        const Where named_skin(what), in_skin = named_skin / "attachments";
        for (const auto slot_field : *slots) {
            const int slot = slot_named(data, slot_field.key, what);
            const Where in_slot = in_skin / slot_field.key;
            for (const auto field : as_object(slot_field.value, in_slot)) {
                const int index = static_cast<int>(data.attachments.size());
                Attachment attachment;
                if (!load_attachment(as_object(field.value, field.key), field.key, slot, context, index, attachment))
                    continue;
                skin.attachments.push_back({slot, data.arena.keep(field.key), index});
                data.attachments.push_back(std::move(attachment));
            }
        }
    }
    skin.settle();
    add_name(data.skin_index, skin.name, static_cast<int>(data.skins.size()), "skin");
    data.skins.push_back(std::move(skin));
}

}  // namespace

void load_skins(const Sections& root, const Atlas& atlas, SkeletonData& data) {
    Context context{atlas, data, {}, {}, {}, {}};
    if (const auto skins = list_section(root, sections["skins"])) {
        data.skins.reserve(skins->size());
        for (const Json value : *skins) load_skin(as_object(value, "skin"), context);
    }
    // The default skin first, so that lookups can fall back on index 0.
    const int default_skin = data.find_skin("default");
    data.has_default_skin = default_skin >= 0;
    if (default_skin > 0) {
        std::swap(data.skins[0], data.skins[static_cast<size_t>(default_skin)]);
        data.skin_index.set(data.skins[0].name, 0);
        data.skin_index.set(data.skins[static_cast<size_t>(default_skin)].name, default_skin);
    }
    resolve_linked_meshes(context);
    for (size_t slot = 0; slot < data.slots.size(); ++slot) {
        SlotData& s = data.slots[slot];
        bool found = s.attachment.empty();
        for (const Skin& skin : data.skins) {
            for (const SkinAttachment& shown : skin.of_slot(static_cast<int>(slot))) {
                const Attachment& a = data.attachments[static_cast<size_t>(shown.attachment)];
                s.deform_size = std::max(s.deform_size, a.vertices.deform_size());
                found = found || shown.name == s.attachment;
            }
        }
        // Shown at rest by some skin; which one depends on the skin chosen.
        if (!found) fail("slot " + s.name + " names a missing attachment " + s.attachment);
    }
}

}  // namespace eng::skel
