#include "engine/storage/text_file.h"

#include "engine/storage/atomic_file.h"

namespace eng::storage {

std::optional<std::string> read_text(const FileArea& area, std::string_view rel) {
    const auto path = area.find(rel);
    return path ? read_file(*path) : std::nullopt;
}

bool write_text(const FileArea& area, std::string_view rel, std::string_view text) {
    const auto path = area.writable(rel);
    return !path.empty() && write_file_atomic(path, text);
}

}  // namespace eng::storage
