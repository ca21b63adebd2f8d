// Any text as the plain content of a map file. A text that reads as a map
// must write back and read again as the same map.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/map_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace eng::storage;
    const auto map = map_from_text(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!map) return 0;
    // Compared as text, because a NaN is not equal to itself.
    const auto text = map_to_text(*map);
    if (!text) std::abort();
    const auto again = map_from_text(*text);
    if (!again || map_to_text(*again) != text) std::abort();
    return 0;
}
