#include "tools/assetgen/spine/skeleton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <tuple>

#include "tools/assetgen/spine/atlas.h"

namespace assetgen::spine {

namespace {

using Json = nlohmann::ordered_json;

// Rounded so that the files stay short and readable.
double round3(double value) {
    const double rounded = std::round(value * 1000.0) / 1000.0;
    // Small negative values round to -0.0, which would be written with its sign; comparing with 0
    // catches both zeros.
    return rounded == 0 ? 0.0 : rounded;
}

// Spine 4.x bezier handles are absolute: (time, value) pairs, one pair of
// handles per animated value. A smooth ease leaves and arrives flat.
void add_curve(Json& key, Ease ease, double t0, double t1, const std::vector<std::pair<double, double>>& values) {
    // Spine takes a missing curve as linear, so nothing is written.
    if (ease == Ease::linear) return;
    if (ease == Ease::stepped) {
        key["curve"] = "stepped";
        return;
    }
    Json curve = Json::array();
    const double dt = t1 - t0;
    for (const auto& [from, to] : values) {
        // The handles sit 40 percent in from each end, the first at the start value and the second
        // at the end value. From 0 to 10 over one second this writes 0.4, 0, 0.6, 10.
        curve.push_back(round3(t0 + dt * 0.4));
        curve.push_back(round3(from));
        curve.push_back(round3(t1 - dt * 0.4));
        curve.push_back(round3(to));
    }
    key["curve"] = curve;
}

Json value_keys(const std::vector<Key>& keys, bool two_values, const char* x_name, const char* y_name) {
    Json out = Json::array();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key& key = keys[i];
        Json entry;
        // Time zero is left out because it is the format's default.
        if (key.time != 0) entry["time"] = round3(key.time);
        entry[x_name] = round3(key.x);
        if (two_values) entry[y_name] = round3(key.y);
        // A key's ease describes the span to the next key, so the last key gets no curve.
        if (i + 1 < keys.size()) {
            const Key& next = keys[i + 1];
            if (two_values)
                add_curve(entry, key.ease, key.time, next.time, {{key.x, next.x}, {key.y, next.y}});
            else
                add_curve(entry, key.ease, key.time, next.time, {{key.x, next.x}});
        }
        out.push_back(entry);
    }
    return out;
}

std::string colour_text(std::uint32_t rgba) {
    // Eight hex digits and the terminator. The zero padding matters: 0x00ff0080 must give
    // 00ff0080, not a shorter text.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", rgba);
    return text;
}

Json colour_keys(const std::vector<ColourKey>& keys) {
    Json out = Json::array();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const ColourKey& key = keys[i];
        Json entry;
        if (key.time != 0) entry["time"] = round3(key.time);
        entry["color"] = colour_text(key.rgba);
        if (i + 1 < keys.size()) {
            std::vector<std::pair<double, double>> channels;
            // Takes the bytes from highest to lowest, red first and alpha last. Curve values run
            // from 0 to 1 although the key's own colour is hex, so 0x80 becomes about 0.502.
            for (int shift = 24; shift >= 0; shift -= 8)
                channels.emplace_back(((key.rgba >> shift) & 0xff) / 255.0,
                                      ((keys[i + 1].rgba >> shift) & 0xff) / 255.0);
            add_curve(entry, key.ease, key.time, keys[i + 1].time, channels);
        }
        out.push_back(entry);
    }
    return out;
}

// Fields at their default are left out, and the comparison uses the unrounded value. The single
// scale is written to both axes.
Json bone_json(const Bone& bone) {
    Json out;
    out["name"] = bone.name;
    if (!bone.parent.empty()) out["parent"] = bone.parent;
    if (bone.length != 0) out["length"] = round3(bone.length);
    if (bone.rotation != 0) out["rotation"] = round3(bone.rotation);
    if (bone.x != 0) out["x"] = round3(bone.x);
    if (bone.y != 0) out["y"] = round3(bone.y);
    if (bone.scale != 1) out["scaleX"] = out["scaleY"] = round3(bone.scale);
    return out;
}

}  // namespace

