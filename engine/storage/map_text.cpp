/*
 * Converts a map to one JSON object and back, each value travelling as a two-element array of tag
 * and content. Writing picks the tag from the type held by the variant; reading picks the
 * conversion from the tag and then checks that the content has the matching JSON type. Reading is
 * all or nothing: one entry that does not convert discards the whole map.
 */
#include "engine/storage/map_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng::storage {
namespace {

using nlohmann::json;

// Names of the numbers that JSON has no literal for, both ways.
struct SpecialNumber {
    const char* name;
    double value;
};
constexpr SpecialNumber special_numbers[] = {
    {"nan", std::numeric_limits<double>::quiet_NaN()},
    {"inf", std::numeric_limits<double>::infinity()},
    {"-inf", -std::numeric_limits<double>::infinity()},
};

json number_to_json(double v) {
    for (const auto& special : special_numbers) {
        // NaN is unequal even to itself, so the comparison alone would miss it; the two infinities
        // do compare equal.
        if (v == special.value || (std::isnan(v) && std::isnan(special.value))) return special.name;
    }
    return v;
}

std::optional<double> number_from_json(const json& v) {
    // Integers count as numbers here, so 1 in the text reads back as 1.0. Strings must match a
    // special name exactly: "inf" is accepted, "Inf" is not.
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return std::nullopt;
    for (const auto& special : special_numbers) {
        if (v.get_ref<const std::string&>() == special.name) return special.value;
    }
    return std::nullopt;
}

std::optional<DateTime> datetime_from_json(const json& v) {
    // This test comes first because is_number_integer is also true for unsigned numbers, and
    // 9223372036854775808 would then wrap to a negative number of seconds.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    if (!v.is_number_integer()) return std::nullopt;
    return DateTime{v.get<std::int64_t>()};
}

json value_to_json(const Value& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            // The braces build a JSON array, not an object, since the elements are not themselves
            // key-value pairs: 1.5 becomes ["n", 1.5].
            if constexpr (std::is_same_v<T, double>) return {"n", number_to_json(v)};
            if constexpr (std::is_same_v<T, bool>) return {"b", v};
            if constexpr (std::is_same_v<T, std::string>) return {"s", v};
            if constexpr (std::is_same_v<T, DateTime>) return {"d", v.seconds};
        },
        value);
}

std::optional<Value> value_from_json(const json& tagged) {
    if (!tagged.is_array() || tagged.size() != 2 || !tagged[0].is_string()) return std::nullopt;
    const auto& tag = tagged[0].get_ref<const std::string&>();
    const json& v = tagged[1];
    // No type test here, unlike for "b" and "s": number_from_json has to see both numbers and
    // strings, and returns nullopt for the rest.
    if (tag == "n") return number_from_json(v);
    if (tag == "b" && v.is_boolean()) return v.get<bool>();
    if (tag == "s" && v.is_string()) return v.get<std::string>();
    if (tag == "d") return datetime_from_json(v);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> map_to_text(const ValueMap& map) {
    json object = json::object();
    for (const auto& [key, value] : map.entries()) object[key] = value_to_json(value);
    // Storing a string in the object does not check its encoding; dump does, and throws on bytes
    // that are not UTF-8.
    try {
        return object.dump();
    } catch (const json::exception&) {
        return std::nullopt;  // invalid UTF-8
    }
}

std::optional<ValueMap> map_from_text(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next test.
    const json object = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;
    ValueMap map;
    for (const auto& [key, tagged] : object.items()) {
        auto value = value_from_json(tagged);
        if (!value) return std::nullopt;
        map.set(key, std::move(*value));
    }
    return map;
}

}  // namespace eng::storage
