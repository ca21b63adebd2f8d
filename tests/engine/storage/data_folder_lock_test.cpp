#include "engine/storage/data_folder_lock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "tests/engine/storage/temp_folder.h"

namespace eng::storage {
namespace {

using testing::TempFolder;
using State = DataFolderLock::State;

TEST(DataFolderLock, OneGameAtATime) {
    TempFolder data;
    {
        const DataFolderLock first(data.path());
        EXPECT_EQ(first.state(), State::held);
        EXPECT_EQ(DataFolderLock(data.path()).state(), State::busy);
    }
    EXPECT_EQ(DataFolderLock(data.path()).state(), State::held) << "free again once the first has ended";
    EXPECT_EQ(DataFolderLock(data / "missing").state(), State::unwritable);
}

// Runs `body` as the owner of `folder` who is not the superuser, for whom
// permissions hold: the test's own user, or (for root) nobody in a child
// process, with `folder` handed to it. The body's result, or -1.
int as_plain_owner(const std::filesystem::path& temp, const std::filesystem::path& folder,
                   const std::function<bool()>& body) {
    if (::geteuid() != 0) return body() ? 1 : 0;
    constexpr uid_t nobody = 65534;
    if (::chmod(temp.c_str(), 0711) != 0 || ::chown(folder.c_str(), nobody, nobody) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) _exit(::setgid(nobody) == 0 && ::setuid(nobody) == 0 ? (body() ? 1 : 0) : 2);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 2 ? -1 : WEXITSTATUS(status);
}

// A folder that can be written but not listed holds one game; one that cannot
// be written has nothing to protect, for both games.
TEST(DataFolderLock, ByWhatTheFolderAllowsItsOwner) {
    struct Case {
        mode_t mode;
        int denied;  // what the mode takes away, checked so that the case is what it says
        State first, second;
    };
    for (const Case& c :
         {Case{0300, R_OK, State::held, State::busy}, Case{0500, W_OK, State::unwritable, State::unwritable}}) {
        TempFolder temp;
        const auto data = temp / "data";
        std::filesystem::create_directory(data);
        EXPECT_EQ(as_plain_owner(temp.path(), data,
                                 [&] {
                                     if (::chmod(data.c_str(), c.mode) != 0 || ::access(data.c_str(), c.denied) == 0)
                                         return false;
                                     const DataFolderLock first(data);
                                     const DataFolderLock second(data);
                                     return first.state() == c.first && second.state() == c.second;
                                 }),
                  1)
            << std::oct << c.mode;
    }
}

TEST(DataFolderLock, ALockFileThatIsNoFileMakesAWritableFolderUnavailable) {
    log::set_quiet(true);
    for (const std::string kind : {"folder", "FIFO", "link"}) {
        TempFolder data;
        const auto lock_file = data / std::string(lock_file_name);
        if (kind == "folder") {
            std::filesystem::create_directory(lock_file);
        } else if (kind == "FIFO") {
            ASSERT_EQ(::mkfifo(lock_file.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink(data / "elsewhere", lock_file);
        }
        const DataFolderLock lock(data.path());
        EXPECT_EQ(lock.state(), State::unavailable) << kind;
        EXPECT_FALSE(lock.reason().empty()) << kind;
        EXPECT_FALSE(std::filesystem::exists(data / "elsewhere")) << kind;
    }
}

TEST(DataFolderLock, TheHolderClearsTheTemporaryFilesOfInterruptedWrites) {
    log::set_quiet(true);
    TempFolder data;
    std::filesystem::create_directories(data / "sound/de");
    const char* stale[] = {".tmp-4242-0", "sound/de/.tmp-17-3"};
    // Near misses: only names of the form .tmp-number-number may go, at any depth.
    const char* kept[] = {"setting.json", ".tmp-notes", ".tmp-12", ".tmp-1-x", "my.tmp-1-2"};
    for (const char* name : stale) std::ofstream(data / name) << "cut short";
    for (const char* name : kept) std::ofstream(data / name) << "keep";
    {
        const DataFolderLock first(data.path());
        // Its name fits the removal pattern, so it would vanish if the busy lock cleaned up too.
        std::ofstream(data / ".tmp-99-1") << "another game's write in progress";
        const DataFolderLock second(data.path());  // busy: it must not touch the folder
        EXPECT_TRUE(std::filesystem::exists(data / ".tmp-99-1"));
    }
    for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
}

}  // namespace
}  // namespace eng::storage
