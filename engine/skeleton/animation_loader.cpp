#include "engine/skeleton/animation_loader.h"

#include <algorithm>
#include <cmath>

namespace eng::skel {
namespace {

struct PropertyFormat {
    const char* name;
    Property property;
    int width;
    const char* keys[2];  // value fields of a key; nullptr for colour properties
    float fallback;       // value of an absent field
};

// Bone timeline names and how their keys read.
constexpr PropertyFormat bone_formats[] = {
    {"rotate", Property::rotate, 1, {"value", nullptr}, 0},
    {"translate", Property::translate, 2, {"x", "y"}, 0},
    {"translatex", Property::translate_x, 1, {"value", nullptr}, 0},
    {"translatey", Property::translate_y, 1, {"value", nullptr}, 0},
    {"scale", Property::scale, 2, {"x", "y"}, 1},
    {"scalex", Property::scale_x, 1, {"value", nullptr}, 1},
    {"scaley", Property::scale_y, 1, {"value", nullptr}, 1},
    {"shear", Property::shear, 2, {"x", "y"}, 0},
    {"shearx", Property::shear_x, 1, {"value", nullptr}, 0},
    {"sheary", Property::shear_y, 1, {"value", nullptr}, 0},
};

constexpr PropertyFormat slot_formats[] = {
    {"rgba", Property::rgba, 4, {nullptr, nullptr}, 1},
    {"rgb", Property::rgb, 3, {nullptr, nullptr}, 1},
    {"alpha", Property::alpha, 1, {"value", nullptr}, 1},
};

const Json& key_list(const Json& keys, const std::string& what) {
    if (!keys.is_array() || keys.empty()) fail(what + " has no keys");
    return keys;
}

float key_time(const Json& key, float previous, const std::string& what) {
    const float time = number(key, "time", 0);
    if (time < previous) fail(what + " has keys out of time order");
    return time;
}

void read_key_values(const Json& key, const PropertyFormat& format, std::vector<float>& values) {
    if (!format.keys[0]) {
        const Color c = parse_color(required_text(key, "color"));
        const float channels[4] = {c.r, c.g, c.b, c.a};
        values.insert(values.end(), channels, channels + format.width);
        return;
    }
    for (int i = 0; i < format.width; ++i) values.push_back(number(key, format.keys[i], format.fallback));
}

// "curve" of a key: absent (linear), "stepped", or per value four numbers
// cx1, cy1, cx2, cy2 in absolute time and value.
void read_curve(const Json& key, int width, CurveTimeline& timeline, const std::string& what) {
    const auto it = key.find("curve");
    if (it == key.end() || it->is_null()) {
        timeline.curves.push_back(CurveKind::linear);
        timeline.bezier.insert(timeline.bezier.end(), static_cast<size_t>(width) * 4, 0.0f);
        return;
    }
    if (it->is_string()) {
        if (it->get<std::string>() != "stepped") fail(what + " has an unknown curve");
        timeline.curves.push_back(CurveKind::stepped);
        timeline.bezier.insert(timeline.bezier.end(), static_cast<size_t>(width) * 4, 0.0f);
        return;
    }
    if (!it->is_array() || it->size() != static_cast<size_t>(width) * 4) fail(what + " has a bad curve");
    for (const Json& value : *it) {
        if (!value.is_number() || !std::isfinite(value.get<float>())) fail(what + " has a bad curve");
        timeline.bezier.push_back(value.get<float>());
    }
    timeline.curves.push_back(CurveKind::bezier);
}

CurveTimeline read_curve_timeline(const Json& keys, const PropertyFormat& format, int target, const std::string& what) {
    CurveTimeline timeline;
    timeline.property = format.property;
    timeline.target = target;
    timeline.width = format.width;
    float previous = 0;
    for (const Json& key : key_list(keys, what)) {
        previous = key_time(key, previous, what);
        timeline.times.push_back(previous);
        read_key_values(key, format, timeline.values);
    }
    // The last key's curve leads nowhere.
    for (size_t i = 0; i + 1 < keys.size(); ++i) read_curve(keys[i], format.width, timeline, what);
    return timeline;
}

template <size_t N>
const PropertyFormat* find_format(const PropertyFormat (&formats)[N], const std::string& name) {
    for (const auto& format : formats) {
        if (name == format.name) return &format;
    }
    return nullptr;
}

void read_bones(const Json& animation, const SkeletonData& data, Animation& out) {
    const Json* bones = object_field(animation, "bones");
    if (!bones) return;
    for (const auto& [bone_name, timelines] : bones->items()) {
        const int bone = data.find_bone(bone_name);
        if (bone < 0) fail("animation " + out.name + " names a missing bone " + bone_name);
        if (!timelines.is_object()) fail("timelines of bone " + bone_name + " are not an object");
        // Timelines we do not play (the inherit timeline of 4.2) are skipped.
        for (const auto& [name, keys] : timelines.items()) {
            if (const PropertyFormat* format = find_format(bone_formats, name))
                out.curves.push_back(read_curve_timeline(keys, *format, bone, out.name + "/" + bone_name + "/" + name));
        }
    }
}

void read_attachment_timeline(const Json& keys, int slot, const std::string& what, Animation& out) {
    AttachmentTimeline timeline;
    timeline.slot = slot;
    float previous = 0;
    for (const Json& key : key_list(keys, what)) {
        previous = key_time(key, previous, what);
        timeline.times.push_back(previous);
        timeline.names.push_back(text(key, "name", ""));
    }
    out.attachments.push_back(std::move(timeline));
}

void read_slots(const Json& animation, const SkeletonData& data, Animation& out) {
    const Json* slots = object_field(animation, "slots");
    if (!slots) return;
    for (const auto& [slot_name, timelines] : slots->items()) {
        const int slot = data.find_slot(slot_name);
        if (slot < 0) fail("animation " + out.name + " names a missing slot " + slot_name);
        if (!timelines.is_object()) fail("timelines of slot " + slot_name + " are not an object");
        for (const auto& [name, keys] : timelines.items()) {
            const std::string what = out.name + "/" + slot_name + "/" + name;
            if (name == "attachment") {
                read_attachment_timeline(keys, slot, what, out);
            } else if (const PropertyFormat* format = find_format(slot_formats, name)) {
                out.curves.push_back(read_curve_timeline(keys, *format, slot, what));
            }  // dark tints (rgba2, rgb2) and sequences are not drawn
        }
    }
}

// A key lists the slots that moved and by how many places; the others keep their
// setup order in the places left free.
std::vector<int> draw_order_from_offsets(const Json& offsets, const SkeletonData& data, const std::string& what) {
    const int count = static_cast<int>(data.slots.size());
    std::vector<int> order(static_cast<size_t>(count), -1);
    std::vector<int> unchanged;
    int next = 0;
    for (const Json& entry : offsets) {
        const std::string slot_name = required_text(entry, "slot");
        const int slot = data.find_slot(slot_name);
        if (slot < 0) fail(what + " names a missing slot " + slot_name);
        if (slot < next) fail(what + " lists slots out of order");
        while (next < slot) unchanged.push_back(next++);
        const int place = slot + integer(entry, "offset", 0);
        if (place < 0 || place >= count || order[static_cast<size_t>(place)] != -1) fail(what + " has a bad offset");
        order[static_cast<size_t>(place)] = next++;
    }
    while (next < count) unchanged.push_back(next++);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (*it == -1) {
            *it = unchanged.back();
            unchanged.pop_back();
        }
    }
    return order;
}

void read_draw_order(const Json& animation, const SkeletonData& data, Animation& out) {
    const Json* keys = array_field(animation, "drawOrder");
    if (!keys) return;
    const std::string what = out.name + "/drawOrder";
    float previous = 0;
    for (const Json& key : *keys) {
        previous = key_time(key, previous, what);
        out.draw_order.times.push_back(previous);
        const Json* offsets = array_field(key, "offsets");
        out.draw_order.orders.push_back(offsets ? draw_order_from_offsets(*offsets, data, what) : std::vector<int>{});
    }
}

void read_events(const Json& animation, const SkeletonData& data, Animation& out) {
    const Json* keys = array_field(animation, "events");
    if (!keys) return;
    const std::string what = out.name + "/events";
    float previous = 0;
    for (const Json& key : *keys) {
        EventKey event;
        event.time = previous = key_time(key, previous, what);
        const std::string name = required_text(key, "name");
        const auto found = data.event_index.find(name);
        if (found == data.event_index.end()) fail(what + " names a missing event " + name);
        event.event = found->second;
        const EventData& defaults = data.events[static_cast<size_t>(event.event)];
        event.int_value = integer(key, "int", defaults.int_value);
        event.float_value = number(key, "float", defaults.float_value);
        event.string_value = text(key, "string", defaults.string_value);
        out.events.push_back(std::move(event));
    }
}

float last_key_time(const Animation& a) {
    float end = 0;
    for (const auto& t : a.curves) end = std::max(end, t.times.back());
    for (const auto& t : a.attachments) end = std::max(end, t.times.back());
    if (!a.draw_order.times.empty()) end = std::max(end, a.draw_order.times.back());
    if (!a.events.empty()) end = std::max(end, a.events.back().time);
    return end;
}

}  // namespace

void load_animations(const Json& root, SkeletonData& data) {
    const Json* animations = object_field(root, "animations");
    if (!animations) return;
    for (const auto& [name, entry] : animations->items()) {
        if (!entry.is_object()) fail("animation " + name + " is not an object");
        Animation animation;
        animation.name = name;
        read_bones(entry, data, animation);
        read_slots(entry, data, animation);
        read_draw_order(entry, data, animation);
        read_events(entry, data, animation);
        animation.duration = last_key_time(animation);
        data.animation_index.emplace(name, static_cast<int>(data.animations.size()));
        data.animations.push_back(std::move(animation));
    }
}

}  // namespace eng::skel
