#include "engine/skeleton/json_fields.h"

#include <charconv>
#include <cmath>

namespace eng::skel {

void fail(const std::string& message) { throw LoadError(message); }

namespace {
const Json* member(const Json& parent, const char* key) {
    if (!parent.is_object()) fail(std::string("expected an object around ") + key);
    const auto it = parent.find(key);
    if (it == parent.end() || it->is_null()) return nullptr;
    return &*it;
}
}  // namespace

const Json* object_field(const Json& parent, const char* key) {
    const Json* value = member(parent, key);
    if (value && !value->is_object()) fail(std::string(key) + " is not an object");
    return value;
}

const Json* array_field(const Json& parent, const char* key) {
    const Json* value = member(parent, key);
    if (value && !value->is_array()) fail(std::string(key) + " is not a list");
    return value;
}

float number(const Json& parent, const char* key, float fallback) {
    const Json* value = member(parent, key);
    if (!value) return fallback;
    if (!value->is_number()) fail(std::string(key) + " is not a number");
    const float result = value->get<float>();
    if (!std::isfinite(result)) fail(std::string(key) + " is out of range");
    return result;
}

int integer(const Json& parent, const char* key, int fallback) {
    const Json* value = member(parent, key);
    if (!value) return fallback;
    if (!value->is_number_integer()) fail(std::string(key) + " is not a whole number");
    const auto result = value->get<long long>();
    if (result < -2147483647LL || result > 2147483647LL) fail(std::string(key) + " is out of range");
    return static_cast<int>(result);
}

std::string text(const Json& parent, const char* key, std::string_view fallback) {
    const Json* value = member(parent, key);
    if (!value) return std::string(fallback);
    if (!value->is_string()) fail(std::string(key) + " is not a text");
    return value->get<std::string>();
}

std::string required_text(const Json& parent, const char* key) {
    const Json* value = member(parent, key);
    if (!value) fail(std::string("missing ") + key);
    return text(parent, key, "");
}

Color parse_color(const std::string& hex) {
    if (hex.size() != 8 && hex.size() != 6) fail("bad colour " + hex);
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        const char* begin = hex.data() + i * 2;
        const auto [end, ec] = std::from_chars(begin, begin + 2, value, 16);
        if (ec != std::errc() || end != begin + 2) fail("bad colour " + hex);
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace eng::skel
