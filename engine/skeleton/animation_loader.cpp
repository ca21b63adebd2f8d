// The "animations" section: bone, slot, constraint, deform, sequence,
// draw-order and event timelines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/skeleton/curve.h"
#include "engine/skeleton/loader_parts.h"

namespace eng::skel {
namespace {

// How the keys of a curve timeline read: number fields (with their value when
// absent, or the value of an earlier field of the same key), or colour fields.
struct PropertyFormat {
    const char* name;
    Property property;
    int width;
    const char* keys[6];  // number fields; nullptr for colour timelines
    float fallback[6];
    int same_as[6];  // an absent field takes this earlier field's value; -1: the fallback
    struct ColourField {
        const char* key;
        int channels;
    } colours[2];
};

#define NONE_SAME \
    { -1, -1, -1, -1, -1, -1 }

// Bone timeline names and how their keys read.
constexpr PropertyFormat bone_formats[] = {
    {"rotate", Property::rotate, 1, {"value"}, {0}, NONE_SAME, {}},
    {"translate", Property::translate, 2, {"x", "y"}, {0, 0}, NONE_SAME, {}},
    {"translatex", Property::translate_x, 1, {"value"}, {0}, NONE_SAME, {}},
    {"translatey", Property::translate_y, 1, {"value"}, {0}, NONE_SAME, {}},
    {"scale", Property::scale, 2, {"x", "y"}, {1, 1}, NONE_SAME, {}},
    {"scalex", Property::scale_x, 1, {"value"}, {1}, NONE_SAME, {}},
    {"scaley", Property::scale_y, 1, {"value"}, {1}, NONE_SAME, {}},
    {"shear", Property::shear, 2, {"x", "y"}, {0, 0}, NONE_SAME, {}},
    {"shearx", Property::shear_x, 1, {"value"}, {0}, NONE_SAME, {}},
    {"sheary", Property::shear_y, 1, {"value"}, {0}, NONE_SAME, {}},
};

constexpr PropertyFormat slot_formats[] = {
    {"rgba", Property::rgba, 4, {}, {}, NONE_SAME, {{"color", 4}, {nullptr, 0}}},
    {"rgb", Property::rgb, 3, {}, {}, NONE_SAME, {{"color", 3}, {nullptr, 0}}},
    {"alpha", Property::alpha, 1, {"value"}, {1}, NONE_SAME, {}},
    {"rgba2", Property::rgba2, 7, {}, {}, NONE_SAME, {{"light", 4}, {"dark", 3}}},
    {"rgb2", Property::rgb2, 6, {}, {}, NONE_SAME, {{"light", 3}, {"dark", 3}}},
};

constexpr PropertyFormat ik_format{"ik", Property::ik, 2, {"mix", "softness"}, {1, 0}, NONE_SAME, {}};
constexpr PropertyFormat transform_format{
    "transform",        Property::transform,    6, {"mixRotate", "mixX", "mixY", "mixScaleX", "mixScaleY", "mixShearY"},
    {1, 1, 1, 1, 1, 1}, {-1, -1, 1, -1, 3, -1}, {}};
constexpr PropertyFormat path_formats[] = {
    {"position", Property::path_position, 1, {"value"}, {0}, NONE_SAME, {}},
    {"spacing", Property::path_spacing, 1, {"value"}, {0}, NONE_SAME, {}},
    {"mix", Property::path_mix, 3, {"mixRotate", "mixX", "mixY"}, {1, 1, 1}, {-1, -1, 1, -1, -1, -1}, {}},
};

#undef NONE_SAME

// A timeline's keys; none for an empty list, which exports may hold and which
// changes nothing, so that the timeline is left out.
std::optional<JsonArray> key_list(Json keys, const Where& what) {
    const JsonArray list = as_array(keys, what);
    if (list.size() == 0) return std::nullopt;
    return list;
}

float key_time(JsonObject key, float previous, const Where& what) {
    const float time = number(key, "time", 0);
    if (time < previous) fail(what.text() + " has keys out of time order");
    return time;
}

void read_key_values(JsonObject key, const PropertyFormat& format, std::vector<float>& values) {
    if (format.colours[0].key) {
        for (const auto& field : format.colours) {
            if (!field.key) break;
            const Color c = parse_color(required_text(key, field.key));
            const float channels[4] = {c.r, c.g, c.b, c.a};
            values.insert(values.end(), channels, channels + field.channels);
        }
        return;
    }
    const size_t first = values.size();
    for (int i = 0; i < format.width; ++i) {
        const int same = format.same_as[i];
        const float fallback = same >= 0 ? values[first + static_cast<size_t>(same)] : format.fallback[i];
        values.push_back(number(key, format.keys[i], fallback));
    }
}

// "curve" of a key: absent (linear), "stepped", or per value four numbers
// cx1, cy1, cx2, cy2 in absolute time and value.
void read_curve(JsonObject key, int width, std::vector<CurveKind>& curves, std::vector<float>& bezier,
                const Where& what) {
    Json curve;
    if (key.at_key("curve").get(curve) != simdjson::SUCCESS || curve.is_null()) {
        curves.push_back(CurveKind::linear);
        bezier.insert(bezier.end(), static_cast<size_t>(width) * 4, 0.0f);
        return;
    }
    std::string_view name;
    if (curve.get_string().get(name) == simdjson::SUCCESS) {
        if (name != "stepped") fail(what.text() + " has an unknown curve");
        curves.push_back(CurveKind::stepped);
        bezier.insert(bezier.end(), static_cast<size_t>(width) * 4, 0.0f);
        return;
    }
    JsonArray numbers;
    if (curve.get_array().get(numbers) != simdjson::SUCCESS || numbers.size() != static_cast<size_t>(width) * 4)
        fail(what.text() + " has a bad curve");
    for (const Json value : numbers) bezier.push_back(number_value(value, what / "curve"));
    curves.push_back(CurveKind::bezier);
}

// Reads each key's time, calling `read` on it; the curves of every key but the
// last (whose curve leads nowhere) go into curves and bezier.
template <typename Read>
void read_keys(JsonArray list, int curve_width, std::vector<float>& times, std::vector<CurveKind>* curves,
               std::vector<float>* bezier, const Where& what, Read&& read) {
    const size_t count = list.size();
    times.reserve(count);
    if (curves) {
        curves->reserve(count);
        bezier->reserve(count * static_cast<size_t>(curve_width) * 4);
    }
    float previous = 0;
    size_t i = 0;
    for (const Json value : list) {
        const JsonObject key = as_object(value, what);
        previous = key_time(key, previous, what);
        times.push_back(previous);
        read(key);
        if (curves && ++i < count) read_curve(key, curve_width, *curves, *bezier, what);
    }
}

void read_curve_timeline(Json keys, const PropertyFormat& format, int target, const Where& what, Animation& out) {
    const auto list = key_list(keys, what);
    if (!list) return;
    CurveTimeline timeline;
    timeline.property = format.property;
    timeline.target = target;
    timeline.width = format.width;
    const bool ik = format.property == Property::ik;
    timeline.values.reserve(list->size() * static_cast<size_t>(format.width));
    read_keys(*list, format.width, timeline.times, &timeline.curves, &timeline.bezier, what, [&](JsonObject key) {
        read_key_values(key, format, timeline.values);
        if (ik) {
            timeline.flags.push_back(static_cast<std::uint8_t>((boolean(key, "bendPositive", true) ? 1 : 0) |
                                                               (boolean(key, "compress", false) ? 2 : 0) |
                                                               (boolean(key, "stretch", false) ? 4 : 0)));
        }
    });
    timeline.bezier =
        sample_beziers(timeline.times, timeline.curves, timeline.bezier, timeline.width, timeline.values.data());
    out.curves.push_back(std::move(timeline));
}

template <size_t N>
const PropertyFormat* find_format(const PropertyFormat (&formats)[N], std::string_view name) {
    for (const auto& format : formats) {
        if (name == format.name) return &format;
    }
    return nullptr;
}

void read_bones(JsonObject animation, const SkeletonData& data, const Where& root, Animation& out) {
    const auto bones = object_field(animation, "bones");
    if (!bones) return;
    for (const auto bone_field : *bones) {
        const Where where = root / bone_field.key;
        const int bone = bone_named(data, bone_field.key, root);
        // Timelines we do not play (the inherit timeline of 4.2) are skipped.
        for (const auto field : as_object(bone_field.value, where)) {
            if (const PropertyFormat* format = find_format(bone_formats, field.key))
                read_curve_timeline(field.value, *format, bone, where / field.key, out);
        }
    }
}

void read_attachment_timeline(Json keys, int slot, const SkeletonData& data, const Where& what, Animation& out) {
    const auto list = key_list(keys, what);
    if (!list) return;
    AttachmentTimeline timeline;
    timeline.slot = slot;
    read_keys(*list, 0, timeline.times, nullptr, nullptr, what, [&](JsonObject key) {
        const std::string_view name = text(key, "name", "");
        timeline.names.emplace_back(name);
        timeline.attachments.push_back(name.empty() ? -1 : data.find_attachment(slot, name));
    });
    out.attachments.push_back(std::move(timeline));
}

void read_slots(JsonObject animation, SkeletonData& data, const Where& root, Animation& out) {
    const auto slots = object_field(animation, "slots");
    if (!slots) return;
    for (const auto slot_field : *slots) {
        const Where where = root / slot_field.key;
        const int slot = slot_named(data, slot_field.key, root);
        for (const auto field : as_object(slot_field.value, where)) {
            const Where what = where / field.key;
            if (field.key == "attachment") {
                read_attachment_timeline(field.value, slot, data, what, out);
            } else if (const PropertyFormat* format = find_format(slot_formats, field.key)) {
                read_curve_timeline(field.value, *format, slot, what, out);
                if (format->property == Property::rgba2 || format->property == Property::rgb2) data.has_dark = true;
            }
        }
    }
}

int constraint_named(const NameMap& names, std::string_view name, const Where& what) {
    const auto it = names.find(name);
    if (it == names.end()) fail(what.text() + " names a missing constraint " + std::string(name));
    return it->second;
}

void read_constraints(JsonObject animation, const SkeletonData& data, const Where& root, Animation& out) {
    if (const auto ik = object_field(animation, "ik")) {
        for (const auto field : *ik) {
            const int c = constraint_named(data.ik_index, field.key, root);
            read_curve_timeline(field.value, ik_format, c, root / "ik" / field.key, out);
        }
    }
    if (const auto transform = object_field(animation, "transform")) {
        for (const auto field : *transform) {
            const int c = constraint_named(data.transform_index, field.key, root);
            read_curve_timeline(field.value, transform_format, c, root / "transform" / field.key, out);
        }
    }
    if (const auto path = object_field(animation, "path")) {
        for (const auto constraint_field : *path) {
            const Where where = root / "path" / constraint_field.key;
            const int c = constraint_named(data.path_index, constraint_field.key, root);
            for (const auto field : as_object(constraint_field.value, where)) {
                if (const PropertyFormat* format = find_format(path_formats, field.key))
                    read_curve_timeline(field.value, *format, c, where / field.key, out);
            }
        }
    }
}

void read_deform(Json keys, int slot, int attachment, SkeletonData& data, const Where& what, Animation& out) {
    const auto list = key_list(keys, what);
    if (!list) return;
    const Attachment& a = data.attachments[static_cast<size_t>(attachment)];
    DeformTimeline timeline;
    timeline.slot = slot;
    timeline.attachment = attachment;
    timeline.size = a.vertices.deform_size();
    timeline.values.reserve(list->size() * static_cast<size_t>(timeline.size));
    read_keys(*list, 1, timeline.times, &timeline.curves, &timeline.bezier, what, [&](JsonObject key) {
        const size_t first = timeline.values.size();
        timeline.values.resize(first + static_cast<size_t>(timeline.size), 0.0f);
        const auto vertices = array_field(key, "vertices");
        if (!vertices) return;
        const int offset = integer(key, "offset", 0);
        if (offset < 0 || static_cast<size_t>(offset) + vertices->size() > static_cast<size_t>(timeline.size))
            fail(what.text() + " has more values than its attachment");
        size_t i = first + static_cast<size_t>(offset);
        for (const Json value : *vertices) timeline.values[i++] = number_value(value, what);
    });
    timeline.bezier = sample_beziers(timeline.times, timeline.curves, timeline.bezier, 1, nullptr);
    out.deforms.push_back(std::move(timeline));
    data.has_deform_keys = true;
}

constexpr std::pair<std::string_view, SequenceMode> sequence_modes[] = {
    {"hold", SequenceMode::hold},
    {"once", SequenceMode::once},
    {"loop", SequenceMode::loop},
    {"pingpong", SequenceMode::pingpong},
    {"onceReverse", SequenceMode::once_reverse},
    {"loopReverse", SequenceMode::loop_reverse},
    {"pingpongReverse", SequenceMode::pingpong_reverse},
};

void read_sequence(Json keys, int slot, int attachment, const Where& what, Animation& out) {
    const auto list = key_list(keys, what);
    if (!list) return;
    SequenceTimeline timeline;
    timeline.slot = slot;
    timeline.attachment = attachment;
    read_keys(*list, 0, timeline.times, nullptr, nullptr, what, [&](JsonObject key) {
        timeline.keys.push_back({parse_name(text(key, "mode", "hold"), sequence_modes, "sequence mode"),
                                 integer(key, "index", 0), number(key, "delay", 0)});
    });
    out.sequences.push_back(std::move(timeline));
}

// Calls `read(slot, attachment, timelines, what)` for each attachment of each
// skin and slot below the section.
template <typename Read>
void for_each_skin_attachment(JsonObject section, const SkeletonData& data, const Where& what, Read&& read) {
    for (const auto skin_field : section) {
        const int skin = data.find_skin(skin_field.key);
        if (skin < 0) fail(what.text() + " names a missing skin " + std::string(skin_field.key));
        for (const auto slot_field : as_object(skin_field.value, what / skin_field.key)) {
            const int slot = slot_named(data, slot_field.key, what);
            for (const auto field : as_object(slot_field.value, what / skin_field.key / slot_field.key)) {
                const int attachment = data.find_attachment(skin, slot, field.key);
                if (attachment < 0) fail(what.text() + " names a missing attachment " + std::string(field.key));
                read(slot, attachment, field.value, what / skin_field.key / slot_field.key / field.key);
            }
        }
    }
}

bool has_vertices(const Attachment& a) { return a.kind != AttachmentKind::region && a.kind != AttachmentKind::point; }

// Deform and sequence keys: "attachments" (4.1 and later) or "deform" (4.0).
void read_attachment_keys(JsonObject animation, SkeletonData& data, const Where& root, Animation& out) {
    if (const auto section = object_field(animation, "attachments")) {
        for_each_skin_attachment(*section, data, root, [&](int slot, int attachment, Json value, const Where& what) {
            for (const auto field : as_object(value, what)) {
                if (field.key == "deform" && has_vertices(data.attachments[static_cast<size_t>(attachment)]))
                    read_deform(field.value, slot, attachment, data, what / "deform", out);
                if (field.key == "sequence") read_sequence(field.value, slot, attachment, what / "sequence", out);
            }
        });
    }
    if (const auto section = object_field(animation, "deform")) {
        for_each_skin_attachment(*section, data, root, [&](int slot, int attachment, Json value, const Where& what) {
            if (has_vertices(data.attachments[static_cast<size_t>(attachment)]))
                read_deform(value, slot, attachment, data, what, out);
        });
    }
}

// A key lists the slots that moved and by how many places; the others keep their
// setup order in the places left free.
std::vector<int> draw_order_from_offsets(JsonArray offsets, const SkeletonData& data, const Where& what) {
    const int count = static_cast<int>(data.slots.size());
    std::vector<int> order(static_cast<size_t>(count), -1);
    std::vector<int> unchanged;
    int next = 0;
    for (const Json value : offsets) {
        const JsonObject entry = as_object(value, what);
        const int slot = slot_named(data, required_text(entry, "slot"), what);
        if (slot < next) fail(what.text() + " lists slots out of order");
        while (next < slot) unchanged.push_back(next++);
        // In 64 bits: the offset may be as large as an int.
        const std::int64_t place = std::int64_t{slot} + integer(entry, "offset", 0);
        if (place < 0 || place >= count || order[static_cast<size_t>(place)] != -1)
            fail(what.text() + " has a bad offset");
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

void read_draw_order(JsonObject animation, const SkeletonData& data, const Where& root, Animation& out) {
    Json keys;
    if (animation.at_key("drawOrder").get(keys) != simdjson::SUCCESS &&
        animation.at_key("draworder").get(keys) != simdjson::SUCCESS)
        return;
    if (keys.is_null()) return;
    const Where what = root / "drawOrder";
    const auto list = key_list(keys, what);
    if (!list) return;
    read_keys(*list, 0, out.draw_order.times, nullptr, nullptr, what, [&](JsonObject key) {
        const auto offsets = array_field(key, "offsets");
        out.draw_order.orders.push_back(offsets ? draw_order_from_offsets(*offsets, data, what) : std::vector<int>{});
    });
}

void read_events(JsonObject animation, const SkeletonData& data, const Where& root, Animation& out) {
    const auto keys = array_field(animation, "events");
    if (!keys) return;
    const Where what = root / "events";
    float previous = 0;
    out.events.reserve(keys->size());
    for (const Json value : *keys) {
        const JsonObject key = as_object(value, what);
        EventKey event;
        event.time = previous = key_time(key, previous, what);
        const std::string_view name = required_text(key, "name");
        const auto found = data.event_index.find(name);
        if (found == data.event_index.end()) fail(what.text() + " names a missing event " + std::string(name));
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
    for (const auto& t : a.deforms) end = std::max(end, t.times.back());
    for (const auto& t : a.sequences) end = std::max(end, t.times.back());
    if (!a.draw_order.times.empty()) end = std::max(end, a.draw_order.times.back());
    if (!a.events.empty()) end = std::max(end, a.events.back().time);
    return end;
}

}  // namespace

void load_animations(JsonObject root, SkeletonData& data) {
    const auto animations = object_field(root, "animations");
    if (!animations) return;
    data.animations.reserve(animations->size());
    for (const auto field : *animations) {
        const JsonObject entry = as_object(field.value, Where("animation") / field.key);
        Animation animation;
        animation.name = field.key;
        const std::string label = "animation " + animation.name;
        const Where root(label);
        read_bones(entry, data, root, animation);
        read_slots(entry, data, root, animation);
        read_constraints(entry, data, root, animation);
        read_attachment_keys(entry, data, root, animation);
        read_draw_order(entry, data, root, animation);
        read_events(entry, data, root, animation);
        animation.duration = last_key_time(animation);
        add_name(data.animation_index, animation.name, static_cast<int>(data.animations.size()), "animation");
        data.animations.push_back(std::move(animation));
    }
}

}  // namespace eng::skel
