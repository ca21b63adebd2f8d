// Any bytes as a pack index: parsed or refused, never a crash; what parses
// writes out and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/pack_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto index = eng::platform::parse_pack_index(std::string_view(reinterpret_cast<const char*>(data), size));
    if (index && eng::platform::parse_pack_index(eng::platform::pack_index_json(*index)) != index) std::abort();
    return 0;
}
