/*
 * Resolves relative names against two roots, after safe_relative has accepted them. The
 * constructor prepares the writable root once and remembers whether that worked; lookups then test
 * the disk on each call, while writable only builds a path.
 */
#include "engine/storage/file_area.h"

#include <unistd.h>

#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/relative_path.h"

namespace eng::storage {
namespace {

bool prepare_writable_root(const std::filesystem::path& root) {
    std::error_code ec;
    // An error here is not final: the test below decides, and creating files in a folder takes
    // both write and search permission.
    std::filesystem::create_directories(root, ec);
    if (std::filesystem::is_directory(root, ec) && ::access(root.c_str(), W_OK | X_OK) == 0) return true;
    log::line("storage: writable folder unusable: " + root.string());
    return false;
}

}  // namespace

FileArea::FileArea(std::filesystem::path writable_root, std::filesystem::path asset_root)
    : writable_root_(std::move(writable_root)),
      asset_root_(std::move(asset_root)),
      writable_ok_(prepare_writable_root(writable_root_)) {}

std::optional<std::filesystem::path> FileArea::find(std::string_view rel) const {
    const auto safe = safe_relative(rel);
    if (!safe) return std::nullopt;
    for (const auto* root : {&writable_root_, &asset_root_}) {
        // Joined to an empty root, the name would be looked up in the working directory.
        if (root->empty()) continue;
        std::filesystem::path candidate = *root / *safe;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool FileArea::exists(std::string_view rel) const { return find(rel).has_value(); }

std::filesystem::path FileArea::writable(std::string_view rel) const {
    const auto safe = safe_relative(rel);
    if (!safe || writable_root_.empty()) return {};
    return writable_root_ / *safe;
}

}  // namespace eng::storage
