// Any text sealed with the fixed test key as the content of a map file: it
// passes the integrity check, so the map parser behind it is reached, as a
// file written by this installation (or by someone holding its key) would
// reach it. What opens must be what the text reads as, and must seal and
// open again as the same map.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/map_file.h"
#include "engine/storage/map_text.h"
#include "tests/engine/storage/fuzz_key.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace eng::storage;
    static const Key key = testing::fuzz_key();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto map = open_map(key, testing::fuzz_file_name, seal(key, testing::fuzz_file_name, text));
    const auto direct = map_from_text(text);
    if (map.has_value() != direct.has_value()) std::abort();
    if (!map) return 0;
    // Compared as text, because a NaN is not equal to itself.
    if (map_to_text(*map) != map_to_text(*direct)) std::abort();
    const auto sealed = seal_map(key, testing::fuzz_file_name, *map);
    if (!sealed) std::abort();
    const auto again = open_map(key, testing::fuzz_file_name, *sealed);
    if (!again || map_to_text(*again) != map_to_text(*map)) std::abort();
    return 0;
}
