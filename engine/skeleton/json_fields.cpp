#include "engine/skeleton/json_fields.h"

#include <cmath>

namespace eng::skel {

void fail(const std::string& message) { throw LoadError(message); }

namespace {

std::optional<Json> member(JsonObject parent, std::string_view key) {
    Json value;
    if (parent.at_key(key).get(value) != simdjson::SUCCESS || value.is_null()) return std::nullopt;
    return value;
}

std::string named(const Where& where, const char* what) { return where.text() + what; }

}  // namespace

std::string Where::text() const {
    std::string out = outer_ ? outer_->text() + '/' : std::string();
    return out += part_;
}

JsonObject as_object(Json value, const Where& what) {
    JsonObject object;
    if (value.get_object().get(object) != simdjson::SUCCESS) fail(named(what, " is not an object"));
    return object;
}

JsonArray as_array(Json value, const Where& what) {
    JsonArray array;
    if (value.get_array().get(array) != simdjson::SUCCESS) fail(named(what, " is not a list"));
    return array;
}

std::optional<JsonObject> object_field(JsonObject parent, std::string_view key) {
    const auto value = member(parent, key);
    if (!value) return std::nullopt;
    return as_object(*value, key);
}

std::optional<JsonArray> array_field(JsonObject parent, std::string_view key) {
    const auto value = member(parent, key);
    if (!value) return std::nullopt;
    return as_array(*value, key);
}

void fail_at(const Where& what, const char* problem) { fail(named(what, problem)); }

int integer_value(Json value, const Where& what) {
    double d = 0;
    // Whole numbers written as 2.0 count too.
    if (value.get_double().get(d) != simdjson::SUCCESS || d != std::floor(d))
        fail(named(what, " is not a whole number"));
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined. The limits are symmetric, so -2147483648 is refused too.
    if (d < -2147483647.0 || d > 2147483647.0) fail(named(what, " is out of range"));
    return static_cast<int>(d);
}

float number(JsonObject parent, std::string_view key, float fallback) {
    const auto value = member(parent, key);
    return value ? number_value(*value, key) : fallback;
}

int integer(JsonObject parent, std::string_view key, int fallback) {
    const auto value = member(parent, key);
    return value ? integer_value(*value, key) : fallback;
}

std::string_view text_value(Json value, const Where& what) {
    std::string_view result;
    if (value.get_string().get(result) != simdjson::SUCCESS) fail(named(what, " is not a text"));
    return result;
}

bool boolean_value(Json value, const Where& what) {
    bool result = false;
    if (value.get_bool().get(result) != simdjson::SUCCESS) fail(named(what, " is not true or false"));
    return result;
}

bool boolean(JsonObject parent, std::string_view key, bool fallback) {
    const auto value = member(parent, key);
    return value ? boolean_value(*value, key) : fallback;
}

std::string_view text(JsonObject parent, std::string_view key, std::string_view fallback) {
    const auto value = member(parent, key);
    return value ? text_value(*value, key) : fallback;
}

std::string_view required_text(JsonObject parent, std::string_view key) {
    // Refuses only an absent or null field; an empty text passes.
    if (!member(parent, key)) fail("missing " + std::string(key));
    return text(parent, key, "");
}

namespace {

// The value of a hexadecimal digit, or -1.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color parse_color(std::string_view hex) {
    if (hex.size() != 8 && hex.size() != 6) fail("bad colour " + std::string(hex));
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const int high = hex_digit(hex[i * 2]), low = hex_digit(hex[i * 2 + 1]);
        if (high < 0 || low < 0) fail("bad colour " + std::string(hex));
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace eng::skel
