#include "tests/support/small_disk.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <spawn.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

SmallDisk::SmallDisk(std::int64_t bytes) {
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
        why_ = "no pipe";
        return;
    }
    // The shell mounts, then waits on its stdin: when the test lets go of the
    // other end (or ends), it exits and the namespace with its mount goes.
    const std::string script = "mount -t tmpfs -o size=" + std::to_string(bytes) + " tmpfs \"$0\" && read -r _";
    std::vector<std::string> words{"unshare", "--user", "--map-root-user",           "--mount", "sh",
                                   "-c",      script,   mount_point_.path().string()};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool spawned = posix_spawnp(&pid, "unshare", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[0]);
    keep_alive_ = pipe_fds[1];
    if (!spawned) {
        why_ = "unshare cannot be started";
        return;
    }
    pid_ = pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        struct statfs fs {};
        if (::statfs(path().c_str(), &fs) == 0 && fs.f_type == TMPFS_MAGIC) {
            made_ = true;
            return;
        }
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            why_ = "no tmpfs can be mounted in a user namespace here (unshare --user --mount failed)";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    why_ = "the tmpfs did not appear in time";
}

SmallDisk::~SmallDisk() {
    if (keep_alive_ >= 0) ::close(keep_alive_);
    if (pid_ > 0) {
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

std::filesystem::path SmallDisk::path() const {
    return std::filesystem::path("/proc") / std::to_string(pid_) / "root" / mount_point_.path().relative_path();
}

std::int64_t SmallDisk::free_bytes() const {
    struct statvfs s {};
    if (::statvfs(path().c_str(), &s) != 0) return -1;
    return std::int64_t(s.f_bavail) * std::int64_t(s.f_frsize);
}

void SmallDisk::fill(std::int64_t leave) const {
    const int fd = ::open((path() / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    while (free_bytes() > leave)
        if (::write(fd, block.data(), std::size_t(std::min<std::int64_t>(4096, free_bytes() - leave))) <= 0) break;
    ::close(fd);
}

}  // namespace testing_support
