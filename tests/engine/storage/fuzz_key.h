#pragma once
// The key the map-file fuzzer opens files with; its seed files are sealed with it.
#include "engine/storage/sealed.h"

namespace eng::storage::testing {

inline Key fuzz_key() {
    Key key;
    key.fill(0x42);
    return key;
}

inline constexpr const char* fuzz_file_name = "setting.json";

}  // namespace eng::storage::testing
