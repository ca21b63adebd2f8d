/*
 * Chains the two conversions of a map file: saving turns the map into tagged JSON and then seals
 * it, loading unseals first and parses after, so text reaches the parser only once its
 * authentication has passed.
 */
#include "engine/storage/map_file.h"

#include "engine/storage/map_text.h"

namespace eng::storage {

std::optional<std::string> seal_map(const Key& key, std::string_view name, const ValueMap& map) {
    const auto text = map_to_text(map);
    return text ? std::optional<std::string>(seal(key, name, *text)) : std::nullopt;
}

std::optional<ValueMap> open_map(const Key& key, std::string_view name, std::string_view bytes) {
    const auto text = unseal(key, name, bytes);
    return text ? map_from_text(*text) : std::nullopt;
}

}  // namespace eng::storage
