#pragma once
// The pieces of the skeleton loader, called in this order by load_skeleton:
// bones and slots, constraints, skins with their attachments, events, animations.
#include <iterator>
#include <optional>

#include "engine/skeleton/json_fields.h"

namespace eng::skel {

// The sections of a skeleton file, found in one pass over its top level.
constexpr std::string_view section_names[] = {"ik",     "path",     "bones",     "skins",     "slots",
                                              "events", "skeleton", "transform", "animations"};
constexpr FieldNames sections(section_names);
using Sections = Fields<std::size(section_names)>;

// The section (of the file, or of an animation) as a list or an object;
// nothing when absent, and throws when it is of another kind.
template <size_t N>
std::optional<JsonArray> list_section(const Fields<N>& parent, size_t section) {
    if (!parent.has(section)) return std::nullopt;
    return as_array(parent.value(section), parent.name(section));
}
template <size_t N>
std::optional<JsonObject> object_section(const Fields<N>& parent, size_t section) {
    if (!parent.has(section)) return std::nullopt;
    return as_object(parent.value(section), parent.name(section));
}

void load_constraints(const Sections& root, SkeletonData& data);
void load_skins(const Sections& root, const Atlas& atlas, SkeletonData& data);
void load_animations(const Sections& root, SkeletonData& data);

// Adds the name to the map; throws naming `what` when it is already there.
void add_name(NameMap& map, std::string_view name, int index, const char* what);
// Indices of the named bones (or slots), throwing for an unknown one.
int bone_named(const SkeletonData& data, std::string_view name, const Where& what);
int slot_named(const SkeletonData& data, std::string_view name, const Where& what);

}  // namespace eng::skel
