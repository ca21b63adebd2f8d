#pragma once
// Typed reading of JSON fields for the skeleton loader, over simdjson's parsed
// document: a field of the wrong type throws LoadError with a message naming it,
// which the loader turns into its error. A field that is null counts as absent;
// fields the loader does not ask for are ignored.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <simdjson.h>

#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Json = simdjson::dom::element;
using JsonObject = simdjson::dom::object;
using JsonArray = simdjson::dom::array;

[[noreturn]] void fail(const std::string& message);

// A place in the file for messages ("walk/arm/rotate"): its parts are joined
// into text only when a message needs it, as loading makes thousands.
class Where {
public:
    Where(std::string_view first) : parts_{first} {}
    Where(const char* first) : parts_{std::string_view(first)} {}
    Where(const std::string& first) : parts_{std::string_view(first)} {}
    // The place one level further in.
    Where operator/(std::string_view part) const;
    std::string text() const;

private:
    std::string_view parts_[6];
    int count_ = 1;
};

// The value as an object or a list; throws naming `what` when it is not one.
JsonObject as_object(Json value, const Where& what);
JsonArray as_array(Json value, const Where& what);

// The member, or nothing when absent; throws if present but not of the wanted kind.
std::optional<JsonObject> object_field(JsonObject parent, std::string_view key);
std::optional<JsonArray> array_field(JsonObject parent, std::string_view key);

float number(JsonObject parent, std::string_view key, float fallback);
int integer(JsonObject parent, std::string_view key, int fallback);
bool boolean(JsonObject parent, std::string_view key, bool fallback);
std::string_view text(JsonObject parent, std::string_view key, std::string_view fallback);
std::string_view required_text(JsonObject parent, std::string_view key);

// A list element as a finite float, or as a whole number; throws naming `what`.
float number_value(Json value, const Where& what);
int integer_value(Json value, const Where& what);

// The value of a name in the table; throws "unknown <what> <name>" otherwise.
template <typename Value, size_t N>
Value parse_name(std::string_view name, const std::pair<std::string_view, Value> (&table)[N], const char* what) {
    for (const auto& [key, value] : table) {
        if (key == name) return value;
    }
    fail(std::string("unknown ") + what + " " + std::string(name));
}

// "RRGGBBAA" (or "RRGGBB", alpha 1) as in the files.
Color parse_color(std::string_view hex);

}  // namespace eng::skel
