#pragma once
// One game per data folder: two games on one folder would each write their
// own records over the other's. The lock is an flock on a file inside the
// folder (".burrowland.lock"), which the system releases when the process
// ends, however it ends; a file, not the folder itself, so that it holds on a
// folder that can be written but not listed. The game that holds it also
// clears the temporary files that runs killed in the middle of a write left
// behind.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng::storage {

inline constexpr std::string_view lock_file_name = ".burrowland.lock";

class DataFolderLock {
public:
    enum class State {
        held,         // this game has the folder
        busy,         // another game holds it
        unwritable,   // the folder cannot be written: nothing of it to protect
        unavailable,  // the folder can be written but not locked: a game must not play on it
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is unavailable, as the system said it.
    const std::string& reason() const { return reason_; }

private:
    int fd_ = -1;
    State state_ = State::unavailable;
    std::string reason_;
};

}  // namespace eng::storage