// Only bones added earlier are searched, so the list always has parents before children.
// render_pose depends on this order.
void Skeleton::add_bone(Bone bone) {
    const bool parent_known = bone.parent.empty() || std::any_of(bones_.begin(), bones_.end(),
                                                                 [&](const Bone& b) { return b.name == bone.parent; });
    if (!parent_known) throw std::logic_error("bone " + bone.name + " before its parent");
    bones_.push_back(std::move(bone));
}

void Skeleton::add_slot(const std::string& slot, const std::string& bone, Region region, bool shown) {
    // The region's name is copied into the setup field before the region is moved from. A hidden
    // region leaves the setup empty but stays available to attachment keys.
    Slot entry{slot, bone, shown ? region.name : "", {}, {}};
    entry.regions.push_back(std::move(region));
    slots_.push_back(std::move(entry));
}

// Adds another image the slot can switch to; what the slot shows in the setup pose does not
// change.
void Skeleton::add_attachment(const std::string& slot, Region region) {
    for (Slot& entry : slots_)
        if (entry.name == slot) {
            entry.regions.push_back(std::move(region));
            return;
        }
    throw std::logic_error("no slot " + slot);
}

void Skeleton::add_outline(const std::string& slot, const std::string& bone, Outline outline, bool shown) {
    if (outline.points.size() < 6 || outline.points.size() % 2 != 0)
        throw std::logic_error("outline " + outline.name + " needs three corners or more");
    Slot entry{slot, bone, shown ? outline.name : "", {}, {}};
    entry.outlines.push_back(std::move(outline));
    slots_.push_back(std::move(entry));
}

std::string Skeleton::json_text(const std::string& images_folder) const {
    Json root;
    // ordered_json keeps its members in a vector, so adding a key to root can move the others.
    // Each reference into root is therefore used up before the next root key is created; keep that
    // order when adding sections.
    Json& skeleton = root["skeleton"];
    skeleton["spine"] = "4.1.24";
    // The limits start inside out so that the first image replaces all four. Only position, size
    // and scale count, not rotation or the bone's place: an image 100 wide at x 10 with scale 0.5
    // spans -15 to 35.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Slot& slot : slots_)
        for (const Region& r : slot.regions) {
            x0 = std::min(x0, r.x - r.image.width() * r.scale / 2.0);
            x1 = std::max(x1, r.x + r.image.width() * r.scale / 2.0);
            y0 = std::min(y0, r.y - r.image.height() * r.scale / 2.0);
            y1 = std::max(y1, r.y + r.image.height() * r.scale / 2.0);
        }
    skeleton["x"] = round3(x0);
    skeleton["y"] = round3(y0);
    skeleton["width"] = round3(x1 - x0);
    skeleton["height"] = round3(y1 - y0);
    skeleton["images"] = images_folder;

    Json& bones = root["bones"] = Json::array();
    for (const Bone& bone : bones_) bones.push_back(bone_json(bone));

    Json& slots = root["slots"] = Json::array();
    for (const Slot& slot : slots_) {
        Json entry{{"name", slot.name}, {"bone", slot.bone}};
        // A slot without this field starts out showing nothing.
        if (!slot.setup.empty()) entry["attachment"] = slot.setup;
        slots.push_back(entry);
    }

    Json attachments = Json::object();
    for (const Slot& slot : slots_)
        for (const Region& r : slot.regions) {
            Json region;
            if (r.x != 0) region["x"] = round3(r.x);
            if (r.y != 0) region["y"] = round3(r.y);
            if (r.rotation != 0) region["rotation"] = round3(r.rotation);
            // The attachment's size in bone units; the atlas gives its pixels.
            const auto size = [&r](int pixels) { return r.scale == 1 ? Json(pixels) : Json(round3(pixels * r.scale)); };
            // Unscaled sizes stay integers, so 64 pixels are written as 64 and not 64.0.
            region["width"] = size(r.image.width());
            region["height"] = size(r.image.height());
            attachments[slot.name][r.name] = region;
        }
    for (const Slot& slot : slots_)
        for (const Outline& o : slot.outlines) {
            Json vertices = Json::array();
            for (const double v : o.points) vertices.push_back(round3(v));
            // The vertex count is in corners, half the numbers in the list: eight numbers make
            // four corners.
            attachments[slot.name][o.name] = {
                {"type", "boundingbox"}, {"vertexCount", o.points.size() / 2}, {"vertices", vertices}};
        }
    // Json::array makes a list holding one skin object; the inner braces alone could be read as an
    // object.
    root["skins"] = Json::array({{{"name", "default"}, {"attachments", attachments}}});

    Json& animations = root["animations"] = Json::object();
    for (const auto& [name, animation] : animations_) {
        // Starting from an object makes an animation without keys come out as {} instead of null.
        Json entry = Json::object();
        for (const auto& [slot, timelines] : animation.slots) {
            Json& out = entry["slots"][slot];
            if (!timelines.attachment.empty()) {
                Json keys = Json::array();
                for (const AttachmentKey& key : timelines.attachment) {
                    Json k;
                    if (key.time != 0) k["time"] = round3(key.time);
                    // A key without a name is written as null, which hides whatever the slot was
                    // showing.
                    k["name"] = key.name ? Json(*key.name) : Json(nullptr);
                    keys.push_back(k);
                }
                out["attachment"] = keys;
            }
            if (!timelines.rgba.empty()) out["rgba"] = colour_keys(timelines.rgba);
        }
        for (const auto& [bone, timelines] : animation.bones) {
            Json& out = entry["bones"][bone];
            // Rotation uses only the x of each key; the empty second name is never written.
            if (!timelines.rotate.empty()) out["rotate"] = value_keys(timelines.rotate, false, "value", "");
            if (!timelines.translate.empty()) out["translate"] = value_keys(timelines.translate, true, "x", "y");
            if (!timelines.scale.empty()) out["scale"] = value_keys(timelines.scale, true, "x", "y");
        }
        animations[name] = entry;
    }
    return root.dump(1, '\t') + "\n";
}

