/*
 * Judges a relative path by its text alone, without looking at the disk, so symbolic links are not
 * resolved here.
 */
#include "engine/storage/relative_path.h"

#include <string>

#include "engine/core/log.h"

namespace eng::storage {

std::optional<std::filesystem::path> safe_relative(std::string_view rel) {
    const std::filesystem::path path{std::string(rel)};
    bool safe = rel.find('\0') == std::string_view::npos && !path.has_root_path();
    // Looks at the path as given, before normalising folds ".." away: "a/../b" is refused although
    // it would become "b", while "a..b" is an ordinary name and passes.
    for (const auto& part : path) safe = safe && part != "..";
    const std::filesystem::path normal = path.lexically_normal();
    // "" and "." (or "./") name the root itself, not something inside it.
    if (!safe || normal.empty() || normal == ".") {
        log::line("storage: refused path \"" + std::string(rel) + "\"");
        return std::nullopt;
    }
    return normal;
}

}  // namespace eng::storage
