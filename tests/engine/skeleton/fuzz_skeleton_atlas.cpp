// Any bytes as atlas text: an error or an atlas, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/skeleton/atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const auto result = eng::skel::parse_atlas(std::string_view(reinterpret_cast<const char*>(bytes), size));
    if (!result.ok()) return 0;
    for (const auto& region : result.atlas.regions)
        (void)region.page_uv(result.atlas.pages[static_cast<size_t>(region.page)], 0.5f, 0.5f);
    return 0;
}
