#include "engine/storage/installation_key.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/move_aside.h"

namespace eng::storage {
namespace {

enum class KeyFile { missing, unusable, read };

// Checks the file through the descriptor it reads from, so that what is
// checked is what is read. A key of the right size that belongs to this user
// is ours even when a copy or a restore from a backup widened its mode: the
// mode is narrowed again and the key kept, with every record sealed by it. A
// symbolic link (as dotfile managers keep files) is followed when it is this
// user's and leads to this user's key that only its owner can read; the
// target is not ours to narrow, so a wider one is refused.
KeyFile read_key_file(const std::filesystem::path& path, Key& key) {
    struct stat link {};
    const bool linked = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    if (linked && link.st_uid != ::geteuid()) return KeyFile::unusable;
    const int fd = open_regular_file(path);
    if (fd < 0) return errno == ENOENT && !linked ? KeyFile::missing : KeyFile::unusable;
    struct stat info {};
    bool usable = ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() &&
                  info.st_size == static_cast<off_t>(key.size()) &&
                  ::read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    if (usable && (info.st_mode & 077) != 0 && linked) {
        log::line("storage: key file leads to a file readable by others: " + path.string());
        usable = false;
    } else if (usable && (info.st_mode & 077) != 0) {
        const bool narrowed = ::fchmod(fd, 0600) == 0;
        log::line(std::string("storage: key file ") + (narrowed ? "was" : "is") + " readable by others" +
                  (narrowed ? ", now owner-only: " : " and cannot be narrowed: ") + path.string());
    }
    ::close(fd);
    return usable ? KeyFile::read : KeyFile::unusable;
}

}  // namespace

InstallationKey load_or_create_key(const FileArea& area) {
    const std::filesystem::path path = area.writable(key_file_name);
    Key key{};
    const KeyFile found = read_key_file(path, key);
    if (found == KeyFile::read) return {key, true};
    if (found == KeyFile::unusable) {
        const auto kept = move_aside(path);
        if (!kept) return {random_key(), false};  // nothing is written over it
        log::line("storage: key file unusable, kept as " + kept->filename().string() + ", making a new key");
    }
    key = random_key();
    const std::string_view bytes(reinterpret_cast<const char*>(key.data()), key.size());
    return {key, area.writable_ok() && write_file_atomic(path, bytes, FileAccess::private_)};
}

}  // namespace eng::storage