namespace {

// Calls `visit` with the time of every key of the animation (const or not).
template <class AnimationT, class Visit>
void each_key_time(AnimationT& a, Visit visit) {
    for (auto& [bone, t] : a.bones)
        for (auto* keys : {&t.rotate, &t.translate, &t.scale})
            for (auto& k : *keys) visit(k.time);
    for (auto& [slot, t] : a.slots) {
        for (auto& k : t.attachment) visit(k.time);
        for (auto& k : t.rgba) visit(k.time);
    }
}

}  // namespace

double duration(const Animation& a) {
    double last = 0;
    each_key_time(a, [&](double time) { last = std::max(last, time); });
    return last;
}

void stretch_to(Animation& a, double seconds) {
    const double now = duration(a);
    if (seconds < now - 1e-9)
        throw std::logic_error("an animation of " + std::to_string(now) + " s cannot last " + std::to_string(seconds) +
                               " s");
    if (now <= 0) return;
    const double factor = seconds / now;
    each_key_time(a, [&](double& time) { time *= factor; });
}

// Gives the animations in a group the same set of timelines, so that switching between them leaves
// nothing stuck where the last one put it. The first pass collects each timeline any of them keys,
// with its rest value; the second adds it where missing. If one animation rotates an arm and
// another does not, the second gets a single rotate key of 0 at time 0.
void Skeleton::settle(const std::vector<std::string>& group) {
    std::map<std::string, BoneTimelines> bone_rest;
    std::map<std::string, SlotTimelines> slot_rest;
    for (const std::string& name : group) {
        // An unknown animation name throws here, before anything has been changed.
        const Animation& a = animations_.at(name);
        for (const auto& [bone, t] : a.bones) {
            BoneTimelines& rest = bone_rest[bone];
            // Bone keys are relative to the setup pose, so rest is 0 for rotation and translation
            // but 1 for scale.
            if (!t.rotate.empty()) rest.rotate = {{0, 0, 0}};
            if (!t.translate.empty()) rest.translate = {{0, 0, 0}};
            if (!t.scale.empty()) rest.scale = {{0, 1, 1}};
        }
        for (const auto& [slot, t] : a.slots) {
            SlotTimelines& rest = slot_rest[slot];
            // Opaque white is used as the rest colour.
            if (!t.rgba.empty()) rest.rgba = {{0, 0xffffffff}};
            if (!t.attachment.empty()) {
                const std::string& slot_name = slot;  // a lambda may not capture a structured binding (clang 14)
                const auto found =
                    std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.name == slot_name; });
                if (found == slots_.end()) throw std::logic_error("animation " + name + " keys no slot " + slot);
                // A slot rests on its setup attachment, or on no attachment when the setup is
                // empty.
                rest.attachment = {{0, found->setup.empty() ? std::nullopt : std::optional<std::string>(found->setup)}};
            }
        }
    }
    for (const std::string& name : group) {
        Animation& a = animations_.at(name);
        for (const auto& [bone, rest] : bone_rest) {
            // The lookup creates the bone's entry if the animation lacks it. Only empty timelines
            // are filled, so existing keys stay as they are, and a timeline nobody keys remains
            // empty.
            BoneTimelines& t = a.bones[bone];
            if (t.rotate.empty()) t.rotate = rest.rotate;
            if (t.translate.empty()) t.translate = rest.translate;
            if (t.scale.empty()) t.scale = rest.scale;
        }
        for (const auto& [slot, rest] : slot_rest) {
            SlotTimelines& t = a.slots[slot];
            if (t.rgba.empty()) t.rgba = rest.rgba;
            if (t.attachment.empty()) t.attachment = rest.attachment;
        }
    }
}

