/*
 * Works out the default folders from the environment and from where the executable lies. Assets
 * and packs share one lookup that prefers an installed copy over the build's folder.
 */
#include "apps/burrowland/paths.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

std::string default_data_dir() {
    // An empty variable counts as unset. Without HOME too, the folder is relative to the current
    // one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/burrowland";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/burrowland";
}

std::string executable_path(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : self.string();
}

namespace {

// PREFIX/share/burrowland/`folder` when it holds `sign`, else the build's.
std::string installed_or_built(const char* argv0, const char* folder, const char* sign, const char* built) {
    // For /usr/bin/burrowland the two parent steps give /usr, hence /usr/share/burrowland/assets.
    const fs::path installed =
        fs::path(executable_path(argv0)).parent_path().parent_path() / "share/burrowland" / folder;
    std::error_code ec;
    // Looking for a known file keeps an empty or partial folder from being chosen.
    return fs::is_regular_file(installed / sign, ec) ? installed.string() : built;
}

}  // namespace

std::string default_assets_dir(const char* argv0) {
    return installed_or_built(argv0, "assets", "burrow_land/home/house.png", BURROW_DEFAULT_ASSETS);
}

std::string default_packs_dir(const char* argv0) {
    return installed_or_built(argv0, "packs", "index.json", BURROW_DEFAULT_PACKS);
}

}  // namespace app
