#pragma once
// The files the generator produces: relative path plus bytes, kept in memory
// until they are written, so that every run writes exactly the same tree.
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct OutFile {
    std::string path;  // relative to the asset folder, with '/' separators
    std::string bytes;
};

using OutFiles = std::vector<OutFile>;

// Writes every file under root, creating folders; a file whose bytes are
// already on disk is left untouched so that its time stamp stays.
void write_files(const std::filesystem::path& root, const OutFiles& files);

bool ends_with(const std::string& text, const std::string& tail);

}  // namespace assetgen
