// Any bytes as a voice-pack archive: refused or accepted, never a crash, and
// only ever with the listed flat sound file names.
#include <cstdint>
#include <string>

#include "engine/platform/pack_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    eng::platform::check_pack_archive(bytes, {"a.ogg", "hk_welcome_1.ogg", "fitball .ogg"});
    return 0;
}
