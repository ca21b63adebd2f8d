#pragma once
// Installed voice packs in the data folder: "sound/<code>/" holds a pack's
// sound files and a marker ".pack" that names the version and SHA-256 of the
// archive it came from. A new pack is unpacked into a staging folder beside
// it and swapped in with one atomic rename, so that a reader, or a process
// killed at any moment, finds either the old pack or the new one whole.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/pack_index.h"

namespace eng::platform {

struct PackMarker {
    std::int64_t version = 0;
    std::string sha256;
};

// The folder of a pack below the data folder: root / "sound" / code.
std::filesystem::path pack_folder(const std::filesystem::path& root, const std::string& code);

// Whether the pack is installed, and from which archive; a folder without a
// readable marker is installed with an unknown origin (an empty sha256).
struct InstalledPack {
    bool present = false;
    PackMarker marker;
};
InstalledPack installed_pack(const std::filesystem::path& root, const std::string& code);

// Unpacks the verified archive of `entry` and swaps it in for the installed
// pack, if any. Returns "" on success; on failure the installed pack is as it was.
std::string install_pack(const std::filesystem::path& root, const PackEntry& entry,
                         const std::filesystem::path& archive);

// Finishes or undoes what a process killed during an install left behind:
// removes staging folders and puts back a pack that was moved aside.
void recover_pack_installs(const std::filesystem::path& root);

}  // namespace eng::platform
