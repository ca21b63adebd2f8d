#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace eng {

namespace {

// O_NONBLOCK keeps open() from waiting for a FIFO's other end or a device;
// what is opened is checked through its descriptor.
int open_regular(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int cause = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = cause;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

int open_regular_file(const std::filesystem::path& path, Links links) {
    return open_regular(path, O_RDONLY | (links == Links::refuse ? O_NOFOLLOW : 0));
}

int create_regular_file(const std::filesystem::path& path) {
    // A FIFO without a reader fails with ENXIO before it can be checked: it is refused all the same.
    const int fd = open_regular(path, O_WRONLY | O_CREAT);
    if (fd < 0 && errno == ENXIO) errno = EINVAL;
    if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
        const int cause = errno;
        ::close(fd);
        errno = cause;
        return -1;
    }
    return fd;
}

std::optional<std::string> read_regular_file(const std::filesystem::path& path, std::size_t max_bytes) {
    const int fd = open_regular_file(path);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat info {};
    // An early refusal by the reported size; the loop checks again because the file may grow while
    // it is read.
    if (::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) <= max_bytes) {
        try {
            std::string out;
            out.reserve(static_cast<std::size_t>(info.st_size));
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0 || out.size() + static_cast<std::size_t>(n) > max_bytes) {
                    // Only a true end of file hands over the content; a read error or an excess
                    // leaves bytes empty.
                    if (n == 0) bytes = std::move(out);
                    break;
                }
                out.append(buffer, static_cast<std::size_t>(n));
            }
        } catch (const std::bad_alloc&) {
            // Running out of memory counts as unreadable, and the descriptor is still closed
            // below.
            bytes.reset();
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace eng
