#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace eng::storage {
namespace {

// Closes the descriptor on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes now, so that a failing close (a delayed write error) is seen.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool fail(const std::filesystem::path& path, const char* what) {
    log::line("storage: cannot write " + path.string() + ": " + what + ": " + std::strerror(errno));
    return false;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

constexpr std::string_view temporary_prefix = ".tmp-";

// A name no other writer uses: other threads differ in the counter, other
// processes in the process id, and O_EXCL refuses anything left from a crash.
// It does not contain the file's name, so that a long name still fits.
std::filesystem::path temporary_name(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name(temporary_prefix);
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    return path.parent_path() / name;
}

bool sync_folder(const std::filesystem::path& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.ok() && ::fsync(dir.get()) == 0 && dir.close();
}

// ".tmp-" then digits, a dash and digits: the names temporary_name makes.
bool is_temporary_name(std::string_view name) {
    if (!name.starts_with(temporary_prefix)) return false;
    name.remove_prefix(temporary_prefix.size());
    const std::size_t dash = name.find('-');
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(name.substr(0, dash)) && digits(name.substr(dash + 1));
}

}  // namespace

void remove_stale_temporaries(const std::filesystem::path& folder) {
    int removed_count = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        if (is_temporary_name(it->path().filename().string()) && it->is_regular_file(kind)) {
            std::error_code removed;
            removed_count += std::filesystem::remove(it->path(), removed) ? 1 : 0;
        }
    }
    if (removed_count > 0)
        log::line("storage: removed " + std::to_string(removed_count) + " temporary files of interrupted writes");
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes, FileAccess access, Folders folders) {
    if (!path.has_filename()) return fail(path, "no file name");
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code ec;
    if (folders == Folders::create) std::filesystem::create_directories(folder, ec);
    if (ec) {
        errno = ec.value();
        return fail(path, "create folder");
    }
    // Renaming over a device or a FIFO would replace it; over a folder it fails anyway.
    struct stat target {};
    if (::lstat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode)) {
        errno = EINVAL;
        return fail(path, "not a regular file");
    }
    const mode_t mode = access == FileAccess::private_ ? 0600 : 0644;
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = temporary_name(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    Fd file(fd);
    if (!file.ok()) return fail(path, "create temporary file");
    const bool written = write_all(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close();
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        ::unlink(temp.c_str());
        errno = cause;
        return fail(path, written ? "rename" : "write temporary file");
    }
    if (!sync_folder(folder)) return fail(path, "flush folder");
    return true;
}

}  // namespace eng::storage
