#include "engine/storage/installation_key.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace eng::storage {
namespace {

enum class KeyFile { missing, untrusted, read };

// Checks the file through the descriptor it reads from, so that what is
// checked is what is read.
KeyFile read_key_file(const std::filesystem::path& path, Key& key) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno == ENOENT ? KeyFile::missing : KeyFile::untrusted;
    struct stat info {};
    bool trusted = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) == 0 &&
                   info.st_size == static_cast<off_t>(key.size());
    trusted = trusted && ::read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ::close(fd);
    return trusted ? KeyFile::read : KeyFile::untrusted;
}

}  // namespace

InstallationKey load_or_create_key(const FileArea& area) {
    const std::filesystem::path path = area.writable(key_file_name);
    Key key{};
    const KeyFile found = read_key_file(path, key);
    if (found == KeyFile::read) return {key, true};
    if (found == KeyFile::untrusted) log::line("storage: key file not trusted, making a new key: " + path.string());
    key = random_key();
    const std::string_view bytes(reinterpret_cast<const char*>(key.data()), key.size());
    return {key, area.writable_ok() && write_file_atomic(path, bytes, FileAccess::private_)};
}

}  // namespace eng::storage
