#pragma once
// One game per data folder: two games on one folder would each write their
// own records over the other's. The lock is an flock on the folder itself,
// which the system releases when the process ends, however it ends. The game
// that holds it also clears the temporary files that runs killed in the
// middle of a write left behind.
#include <filesystem>

namespace eng::storage {

class DataFolderLock {
public:
    enum class State {
        held,        // this game has the folder
        busy,        // another game holds it
        unavailable  // the folder cannot be opened: nothing to protect on disk
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::unavailable;
};

}  // namespace eng::storage
