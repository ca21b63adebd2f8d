#pragma once
// The game's file area: a writable data folder stacked over the read-only
// asset folder. Reads look in the writable root first, so a downloaded voice
// pack or a file a user replaced wins over the shipped asset; writes always go
// to the writable root.
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng::storage {

class FileArea {
public:
    // Creates the writable root if it is missing.
    FileArea(std::filesystem::path writable_root, std::filesystem::path asset_root);

    // Where rel is found as a regular file: the writable root first, then the
    // asset root. nullopt when it is in neither or the path is refused; a
    // folder, FIFO or device in its place counts as missing.
    std::optional<std::filesystem::path> find(std::string_view rel) const;
    bool exists(std::string_view rel) const;

    // Where a write of rel goes; an empty path (which no write accepts) when
    // the path is refused.
    std::filesystem::path writable(std::string_view rel) const;

    const std::filesystem::path& writable_root() const { return writable_root_; }
    const std::filesystem::path& asset_root() const { return asset_root_; }
    // False when the writable root could not be created or is not writable.
    bool writable_ok() const { return writable_ok_; }

private:
    std::filesystem::path writable_root_;
    std::filesystem::path asset_root_;
    bool writable_ok_;
};

}  // namespace eng::storage
