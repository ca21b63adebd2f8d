// Any text as an ini file: parsing skips what it cannot read and never fails.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using eng::storage::IniFile;
    const IniFile ini = IniFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    ini.get_real("consent", "init", 0);
    IniFile::parse(ini.text());
    return 0;
}
