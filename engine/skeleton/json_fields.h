#pragma once
// Typed reading of JSON fields for the skeleton loader: a field of the wrong type
// throws LoadError with a message naming it, which the loader turns into its error.
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Json = nlohmann::json;

[[noreturn]] void fail(const std::string& message);

// The member, or nullptr when absent; throws if present but not of the wanted kind.
const Json* object_field(const Json& parent, const char* key);
const Json* array_field(const Json& parent, const char* key);

float number(const Json& parent, const char* key, float fallback);
int integer(const Json& parent, const char* key, int fallback);
std::string text(const Json& parent, const char* key, std::string_view fallback);
std::string required_text(const Json& parent, const char* key);

// "RRGGBBAA" (or "RRGGBB", alpha 1) as in the files.
Color parse_color(const std::string& hex);

}  // namespace eng::skel
