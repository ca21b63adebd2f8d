#pragma once
// What every way of installing the game must give a family, checked on an installed tree: the game finds its own
// assets and voice packs with no flag, and the desktop finds its launcher, metadata and icons.
#include <filesystem>

namespace install_checks {

// `game` is the installed program, `assets` the folder it must find by itself; `scratch` a folder of the test's.
void expect_it_plays_with_its_own_assets(const std::filesystem::path& game, const std::filesystem::path& assets,
                                         const std::filesystem::path& scratch);
// A first start on a German device takes the German voice pack from the packs installed beside the game.
void expect_a_german_device_gets_its_pack(const std::filesystem::path& game, const std::filesystem::path& scratch);
// The launcher, the AppStream metadata and the icons at every size under `share`, valid to the desktop's own
// validators when they are installed.
void expect_desktop_files(const std::filesystem::path& share, const std::filesystem::path& scratch);

}  // namespace install_checks
