#pragma once
// The pieces of the skeleton loader, called in this order by load_skeleton:
// bones and slots, constraints, skins with their attachments, events, animations.
#include "engine/skeleton/json_fields.h"

namespace eng::skel {

void load_constraints(JsonObject root, SkeletonData& data);
void load_skins(JsonObject root, const Atlas& atlas, SkeletonData& data);
void load_animations(JsonObject root, SkeletonData& data);

// Adds the name to the map; throws naming `what` when it is already there.
void add_name(NameMap& map, std::string_view name, int index, const char* what);
// Indices of the named bones (or slots), throwing for an unknown one.
int bone_named(const SkeletonData& data, std::string_view name, const Where& what);
int slot_named(const SkeletonData& data, std::string_view name, const Where& what);

}  // namespace eng::skel
