#pragma once
// Every file the engine reads is opened here: only a regular file is read. A
// folder, a FIFO, a device or a socket in its place is refused at once,
// without blocking and without throwing, and counts as a missing file.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

enum class Links { follow, refuse };

// A descriptor open for reading on a regular file, or -1 with errno ENOENT
// when it is missing, EISDIR for a folder, ELOOP for a refused symbolic link
// and another error for anything else. The caller closes it; reads from it
// block as usual.
int open_regular_file(const std::filesystem::path& path, Links links = Links::follow);

// A descriptor open for writing on a regular file, made when missing and
// emptied when not; -1 with errno EISDIR for a folder, EINVAL for a FIFO, a
// device or a socket (refused at once: a FIFO without a reader would hang a
// plain open, a device would swallow what is written), or the system's error.
// For files that outside tools read, such as traces: others may read them.
int create_regular_file(const std::filesystem::path& path);

// The whole content of a regular file no larger than max_bytes; nullopt when
// it is missing, not a regular file, larger, or cannot be read.
std::optional<std::string> read_regular_file(const std::filesystem::path& path,
                                             std::size_t max_bytes = std::size_t{1} << 30);

}  // namespace eng
