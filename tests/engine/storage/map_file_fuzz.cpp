// Any bytes as the content of a secure map file: the reader must refuse or
// accept them without a crash; the seeds are real files sealed with the fuzz key.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/map_file.h"
#include "tests/engine/storage/fuzz_key.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace eng::storage;
    static const Key key = testing::fuzz_key();
    open_map(key, testing::fuzz_file_name, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
