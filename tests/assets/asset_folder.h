#pragma once
// The asset folder that the build generates, as the game's file area sees it.
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/skeleton/loader.h"
#include "tests/assets/asset_tables.h"

namespace asset_check {

// "$BURROW_BINARY_DIR/assets/" + rel.
std::string asset_path(const std::string& rel);
// "$BURROW_BINARY_DIR/packs/" + rel: the voice packs the build wrote, as a server offers them.
std::string packs_path(const std::string& rel);

// Unpacks the build's voice pack of the language `code` into `folder` (its
// files by their names in the pack); fails the test when it cannot.
void unpack_voice_pack(const std::string& code, const std::filesystem::path& folder);

// Reads and tests files of the asset folder by relative path.
eng::skel::FileAccess asset_files();

// A test name made of a path: every character that is not a letter or digit becomes '_'.
std::string test_name(const std::string& path);

// A table row as the test's messages and listing show it: by its path.
void PrintTo(const Picture& row, std::ostream* out);
void PrintTo(const Skeleton& row, std::ostream* out);
void PrintTo(const Sound& row, std::ostream* out);

}  // namespace asset_check
