#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/atomic_file.h"

namespace eng::storage {
namespace {

// The lock file, made when missing; read-only when it is another user's or the
// folder is read-only, since a read-only descriptor locks as well. Anything but
// a regular file in its place (a link, a folder, a FIFO) is refused.
int open_lock_file(const std::filesystem::path& file) {
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0600);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | flags);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : fd_(open_lock_file(folder / lock_file_name)) {
    if (fd_ < 0) {
        const int cause = errno;
        // A folder that cannot be written keeps no records that a second game could spoil.
        state_ = ::access(folder.c_str(), W_OK) == 0 ? State::unavailable : State::unwritable;
        const bool not_a_file = cause == EINVAL || cause == EISDIR || cause == ELOOP;
        reason_ = not_a_file ? std::string(lock_file_name) + " is not a regular file" : std::strerror(cause);
        return;
    }
    int result = 0;
    while ((result = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (result != 0) {
        state_ = errno == EWOULDBLOCK ? State::busy : State::unavailable;
        reason_ = std::strerror(errno);
        return;
    }
    state_ = State::held;
    remove_stale_temporaries(folder);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng::storage
