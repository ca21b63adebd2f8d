#pragma once
// Whole-file reads and atomic whole-file writes: a reader (or a crash) sees
// either the old content or the new one, never a mix or a truncated file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::storage {

enum class FileAccess {
    shared,   // rw-r--r--, narrowed by the umask
    private_  // rw-------, from the moment the file is created
};

// Writes to a temporary file in the same folder, flushes it to disk, renames
// it over `path` and flushes the folder. Creates missing parent folders.
// Returns false on any failure; a failure before the rename leaves the old
// file as it was (a failure to flush the folder after it is reported too).
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       FileAccess access = FileAccess::shared);

// The whole content of a regular file; nullopt when it is missing, not a
// regular file or unreadable.
std::optional<std::string> read_file(const std::filesystem::path& path);

}  // namespace eng::storage
