#pragma once
// The bytes of a secure map file: the map's text form, sealed with the
// installation key under the file's name.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/storage/sealed.h"

namespace eng::storage {

// nullopt when the map cannot be written as text (see map_to_text).
std::optional<std::string> seal_map(const Key& key, std::string_view name, const ValueMap& map);

// nullopt unless the bytes open with this key and name and hold a map.
std::optional<ValueMap> open_map(const Key& key, std::string_view name, std::string_view bytes);

}  // namespace eng::storage
