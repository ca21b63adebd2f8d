/*
 * Opens the folder and tries once for an exclusive flock without waiting, recording the outcome in
 * the state; the descriptor stays open as long as the object, because closing it gives up the
 * lock.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/storage/atomic_file.h"

namespace eng::storage {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    int result = 0;
    while ((result = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (result != 0) {
        state_ = errno == EWOULDBLOCK ? State::busy : State::unavailable;
        return;
    }
    state_ = State::held;
    // Runs only under the lock.
    remove_stale_temporaries(folder);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng::storage
