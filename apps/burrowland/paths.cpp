#include "apps/burrowland/paths.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

std::string default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/burrowland";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/burrowland";
}

std::string executable_path(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : self.string();
}

std::string default_assets_dir(const char* argv0) {
    const fs::path installed = fs::path(executable_path(argv0)).parent_path().parent_path() / "share/burrowland/assets";
    std::error_code ec;
    if (fs::is_regular_file(installed / "burrow_land/home/house.png", ec)) return installed.string();
    return BURROW_DEFAULT_ASSETS;
}

}  // namespace app
