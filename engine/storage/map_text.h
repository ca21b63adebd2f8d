#pragma once
// The plain text form of a key-value map inside a secure map file: a JSON
// object whose values carry a type tag, so that a date-time or a boolean
// reads back as what it was:
//   {"lang": ["s", "en"], "music": ["n", 1], "rate": ["b", false],
//    "last_showFlex": ["d", 992342955]}
// Numbers that JSON cannot hold are written as ["n", "nan"], ["n", "inf"]
// and ["n", "-inf"]; date-times as whole seconds since 1970-01-01.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace eng::storage {

// nullopt when a key or text is not valid UTF-8, which JSON cannot carry.
std::optional<std::string> map_to_text(const ValueMap& map);

// nullopt unless the whole text is such an object with only known tags.
std::optional<ValueMap> map_from_text(std::string_view text);

}  // namespace eng::storage
