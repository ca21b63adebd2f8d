#include "engine/storage/move_aside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace eng::storage {
namespace {

constexpr const char* marker = ".unusable-";

std::string date_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    // Fields run from year to second at fixed width, as in 20240131-090507, so that text order is
    // time order.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// lstat does not follow links, so a symbolic link whose target is gone still counts as taken.
bool taken(const std::filesystem::path& p) {
    struct stat info {};
    return ::lstat(p.c_str(), &info) == 0;
}

// Whether two regular files (links not followed) hold the same bytes.
bool same_content(const std::filesystem::path& a, const std::filesystem::path& b) {
    const int fa = open_regular_file(a, Links::refuse), fb = open_regular_file(b, Links::refuse);
    struct stat sa {
    }, sb{};
    bool same = fa >= 0 && fb >= 0 && ::fstat(fa, &sa) == 0 && ::fstat(fb, &sb) == 0 && sa.st_size == sb.st_size;
    char ba[16384], bb[sizeof ba];
    for (off_t left = same ? sa.st_size : 0; left > 0;) {
        const auto n = static_cast<std::size_t>(std::min<off_t>(left, sizeof ba));
        same = ::read(fa, ba, n) == static_cast<ssize_t>(n) && ::read(fb, bb, n) == static_cast<ssize_t>(n) &&
               std::memcmp(ba, bb, n) == 0;
        if (!same) break;
        left -= static_cast<off_t>(n);
    }
    if (fa >= 0) ::close(fa);
    if (fb >= 0) ::close(fb);
    return same;
}

}  // namespace

std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path) {
    // A file that breaks the same way on every start is kept once, not once a start.
    for (const auto& kept : moved_aside(path)) {
        if (!same_content(path, kept)) continue;
        if (::unlink(path.c_str()) != 0) break;
        return kept;
    }
    const std::string base = path.string() + marker + date_now();
    std::filesystem::path target = base;
    for (int n = 2; taken(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    // Both names are in one folder, so the rename is atomic and moves no data.
    if (taken(target)) errno = EEXIST;
    if (taken(target) || std::rename(path.c_str(), target.c_str()) != 0) {
        log::line("storage: cannot move aside " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return target;
}

std::vector<std::filesystem::path> moved_aside(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + marker;
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(path.parent_path(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().filename().string().starts_with(prefix)) found.push_back(it->path());
    }
    // Latest first: by the date in the name, then by the "-N" that a later copy of the same second gets (the first
    // of that second has none). As text alone, "-10" would come before "-2".
    const auto order = [&](const std::filesystem::path& p) {
        std::string when = p.filename().string().substr(prefix.size());
        const std::size_t suffix = when.find('-', std::string_view("YYYYMMDD-").size());
        const long n = suffix == std::string::npos ? 1 : std::strtol(when.c_str() + suffix + 1, nullptr, 10);
        if (suffix != std::string::npos) when.resize(suffix);
        return std::pair(when, n);
    };
    std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) { return order(a) > order(b); });
    return found;
}

}  // namespace eng::storage
