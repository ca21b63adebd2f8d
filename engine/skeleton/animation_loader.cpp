// The "animations" section: bone, slot, constraint, deform, sequence,
// draw-order and event timelines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/skeleton/curve.h"
#include "engine/skeleton/held_values.h"
#include "engine/skeleton/loader_parts.h"

namespace eng::skel {
namespace {

// How the keys of a curve timeline read: number fields (with their value when
// absent, or the value of an earlier field of the same key), or colour fields.
struct PropertyFormat {
    std::string_view name;
    Property property;
    int width;
    std::string_view keys[6];  // number fields; none for colour timelines
    float fallback[6];
    int same_as[6];  // an absent field takes this earlier field's value; -1: the fallback
    struct ColourField {
        std::string_view key;
        int channels;
    } colours[2];
};

// Spelled out in every row because an omitted array would be zero-filled, and 0 means "copy field
// 0" rather than "use the fallback".
#define NONE_SAME \
    { -1, -1, -1, -1, -1, -1 }

// The sections of an animation, found in one pass over it ("draworder" is
// how some exports spell "drawOrder").
constexpr std::string_view animation_section_names[] = {"ik",     "path",      "bones",     "slots",     "deform",
                                                        "events", "drawOrder", "draworder", "transform", "attachments"};
constexpr FieldNames animation_sections(animation_section_names);
using AnimationSections = Fields<std::size(animation_section_names)>;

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
    {"rgba", Property::rgba, 4, {}, {}, NONE_SAME, {{"color", 4}, {}}},
    {"rgb", Property::rgb, 3, {}, {}, NONE_SAME, {{"color", 3}, {}}},
    {"alpha", Property::alpha, 1, {"value"}, {1}, NONE_SAME, {}},
    {"rgba2", Property::rgba2, 7, {}, {}, NONE_SAME, {{"light", 4}, {"dark", 3}}},
    {"rgb2", Property::rgb2, 6, {}, {}, NONE_SAME, {{"light", 3}, {"dark", 3}}},
};

// Covers only the two interpolated numbers; the bend, compress and stretch switches of the same
// key are read in read_curve_timeline.
constexpr PropertyFormat ik_format{"ik", Property::ik, 2, {"mix", "softness"}, {1, 0}, NONE_SAME, {}};
// mixY follows mixX (field 1) and mixScaleY follows mixScaleX (field 3). A key holding only mixX
// 0.5 therefore reads as 1, 0.5, 0.5, 1, 1, 1.
constexpr PropertyFormat transform_format{
    "transform",        Property::transform,    6, {"mixRotate", "mixX", "mixY", "mixScaleX", "mixScaleY", "mixShearY"},
    {1, 1, 1, 1, 1, 1}, {-1, -1, 1, -1, 3, -1}, {}};
// In "mix", an absent mixY takes the key's mixX, as in the transform format, and not the fallback
// 1.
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

// The runs every kind of timeline has: a time per key and, for timelines that
// blend between keys, a curve per segment with `width` bezier curves each
// (bezier_floats numbers each: see curve.h).
struct Keys {
    std::span<float> times;
    std::span<CurveKind> curves;
    std::span<float> bezier;
};

// "curve" of a key (absent: linear): "stepped", or per value four numbers
// cx1, cy1, cx2, cy2 in absolute time and value, each value's at the start of
// its curve in `bezier` (a segment's curves, bezier_floats numbers each).
CurveKind read_curve(Json curve, std::span<float> bezier, const Where& what) {
    std::string_view name;
    if (curve.get_string().get(name) == simdjson::SUCCESS) {
        if (name != "stepped") fail(what.text() + " has an unknown curve");
        return CurveKind::stepped;
    }
    JsonArray numbers;
    if (curve.get_array().get(numbers) != simdjson::SUCCESS || numbers.size() * bezier_floats != bezier.size() * 4)
        fail(what.text() + " has a bad curve");
    const Where where = what / "curve";
    size_t i = 0;
    for (const Json value : numbers) {
        bezier[i / 4 * bezier_floats + i % 4] = number_value(value, where);
        ++i;
    }
    return CurveKind::bezier;
}

// Reads each key's fields in one pass: its time (in order), its curve (every
// key's but the last, whose curve leads nowhere) when curve_width is above 0,
// and `field(index, key, value)` for the others; then `finish(index)`. Null
// fields count as absent. The beziers are left as their control points, for
// sample_beziers once the values are read.
template <typename Field, typename Finish>
Keys read_keys(JsonArray list, int curve_width, Arena& arena, const Where& what, Field&& field, Finish&& finish) {
    const size_t count = list.size();
    Keys keys;
    keys.times = arena.take_for_overwrite<float>(count);
    if (curve_width > 0) {
        keys.curves = arena.take<CurveKind>(count - 1);
        // Only the segments that are bezier curves have their samples written, and read.
        keys.bezier = arena.take_for_overwrite<float>((count - 1) * static_cast<size_t>(curve_width) * bezier_floats);
    }
    const size_t bezier_width = static_cast<size_t>(curve_width) * bezier_floats;
    float previous = 0;
    size_t i = 0;
    for (const Json value : list) {
        float time = 0;
        for (const auto f : as_object(value, what)) {
            if (f.value.is_null()) continue;
            if (f.key == "time") {
                time = number_value(f.value, "time");
            } else if (f.key == "curve") {
                // Read where it is found (the segments start linear): the last key's leads nowhere.
                if (curve_width > 0 && i + 1 < count)
                    keys.curves[i] = read_curve(f.value, keys.bezier.subspan(i * bezier_width, bezier_width), what);
            } else {
                field(i, f.key, f.value);
            }
        }
        if (time < previous) fail(what.text() + " has keys out of time order");
        keys.times[i] = previous = time;
        finish(i);
        ++i;
    }
    return keys;
}

void read_curve_timeline(Json keys, const PropertyFormat& format, int target, const Where& what, Arena& arena,
                         Animation& out) {
    const auto list = key_list(keys, what);
    if (!list) return;
    const size_t width = static_cast<size_t>(format.width);
    // Every key's values are read or take their fallback.
    const std::span<float> values = arena.take_for_overwrite<float>(list->size() * width);
    const bool ik = format.property == Property::ik;
    const bool colours = !format.colours[0].key.empty();
    const std::span<std::uint8_t> flags = ik ? arena.take<std::uint8_t>(list->size()) : std::span<std::uint8_t>();
    unsigned present = 0;  // per number field of the key: read
    std::uint8_t key_flags = 1;
    const auto field = [&](size_t i, std::string_view name, Json value) {
        float* v = &values[i * width];
        if (colours) {
            for (int c = 0; c < 2 && !format.colours[c].key.empty(); ++c) {
                const auto& colour = format.colours[c];
                if (name == colour.key) {
                    const Color read = parse_color(text_value(value, name));
                    const float channels[4] = {read.r, read.g, read.b, read.a};
                    std::copy(channels, channels + colour.channels, v);
                    present |= 1u << c;
                    return;
                }
                v += colour.channels;
            }
            return;
        }
        for (size_t k = 0; k < width; ++k) {
            if (same_name(name, format.keys[k])) {
                v[k] = number_value(value, name);
                present |= 1u << k;
                return;
            }
        }
        if (!ik) return;
        const auto flag = [&](std::uint8_t bit) {
            key_flags = static_cast<std::uint8_t>(boolean_value(value, name) ? key_flags | bit : key_flags & ~bit);
        };
        if (name == "bendPositive") flag(1);
        if (name == "compress") flag(2);
        if (name == "stretch") flag(4);
    };
    const auto finish = [&](size_t i) {
        float* v = &values[i * width];
        if (colours) {
            for (int c = 0; c < 2 && !format.colours[c].key.empty(); ++c) {
                if (!(present & (1u << c)))
                    fail(what.text() + " has a key without " + std::string(format.colours[c].key));
            }
        } else {
            // In field order, so that a field that takes another's value finds it set.
            for (size_t k = 0; k < width; ++k) {
                if (present & (1u << k)) continue;
                const int same = format.same_as[k];
                v[k] = same >= 0 ? v[static_cast<size_t>(same)] : format.fallback[k];
            }
        }
        if (ik) flags[i] = key_flags;
        present = 0;
        key_flags = 1;
    };
    const Keys read = read_keys(*list, format.width, arena, what, field, finish);
    sample_beziers(read.times, read.curves, read.bezier, format.width, values.data());
    out.curves.push_back({format.property, target, format.width, read.times, values, read.curves, read.bezier, flags});
}

template <size_t N>
const PropertyFormat* find_format(const PropertyFormat (&formats)[N], std::string_view name) {
    for (const auto& format : formats) {
        if (same_name(name, format.name)) return &format;
    }
    return nullptr;
}

void read_bones(const AnimationSections& animation, SkeletonData& data, const Where& root, Animation& out) {
    const auto bones = object_section(animation, animation_sections["bones"]);
    if (!bones) return;
    for (const auto bone_field : *bones) {
        const Where where = root / bone_field.key;
        const int bone = bone_named(data, bone_field.key, root);
        // Timelines we do not play (the inherit timeline of 4.2) are skipped.
        for (const auto field : as_object(bone_field.value, where)) {
            if (const PropertyFormat* format = find_format(bone_formats, field.key))
                read_curve_timeline(field.value, *format, bone, where / field.key, data.arena, out);
        }
    }
}

void read_attachment_timeline(Json keys, int slot, SkeletonData& data, const Where& what, Animation& out) {
    const auto list = key_list(keys, what);
    if (!list) return;
    Arena& arena = data.arena;
    const std::span<std::string_view> names = arena.take<std::string_view>(list->size());
    const std::span<int> attachments = arena.take<int>(list->size());
    const Keys read = read_keys(
        *list, 0, arena, what,
        [&](size_t i, std::string_view key, Json value) {
            if (key == "name") names[i] = text_value(value, key);
        },
        [&](size_t i) {
            attachments[i] = names[i].empty() ? -1 : data.find_attachment(slot, names[i]);
            // The name as the attachment of that name keeps it, or a copy: the file's text goes.
            names[i] =
                attachments[i] >= 0 ? data.attachments[static_cast<size_t>(attachments[i])].name : arena.keep(names[i]);
        });
    out.attachments.push_back({slot, read.times, names, attachments});
}

void read_slots(const AnimationSections& animation, SkeletonData& data, const Where& root, Animation& out) {
    const auto slots = object_section(animation, animation_sections["slots"]);
    if (!slots) return;
    for (const auto slot_field : *slots) {
        const Where where = root / slot_field.key;
        const int slot = slot_named(data, slot_field.key, root);
        for (const auto field : as_object(slot_field.value, where)) {
            const Where what = where / field.key;
            if (field.key == "attachment") {
                read_attachment_timeline(field.value, slot, data, what, out);
            } else if (const PropertyFormat* format = find_format(slot_formats, field.key)) {
                read_curve_timeline(field.value, *format, slot, what, data.arena, out);
                if (format->property == Property::rgba2 || format->property == Property::rgb2) data.has_dark = true;
            }
        }
    }
}

int constraint_named(const NameMap& names, std::string_view name, const Where& what) {
    const int index = names.find(name);
    if (index < 0) fail(what.text() + " names a missing constraint " + std::string(name));
    return index;
}

void read_constraints(const AnimationSections& animation, SkeletonData& data, const Where& root, Animation& out) {
    if (const auto ik = object_section(animation, animation_sections["ik"])) {
        const Where where = root / "ik";
        for (const auto field : *ik) {
            const int c = constraint_named(data.ik_index, field.key, root);
            read_curve_timeline(field.value, ik_format, c, where / field.key, data.arena, out);
        }
    }
    if (const auto transform = object_section(animation, animation_sections["transform"])) {
        const Where where = root / "transform";
        for (const auto field : *transform) {
            const int c = constraint_named(data.transform_index, field.key, root);
            read_curve_timeline(field.value, transform_format, c, where / field.key, data.arena, out);
        }
    }
    if (const auto path = object_section(animation, animation_sections["path"])) {
        const Where paths = root / "path";
        for (const auto constraint_field : *path) {
            const Where where = paths / constraint_field.key;
            const int c = constraint_named(data.path_index, constraint_field.key, root);
            for (const auto field : as_object(constraint_field.value, where)) {
                if (const PropertyFormat* format = find_format(path_formats, field.key))
                    read_curve_timeline(field.value, *format, c, where / field.key, data.arena, out);
            }
        }
    }
}

void read_deform(Json keys, int slot, int attachment, SkeletonData& data, const Where& what, Animation& out) {
    const auto list = key_list(keys, what);
    if (!list) return;
    const size_t size = static_cast<size_t>(data.attachments[static_cast<size_t>(attachment)].vertices.deform_size());
    // Keys without vertices leave the mesh as it is: zero offsets.
    const std::span<float> values = data.arena.take<float>(list->size() * size);
    JsonArray vertices;
    bool has_vertices = false;
    int offset = 0;
    const Keys read = read_keys(
        *list, 1, data.arena, what,
        [&](size_t, std::string_view key, Json value) {
            if (key == "vertices") vertices = as_array(value, key), has_vertices = true;
            if (key == "offset") offset = integer_value(value, key);
        },
        [&](size_t i) {
            if (has_vertices) {
                if (offset < 0 || static_cast<size_t>(offset) + vertices.size() > size)
                    fail(what.text() + " has more values than its attachment");
                size_t at = i * size + static_cast<size_t>(offset);
                for (const Json value : vertices) values[at++] = number_value(value, what);
            }
            has_vertices = false;
            offset = 0;
        });
    sample_beziers(read.times, read.curves, read.bezier, 1, nullptr);
    out.deforms.push_back({slot, attachment, static_cast<int>(size), read.times, values, read.curves, read.bezier});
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

void read_sequence(Json keys, int slot, int attachment, const Where& what, Arena& arena, Animation& out) {
    const auto list = key_list(keys, what);
    if (!list) return;
    const std::span<SequenceKey> sequence = arena.take<SequenceKey>(list->size());
    const Keys read = read_keys(
        *list, 0, arena, what,
        [&](size_t i, std::string_view key, Json value) {
            SequenceKey& k = sequence[i];
            if (key == "mode") k.mode = parse_name(text_value(value, key), sequence_modes, "sequence mode");
            if (key == "index") k.index = integer_value(value, key);
            if (key == "delay") k.delay = number_value(value, key);
        },
        [](size_t) {});
    out.sequences.push_back({slot, attachment, read.times, sequence});
}

// Calls `read(slot, attachment, timelines, what)` for each attachment of each
// skin and slot below the section.
template <typename Read>
void for_each_skin_attachment(JsonObject section, const SkeletonData& data, const Where& what, Read&& read) {
    for (const auto skin_field : section) {
        const int skin = data.find_skin(skin_field.key);
        if (skin < 0) fail(what.text() + " names a missing skin " + std::string(skin_field.key));
        const Where in_skin = what / skin_field.key;
        for (const auto slot_field : as_object(skin_field.value, in_skin)) {
            const int slot = slot_named(data, slot_field.key, what);
            const Where in_slot = in_skin / slot_field.key;
            for (const auto field : as_object(slot_field.value, in_slot)) {
                const int attachment = data.find_attachment(skin, slot, field.key);
                if (attachment < 0) fail(what.text() + " names a missing attachment " + std::string(field.key));
                read(slot, attachment, field.value, in_slot / field.key);
            }
        }
    }
}

// Deform keys on regions and points are passed over silently. Any other kind counts as having
// vertices, so check this test when adding a kind.
bool has_vertices(const Attachment& a) { return a.kind != AttachmentKind::region && a.kind != AttachmentKind::point; }

// Deform and sequence keys: "attachments" (4.1 and later) or "deform" (4.0).
void read_attachment_keys(const AnimationSections& animation, SkeletonData& data, const Where& root, Animation& out) {
    if (const auto section = object_section(animation, animation_sections["attachments"])) {
        for_each_skin_attachment(*section, data, root, [&](int slot, int attachment, Json value, const Where& what) {
            for (const auto field : as_object(value, what)) {
                if (field.key == "deform" && has_vertices(data.attachments[static_cast<size_t>(attachment)]))
                    read_deform(field.value, slot, attachment, data, what / "deform", out);
                if (field.key == "sequence")
                    read_sequence(field.value, slot, attachment, what / "sequence", data.arena, out);
            }
        });
    }
    if (const auto section = object_section(animation, animation_sections["deform"])) {
        for_each_skin_attachment(*section, data, root, [&](int slot, int attachment, Json value, const Where& what) {
            if (has_vertices(data.attachments[static_cast<size_t>(attachment)]))
                read_deform(value, slot, attachment, data, what, out);
        });
    }
}

// A key lists the slots that moved and by how many places; the others keep their
// setup order in the places left free.
std::span<const int> draw_order_from_offsets(JsonArray offsets, SkeletonData& data, const Where& what) {
    const int count = static_cast<int>(data.slots.size());
    const std::span<int> order = data.arena.take<int>(static_cast<size_t>(count));
    std::fill(order.begin(), order.end(), -1);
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

void read_draw_order(const AnimationSections& animation, SkeletonData& data, const Where& root, Animation& out) {
    const size_t section = animation.has(animation_sections["drawOrder"]) ? animation_sections["drawOrder"]
                                                                          : animation_sections["draworder"];
    if (!animation.has(section)) return;
    const Json keys = animation.value(section);
    const Where what = root / "drawOrder";
    const auto list = key_list(keys, what);
    if (!list) return;
    // No offsets: the setup order.
    const std::span<std::span<const int>> orders = data.arena.take<std::span<const int>>(list->size());
    const Keys read = read_keys(
        *list, 0, data.arena, what,
        [&](size_t i, std::string_view key, Json value) {
            if (key == "offsets") orders[i] = draw_order_from_offsets(as_array(value, key), data, what);
        },
        [](size_t) {});
    out.draw_order = {read.times, orders};
}

void read_events(const AnimationSections& animation, const SkeletonData& data, const Where& root, Animation& out) {
    const auto keys = list_section(animation, animation_sections["events"]);
    if (!keys) return;
    const Where what = root / "events";
    float previous = 0;
    out.events.reserve(keys->size());
    for (const Json value : *keys) {
        const JsonObject key = as_object(value, what);
        EventKey event;
        event.time = number(key, "time", 0);
        if (event.time < previous) fail(what.text() + " has keys out of time order");
        previous = event.time;
        const std::string_view name = required_text(key, "name");
        event.event = data.event_index.find(name);
        if (event.event < 0) fail(what.text() + " names a missing event " + std::string(name));
        const EventData& defaults = data.events[static_cast<size_t>(event.event)];
        event.int_value = integer(key, "int", defaults.int_value);
        event.float_value = number(key, "float", defaults.float_value);
        event.string_value = text(key, "string", defaults.string_value);
        out.events.push_back(std::move(event));
    }
}

// The duration is the latest key time of any timeline, not a value from the file. An animation
// without keys, or with all of them at 0, lasts 0 seconds.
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

void load_animations(const Sections& root, SkeletonData& data) {
    const auto animations = object_section(root, sections["animations"]);
    if (!animations) return;
    data.animations.reserve(animations->size());
    data.animation_index.reserve(animations->size());
    const Where in_animations("animation");
    for (const auto field : *animations) {
        const Where where = in_animations / field.key;
        const AnimationSections entry(as_object(field.value, where), animation_sections);
        Animation animation;
        animation.name = field.key;
        read_bones(entry, data, where, animation);
        read_slots(entry, data, where, animation);
        read_constraints(entry, data, where, animation);
        read_attachment_keys(entry, data, where, animation);
        read_draw_order(entry, data, where, animation);
        read_events(entry, data, where, animation);
        animation.duration = last_key_time(animation);
        hold_constant_timelines(animation, data);
        add_name(data.animation_index, animation.name, static_cast<int>(data.animations.size()), "animation");
        data.animations.push_back(std::move(animation));
    }
}

}  // namespace eng::skel
