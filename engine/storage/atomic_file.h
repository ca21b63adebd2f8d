#pragma once
// Atomic whole-file writes: a reader (or a crash) sees either the old content
// or the new one, never a mix or a truncated file. (Reads: regular_file.h.)
#include <filesystem>
#include <string>
#include <string_view>

namespace eng::storage {

enum class FileAccess {
    shared,   // rw-r--r--, narrowed by the umask
    private_  // rw-------, from the moment the file is created
};

// Whether a write makes the missing folders of its path.
enum class Folders { create, existing };

// Writes to a temporary file in the same folder, flushes it to disk, renames
// it over `path` and flushes the folder, creating missing parent folders.
// Returns false on any failure; a failure before the rename leaves the old
// file as it was (a failure to flush the folder after it is reported too).
// A folder, device or FIFO at `path` is never replaced.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       FileAccess access = FileAccess::shared, Folders folders = Folders::create);

// Removes, in the folder and below it, the temporary files of writes that a
// crash or a kill interrupted. Only while no other process writes there.
void remove_stale_temporaries(const std::filesystem::path& folder);

}  // namespace eng::storage
