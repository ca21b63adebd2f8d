#pragma once
// Typed reading of JSON fields for the skeleton loader, over simdjson's parsed
// document: a field of the wrong type throws LoadError with a message naming it,
// which the loader turns into its error. A field that is null counts as absent;
// fields the loader does not ask for are ignored.
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <simdjson.h>

#include "engine/skeleton/name_map.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Json = simdjson::dom::element;
using JsonObject = simdjson::dom::object;
using JsonArray = simdjson::dom::array;

[[noreturn]] void fail(const std::string& message);

// A place in the file for messages ("animation/walk/arm/rotate"): each level
// refers to the one it is in, and its parts are joined into text only when a
// message needs it, as loading makes thousands.
class Where {
public:
    Where(std::string_view first) : part_(first) {}
    Where(const char* first) : part_(first) {}
    Where(const std::string& first) : part_(first) {}
    // The place one level further in. It refers to this one, so only a named
    // Where (not a temporary one) has places inside it.
    Where operator/(std::string_view part) const& { return Where(this, part); }
    Where operator/(std::string_view part) const&& = delete;
    std::string text() const;

private:
    Where(const Where* outer, std::string_view part) : outer_(outer), part_(part) {}
    const Where* outer_ = nullptr;
    std::string_view part_;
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

// Throws "<what><problem>".
[[noreturn]] void fail_at(const Where& what, const char* problem);

// A value as a finite float, a whole number, a text or true or false; throws naming `what`.
// Inline: a skeleton's numbers are most of its file.
inline float number_value(Json value, const Where& what) {
    double d = 0;
    if (value.get_double().get(d) != simdjson::SUCCESS) [[unlikely]]
        fail_at(what, " is not a number");
    const auto result = static_cast<float>(d);
    if (!std::isfinite(result)) [[unlikely]]
        fail_at(what, " is out of range");
    return result;
}
int integer_value(Json value, const Where& what);
std::string_view text_value(Json value, const Where& what);
bool boolean_value(Json value, const Where& what);

// The names of the fields one kind of entry may have, sorted by length, so
// that a field is compared with the names of its length only.
template <size_t N>
class FieldNames {
public:
    static constexpr size_t longest = 31;
    consteval explicit FieldNames(const std::string_view (&names)[N]) {
        for (size_t i = 0; i < N; ++i) {
            names_[i] = names[i];
            // Not sorted, or too long: an exception here does not compile.
            if (names[i].size() > longest || (i > 0 && names[i].size() < names[i - 1].size()))
                throw "field names must be sorted by length";
        }
        for (size_t length = 0, i = 0; length <= longest + 1; ++length) {
            while (i < N && names_[i].size() < length) ++i;
            first_of_length_[length] = i;
        }
    }
    // The position of a name of the list; another name does not compile.
    consteval size_t operator[](std::string_view name) const {
        for (size_t i = 0; i < N; ++i) {
            if (names_[i] == name) return i;
        }
        throw "no such field";
    }
    // The position of the name, or N when it is not in the list.
    size_t find(std::string_view name) const {
        if (name.size() > longest) return N;
        for (size_t i = first_of_length_[name.size()]; i < first_of_length_[name.size() + 1]; ++i) {
            if (same_name(names_[i], name)) return i;
        }
        return N;
    }
    std::string_view name(size_t i) const { return names_[i]; }

private:
    std::string_view names_[N] = {};
    size_t first_of_length_[longest + 2] = {};
};

// The fields of an object that its kind may have, found in one pass over it
// (a lookup by name scans the object each time) and read as their reader asks.
// A null field counts as absent; of two fields of one name the first counts, as
// a lookup by name finds.
template <size_t N>
class Fields {
public:
    Fields(JsonObject object, const FieldNames<N>& names) : names_(names) {
        static_assert(N <= 64);
        for (const auto field : object) {
            if (field.value.is_null()) continue;
            const size_t i = names.find(field.key);
            if (i == N || has(i)) continue;
            new (&values_[i]) Json(field.value);
            present_ |= std::uint64_t{1} << i;
        }
    }
    bool has(size_t i) const { return (present_ >> i & 1) != 0; }
    // The field's value; only when it has one.
    Json value(size_t i) const { return values_[i]; }
    std::string_view name(size_t i) const { return names_.name(i); }
    float number(size_t i, float fallback) const { return has(i) ? number_value(values_[i], name(i)) : fallback; }
    int integer(size_t i, int fallback) const { return has(i) ? integer_value(values_[i], name(i)) : fallback; }
    bool boolean(size_t i, bool fallback) const { return has(i) ? boolean_value(values_[i], name(i)) : fallback; }
    std::string_view text(size_t i, std::string_view fallback) const {
        return has(i) ? text_value(values_[i], name(i)) : fallback;
    }

private:
    const FieldNames<N>& names_;
    // Only the fields present are made, as they are found.
    union {
        Json values_[N];
    };
    std::uint64_t present_ = 0;
};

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
