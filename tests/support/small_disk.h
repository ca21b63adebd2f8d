#pragma once
// A small file system of the test's own, to see what a full disk does: a tmpfs
// of a few hundred kilobytes or megabytes, mounted inside the mount namespace
// of a helper process (unshare with a user namespace, so no privileges are
// needed where the system allows those) and reached from this process, and
// from the games it starts, through the helper's /proc/PID/root. The helper
// and its file system go when the disk does, or when the test process ends.
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace testing_support {

class SmallDisk {
public:
    explicit SmallDisk(std::int64_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False where no such file system can be made here; then why() says why.
    bool made() const { return made_; }
    const std::string& why() const { return why_; }
    // The root of the small file system.
    std::filesystem::path path() const;
    std::int64_t free_bytes() const;
    // Writes the file "filler" until no more than `leave` bytes are free.
    void fill(std::int64_t leave) const;

private:
    TempDir mount_point_;
    int pid_ = -1;
    int keep_alive_ = -1;  // the helper lives while this end of its stdin is open
    bool made_ = false;
    std::string why_;
};

}  // namespace testing_support
