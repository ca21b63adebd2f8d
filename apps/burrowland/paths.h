#pragma once
// Where the game's files are: the data folder (settings, records, voice packs
// and logs) and the generated assets, found beside an installed executable or
// in the build that made it.
#include <string>

namespace app {

// $XDG_DATA_HOME/burrowland, else ~/.local/share/burrowland.
std::string default_data_dir();

// The running executable's own path (argv0 when the system cannot say).
std::string executable_path(const char* argv0);

// An installed game's assets (PREFIX/share/burrowland/assets beside
// PREFIX/bin/burrowland), else the asset folder of the build.
std::string default_assets_dir(const char* argv0);
// The voice packs the same way (PREFIX/share/burrowland/packs, else the build's).
std::string default_packs_dir(const char* argv0);

}  // namespace app
