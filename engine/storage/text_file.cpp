#include "engine/storage/text_file.h"

#include <sys/stat.h>

#include "engine/core/regular_file.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/move_aside.h"

namespace eng::storage {

std::optional<std::string> read_text(const FileArea& area, std::string_view rel) {
    const auto path = area.find(rel);
    return path ? read_regular_file(*path) : std::nullopt;
}

bool write_text(const FileArea& area, std::string_view rel, std::string_view text) {
    const auto path = area.writable(rel);
    if (path.empty()) return false;
    // A folder or a FIFO in the file's place is kept aside, so that the file can be written.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode) && !move_aside(path))
        return false;
    return write_file_atomic(path, text);
}

}  // namespace eng::storage