std::vector<std::string> Skeleton::animation_names() const {
    std::vector<std::string> names;
    for (const auto& entry : animations_) names.push_back(entry.first);
    return names;
}

namespace {

// The value of a timeline at `time`: linear between keys, held after the last.
std::pair<double, double> value_at(const std::vector<Key>& keys, double time, std::pair<double, double> none) {
    // The caller supplies the neutral value, since it is 0 for movement and 1 for scale.
    if (keys.empty()) return none;
    if (time <= keys.front().time) return {keys.front().x, keys.front().y};
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key &a = keys[i], &b = keys[i + 1];
        if (time <= b.time) {
            // A stepped key holds its value across the span, and a span without length would
            // divide by zero. Smooth spans are read as linear too: from 0 at time 0 to 10 at time
            // 2, time 0.5 gives 2.5.
            const double t = a.ease == Ease::stepped || b.time <= a.time ? 0.0 : (time - a.time) / (b.time - a.time);
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    return {keys.back().x, keys.back().y};
}

}  // namespace

Canvas Skeleton::render_setup(int width, int height, double origin_x, double origin_y) const {
    return render_pose(width, height, origin_x, origin_y, {});
}

// Poses are layered in the given order: a later animation replaces only the properties it keys,
// and the rest keep what earlier ones set.
Canvas Skeleton::render_pose(int width, int height, double origin_x, double origin_y,
                             const std::vector<std::pair<std::string, double>>& poses) const {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    struct Pose {
        double rotate = 0, x = 0, y = 0, sx = 1, sy = 1;
    };
    std::map<std::string, Pose> bone_pose;
    std::map<std::string, std::string> shown;
    std::map<std::string, double> alpha;
    // Each slot starts from its setup attachment, which attachment keys may then replace.
    for (const Slot& slot : slots_) shown[slot.name] = slot.setup;
    for (const auto& [name, time] : poses) {
        const Animation& a = animations_.at(name);
        for (const auto& [bone, t] : a.bones) {
            Pose& p = bone_pose[bone];
            if (!t.rotate.empty()) p.rotate = value_at(t.rotate, time, {0, 0}).first;
            if (!t.translate.empty()) std::tie(p.x, p.y) = value_at(t.translate, time, {0, 0});
            if (!t.scale.empty()) std::tie(p.sx, p.sy) = value_at(t.scale, time, {1, 1});
        }
        for (const auto& [slot, t] : a.slots) {
            // The last key at or before the time wins, so keys must be sorted by time. Before the
            // first key the earlier choice stands.
            for (const AttachmentKey& key : t.attachment)
                if (key.time <= time) shown[slot] = key.name.value_or("");
            // Only the alpha byte affects the drawing, and it changes in steps without blending
            // between keys.
            for (const ColourKey& key : t.rgba)
                if (key.time <= time) alpha[slot] = (key.rgba & 0xff) / 255.0;
        }
    }
    std::map<std::string, cairo_matrix_t> world;
    cairo_matrix_t base;
    // Maps a skeleton point (x, y) to pixel (origin_x + x, origin_y - y).
    cairo_matrix_init(&base, 1, 0, 0, -1, origin_x, origin_y);  // y up, as in Spine
    for (const Bone& bone : bones_) {
        const Pose p = bone_pose[bone.name];
        cairo_matrix_t local, combined;
        // Cairo applies the latest matrix call to a point first, so points are scaled, then
        // rotated, then moved to the bone's place. Another order would make the rotation or scale
        // affect the bone's own offset.
        cairo_matrix_init_translate(&local, bone.x + p.x, bone.y + p.y);
        cairo_matrix_rotate(&local, (bone.rotation + p.rotate) * M_PI / 180);
        cairo_matrix_scale(&local, p.sx * bone.scale, p.sy * bone.scale);
        // The first matrix is applied before the second, so local comes first and the parent after
        // it. The parent is already in world because add_bone refuses a bone whose parent is not
        // yet there.
        cairo_matrix_multiply(&combined, &local, bone.parent.empty() ? &base : &world.at(bone.parent));
        world[bone.name] = combined;
    }
    for (const Slot& slot : slots_)
        for (const Region& r : slot.regions) {
            // At most the slot's current attachment is drawn; an empty name in shown hides the
            // slot.
            if (r.name != shown[slot.name]) continue;
            cairo_save(cr);
            // This replaces the whole transform, so nothing from the previous region carries over.
            cairo_set_matrix(cr, &world.at(slot.bone));
            cairo_translate(cr, r.x, r.y);
            cairo_rotate(cr, r.rotation * M_PI / 180);
            // The y axis is flipped back here, because image rows run downwards while bone space
            // runs upwards; without it pictures would appear upside down.
            cairo_scale(cr, r.scale, -r.scale);
            // Shifts the image by half its size so that the region's position marks its centre.
            cairo_set_source_surface(cr, r.image.surface(), -r.image.width() / 2.0, -r.image.height() / 2.0);
            cairo_paint_with_alpha(cr, alpha.count(slot.name) ? alpha[slot.name] : 1.0);
            cairo_restore(cr);
        }
    return canvas;
}

// Returns paths paired with file contents. For out/hero.json these are out/hero.json,
// out/hero.atlas and out/hero.png, and the atlas text names its page hero.png without the folder.
OutFiles Skeleton::write(const std::string& json_path) const {
    if (!ends_with(json_path, ".json")) throw std::logic_error("skeleton path without .json: " + json_path);
    const std::string base = json_path.substr(0, json_path.size() - 5);
    // Without a slash the search returns npos, and adding 1 wraps it to 0, so the whole base name
    // is used.
    const std::string page_file = base.substr(base.find_last_of('/') + 1) + ".png";

    // The pointers refer to images held in slots_, which does not change during this call. The
    // same list goes to pack and render_page, so positions and pictures match.
    std::vector<std::pair<std::string, const Canvas*>> images;
    for (const Slot& slot : slots_)
        for (const Region& r : slot.regions) images.emplace_back(r.name, &r.image);
    const AtlasPage page = pack(images);
    return {
        {json_path, json_text("./")},
        {base + ".atlas", atlas_text(page, page_file)},
        {base + ".png", render_page(page, images).png()},
    };
}

}  // namespace assetgen::spine
