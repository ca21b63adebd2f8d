/*
 * Checks that write_file_atomic either puts the whole content in place or fails and leaves what
 * was there, with no temporary file remaining. Each test works in its own TempFolder and reads
 * results back through read_regular_file, counting folder entries where leftovers matter.
 */
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "tests/engine/storage/temp_folder.h"

namespace eng::storage {
namespace {

using testing::TempFolder;

// The mask drops the file type bits, leaving a value that compares directly with octal modes such
// as 0600.
mode_t permissions(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 0777;
}

// Not recursive, but names starting with a dot are counted, so a hidden leftover would raise the
// number.
std::size_t entries_in(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { log::set_quiet(true); }
    TempFolder temp;
};

TEST_F(AtomicFileTest, WritesReplacesAndCreatesParentFolders) {
    const auto path = temp / "a/b/setting.json";
    ASSERT_TRUE(write_file_atomic(path, "first"));
    EXPECT_EQ(read_regular_file(path), "first");
    // The length is given because a plain literal would end at the NUL: 6 + 1 + 10 = 17 bytes.
    ASSERT_TRUE(write_file_atomic(path, std::string("second\0with a NUL", 17)));
    EXPECT_EQ(read_regular_file(path), std::string("second\0with a NUL", 17));
    ASSERT_TRUE(write_file_atomic(path, ""));
    EXPECT_EQ(read_regular_file(path), "");
    EXPECT_EQ(entries_in(temp / "a/b"), 1u) << "no temporary file is left behind";
}

// 255 bytes is the usual limit for one name, so a temporary name made by lengthening the target's
// would be rejected.
TEST_F(AtomicFileTest, TheLongestFileNameCanBeWritten) {
    const auto path = temp / std::string(255, 'n');
    ASSERT_TRUE(write_file_atomic(path, "first"));
    ASSERT_TRUE(write_file_atomic(path, "second"));
    EXPECT_EQ(read_regular_file(path), "second");
}

TEST_F(AtomicFileTest, LargeContentArrivesWhole) {
    std::string big(3'000'000, '\0');
    // The pattern repeats every 251 bytes, a prime, so a block of 4096 lost or written twice
    // shifts it and shows.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7919 % 251);
    ASSERT_TRUE(write_file_atomic(temp / "big.bin", big));
    EXPECT_EQ(read_regular_file(temp / "big.bin"), big);
}

TEST_F(AtomicFileTest, FailedRenameKeepsTheOldContent) {
    // A non-empty folder cannot be replaced by a file, not even by root.
    const auto target = temp / "upd.map";
    ASSERT_TRUE(write_file_atomic(target / "inside", "old"));
    log::Capture capture;
    EXPECT_FALSE(write_file_atomic(target, "new"));
    EXPECT_EQ(read_regular_file(target / "inside"), "old");
    EXPECT_EQ(entries_in(temp.path()), 1u) << "the temporary file is removed";
    EXPECT_EQ(capture.count("cannot write"), 1);
}

TEST_F(AtomicFileTest, FailsWhenTheFolderCannotBeMade) {
    ASSERT_TRUE(write_file_atomic(temp / "plain", "a file"));
    EXPECT_FALSE(write_file_atomic(temp / "plain/sub/file.txt", "x"));
    // Neither an empty path nor one ending in a slash names a file.
    EXPECT_FALSE(write_file_atomic(std::filesystem::path{}, "x"));
    EXPECT_FALSE(write_file_atomic(temp / "folder/", "x"));
    EXPECT_EQ(read_regular_file(temp / "plain"), "a file");
}

TEST_F(AtomicFileTest, PrivateFilesAreOwnerOnlyAndSharedFilesReadable) {
    ASSERT_TRUE(write_file_atomic(temp / "key", "secret", FileAccess::private_));
    EXPECT_EQ(permissions(temp / "key"), 0600u);
    // The mask belongs to the process; fixing it makes 0644 independent of the caller's
    // environment.
    const mode_t old_mask = ::umask(022);
    ASSERT_TRUE(write_file_atomic(temp / "text", "open"));
    ::umask(old_mask);
    EXPECT_EQ(permissions(temp / "text"), 0644u);
}

}  // namespace
}  // namespace eng::storage
