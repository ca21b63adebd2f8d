// Any bytes as a script: commands or the line that does not parse, never a
// crash; every word a message shows is cut short and escaped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/shell/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    game::ScriptError error;
    const auto script = game::parse_script(text, error);
    if (!script && (error.line < 1 || error.message.empty())) std::abort();
    for (const unsigned char c : error.message)
        if (c < 0x20 || c == 0x7F) std::abort();
    return 0;
}
