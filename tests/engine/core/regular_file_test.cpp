// Only regular files are read; anything else in their place is refused at
// once, without blocking (a FIFO with no writer would hang a plain open).
#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Binding creates the socket's entry in the folder, and that entry stays after the descriptor is
// closed. The path has to fit in the fixed array of the address with room for its final zero,
// which the zeroed struct supplies.
void make_socket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST(RegularFile, ReadsAWholeRegularFile) {
    TempDir dir;
    // The length is given because a string built from the bare literal would stop at the zero
    // byte; the ten characters include it.
    std::ofstream(dir / "a.txt", std::ios::binary) << std::string("some\0bytes", 10);
    EXPECT_EQ(eng::read_regular_file(dir / "a.txt"), std::string("some\0bytes", 10));
    std::ofstream(dir / "empty.txt");
    // An empty file gives an empty string, which is distinct from the missing value given for a
    // refusal.
    EXPECT_EQ(eng::read_regular_file(dir / "empty.txt"), "");
}

// A folder, a FIFO and a socket where files are looked for.
struct NotFiles {
    NotFiles() {
        fs::create_directories(dir / "folder");
        EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
        make_socket(dir / "socket");
    }
    TempDir dir;
};

struct Case {
    const char* what;
    fs::path path;
    int error;  // 0: opened
};

TEST(RegularFile, RefusesEverythingElseWithoutBlocking) {
    const NotFiles here;
    const TempDir& dir = here.dir;
    const Case cases[] = {
        {"missing", dir / "missing", ENOENT},
        {"a folder", dir / "folder", EISDIR},
        {"a FIFO without a writer", dir / "fifo", EINVAL},
        {"a device", "/dev/zero", EINVAL},
        {"a socket", dir / "socket", ENXIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(eng::read_regular_file(c.path), std::nullopt);
        errno = 0;
        EXPECT_EQ(eng::open_regular_file(c.path), -1);
        EXPECT_EQ(errno, c.error);
    }
}

TEST(RegularFile, WritesOnlyARegularFileAndNeverWaits) {
    const NotFiles here;
    const TempDir& dir = here.dir;
    std::ofstream(dir / "old.txt") << "the run before";
    const Case cases[] = {
        {"new", dir / "new.txt", 0},
        {"there before: emptied", dir / "old.txt", 0},
        {"a folder", dir / "folder", EISDIR},
        {"a FIFO without a reader", dir / "fifo", EINVAL},
        {"a device", "/dev/full", EINVAL},
        {"a socket", dir / "socket", EINVAL},
        {"in a missing folder", dir / "missing/new.txt", ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errno = 0;
        const int fd = eng::create_regular_file(c.path);
        if (c.error != 0) {
            EXPECT_EQ(fd, -1);
            EXPECT_EQ(errno, c.error);
            continue;
        }
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, "x", 1), 1);
        ::close(fd);
        EXPECT_EQ(eng::read_regular_file(c.path), "x");
    }
    // A FIFO with a reader is refused too, and nothing is written into it.
    const int reader = ::open((dir / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    errno = 0;
    EXPECT_EQ(eng::create_regular_file(dir / "fifo"), -1);
    EXPECT_EQ(errno, EINVAL);
    ::close(reader);
}

TEST(RegularFile, FollowsALinkUnlessTold) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is read.
    std::ofstream(dir / "target") << "linked";
    fs::create_symlink(dir / "target", dir / "link");
    EXPECT_EQ(eng::read_regular_file(dir / "link"), "linked");
    errno = 0;
    // Refusing links applies even when the target is a regular file; the error is the one POSIX
    // gives for a link opened with O_NOFOLLOW.
    EXPECT_EQ(eng::open_regular_file(dir / "link", eng::Links::refuse), -1);
    EXPECT_EQ(errno, ELOOP);
}

TEST(RegularFile, AFileLargerThanTheLimitIsRefused) {
    TempDir dir;
    std::ofstream(dir / "big") << std::string(1000, 'x');
    // The limit is the largest size allowed: 1000 bytes pass at 1000 and are refused at 999.
    EXPECT_EQ(eng::read_regular_file(dir / "big", 999), std::nullopt);
    EXPECT_EQ(eng::read_regular_file(dir / "big", 1000)->size(), 1000u);
}

}  // namespace
