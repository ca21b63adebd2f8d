/*
 * Checks that a data folder has one holder at a time, and that the holder removes temporary files
 * left by interrupted writes while a refused lock leaves the folder alone. The lock lasts as long
 * as its object, so the tests use scopes to release it.
 */
#include "engine/storage/data_folder_lock.h"

#include <gtest/gtest.h>

#include <fstream>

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
        // Even within one process a second lock on the folder is refused.
        EXPECT_EQ(DataFolderLock(data.path()).state(), State::busy);
    }
    EXPECT_EQ(DataFolderLock(data.path()).state(), State::held) << "free again once the first has ended";
    EXPECT_EQ(DataFolderLock(data / "missing").state(), State::unavailable);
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
