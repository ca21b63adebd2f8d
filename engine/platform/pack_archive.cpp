/*
 * Reads tar archives through libarchive, passing an entry on only after its type, name and stated
 * size are accepted, and builds tar archives in memory. One loop, read_entries, makes the checks
 * for both the real unpacking and the dry run, which differ in where the bytes come from and in
 * their Sink. Entries are passed on as they are met, so a refusal late in the archive comes after
 * earlier files were written. Results travel as text, with an empty string for success.
 */
#include "engine/platform/pack_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/regular_file.h"
#include "engine/platform/pack_index.h"

namespace eng::platform {
namespace {

using ArchivePtr = std::unique_ptr<archive, decltype(&archive_read_free)>;

// Where an accepted entry's bytes go; false stops the unpacking.
struct Sink {
    // Called once per entry, then write for each block, then close. A refusal in the middle of an
    // entry skips close, so the sink's owner must release what open took.
    std::function<bool(const std::string& name)> open;
    std::function<bool(const void* data, std::size_t size)> write;
    std::function<bool()> close;
};

std::string why(archive* a) {
    // libarchive gives null when it has no message, and a std::string must not be built from null.
    const char* text = archive_error_string(a);
    return text ? text : "unknown error";
}

// The name of an entry as a flat file name; "" when it is anything else.
std::string flat_name(const char* path) {
    // "./hello.ogg" becomes "hello.ogg", while "a/hello.ogg" and "../hello.ogg" give "" because
    // '/' is not an allowed character. Only one leading "./" is dropped.
    if (!path) return {};
    std::string name = path;
    if (name.starts_with("./")) name.erase(0, 2);
    return is_pack_sound_name(name) ? name : std::string();
}

// Expects an archive that is opened but not yet read, and returns the first refusal it meets.
std::string read_entries(archive* a, const std::vector<std::string>& expected, const Sink& sink) {
    const std::set<std::string> wanted(expected.begin(), expected.end());
    std::set<std::string> seen;
    std::int64_t total = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF) break;
        // Even a mere warning from libarchive counts as unreadable.
        if (r != ARCHIVE_OK) return std::string("unreadable archive: ") + why(a);
        const char* raw = archive_entry_pathname(entry);
        const std::string shown = raw ? raw : "";
        // A hard link in a tar can carry the regular file type, so the link targets are tested as
        // well as the type.
        if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) || archive_entry_symlink(entry))
            return "not a plain file: " + shown;
        const std::string name = flat_name(raw);
        if (name.empty()) return "not a sound file name: " + shown;
        if (!wanted.count(name)) return "not in the pack's file list: " + shown;
        if (!seen.insert(name).second) return "twice in the archive: " + shown;
        const la_int64_t size = archive_entry_size(entry);
        // The header must state the size, because the content is measured against it below. An
        // empty file is refused; one of exactly max_sound_file_bytes passes.
        if (!archive_entry_size_is_set(entry) || size <= 0 || size > max_sound_file_bytes)
            return "a sound file beyond the size limit: " + shown;
        // Stated sizes are added up before the entry is opened, so a pack over the limit stops
        // without writing the entry that crosses it.
        total += size;
        if (total > max_pack_bytes) return "the pack is beyond the size limit";
        if (!sink.open(name)) return "cannot write " + name;
        std::int64_t written = 0;
        char buffer[1 << 15];
        for (;;) {
            const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
            if (n < 0) return std::string("unreadable archive: ") + why(a);
            if (n == 0) break;
            // Only the first block is tested, for the four bytes that begin an Ogg page; a file of
            // three bytes fails here too.
            if (written == 0 && (n < 4 || std::string_view(buffer, 4) != "OggS")) return "not an Ogg file: " + shown;
            written += n;
            // A block that would pass the stated size is refused before it reaches the sink.
            if (written > size || !sink.write(buffer, std::size_t(n))) return "cannot write " + name;
        }
        // Catches content shorter than stated; close runs only when the sizes agree.
        if (written != size || !sink.close()) return "cannot write " + name;
    }
    // Each name seen was listed and new, so equal counts mean that the two sets are the same.
    if (seen.size() != wanted.size()) return "the archive lacks some of the pack's files";
    return {};
}

// Only tar is enabled, plain or packed with gzip or xz; other formats are refused as unreadable.
ArchivePtr reader() {
    ArchivePtr a(archive_read_new(), archive_read_free);
    archive_read_support_format_tar(a.get());
    archive_read_support_filter_gzip(a.get());
    archive_read_support_filter_xz(a.get());
    return a;
}

}  // namespace

std::string unpack_pack(const std::filesystem::path& archive_path, const std::filesystem::path& staging,
                        const std::vector<std::string>& expected_files) {
    // libarchive leaves the descriptor open: it is closed after the archive is freed.
    const std::unique_ptr<int, void (*)(const int*)> archive_fd(new int(open_regular_file(archive_path)),
                                                                [](const int* fd) {
                                                                    if (*fd >= 0) close(*fd);
                                                                    delete fd;
                                                                });
    ArchivePtr a = reader();
    if (*archive_fd < 0) return "cannot open the archive: missing or not a regular file";
    if (archive_read_open_fd(a.get(), *archive_fd, 1 << 16) != ARCHIVE_OK)
        return std::string("cannot open the archive: ") + why(a.get());
    // Every file is created inside the staging folder's descriptor with a flat
    // name, new and not through a link, so no name in the archive can reach
    // anywhere else.
    const int dir = open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return "cannot open the staging folder";
    // Shared by the three callbacks below; -1 means that no file is open.
    int fd = -1;
    Sink sink{[&](const std::string& name) {
                  fd = openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
                  return fd >= 0;
              },
              [&](const void* data, std::size_t size) {
                  const char* p = static_cast<const char*>(data);
                  // A write may take only part of the data: if 20000 of 32768 bytes are taken, the
                  // loop goes on with the other 12768.
                  while (size > 0) {
                      const ssize_t n = ::write(fd, p, size);
                      if (n <= 0) return false;
                      p += n;
                      size -= std::size_t(n);
                  }
                  return true;
              },
              [&] {
                  const bool ok = fsync(fd) == 0;
                  // fd becomes -1 before the close, so the cleanup after read_entries cannot close
                  // it twice. close stands first in the condition so that it runs even when fsync
                  // failed.
                  return close(std::exchange(fd, -1)) == 0 && ok;
              }};
    std::string error = read_entries(a.get(), expected_files, sink);
    // Still open when the reading stopped in the middle of an entry.
    if (fd >= 0) close(fd);
    // Flushing the files does not cover their names in the folder, so the folder is flushed as
    // well.
    if (error.empty() && fsync(dir) != 0) error = "cannot flush the staging folder";
    close(dir);
    return error;
}

std::string check_pack_archive(const std::string& bytes, const std::vector<std::string>& expected_files) {
    ArchivePtr a = reader();
    if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        return std::string("cannot open the archive: ") + why(a.get());
    // This sink accepts everything, so "cannot write" from here means that the content did not
    // match its stated size.
    Sink sink{[](const std::string&) { return true; }, [](const void*, std::size_t) { return true; },
              [] { return true; }};
    return read_entries(a.get(), expected_files, sink);
}

namespace {

// The returned count tells libarchive that all the bytes were taken.
la_ssize_t append_bytes(archive*, void* user, const void* data, std::size_t size) {
    static_cast<std::string*>(user)->append(static_cast<const char*>(data), size);
    return la_ssize_t(size);
}

}  // namespace

// Can also write folders and links, which read_entries refuses.
std::string write_tar(const std::vector<TarEntry>& entries) {
    std::string out;
    std::unique_ptr<archive, decltype(&archive_write_free)> a(archive_write_new(), archive_write_free);
    archive_write_set_format_ustar(a.get());
    archive_write_add_filter_none(a.get());
    // Keeps the last block from being padded to libarchive's full block size.
    archive_write_set_bytes_in_last_block(a.get(), 1);
    archive_write_open(a.get(), &out, nullptr, append_bytes, nullptr);
    for (const TarEntry& e : entries) {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(entry.get(), e.name.c_str());
        archive_entry_set_mtime(entry.get(), 0, 0);
        archive_entry_set_uid(entry.get(), 0);
        archive_entry_set_gid(entry.get(), 0);
        switch (e.kind) {
            case TarEntry::Kind::file:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                archive_entry_set_perm(entry.get(), 0644);
                archive_entry_set_size(entry.get(), la_int64_t(e.bytes.size()));
                break;
            case TarEntry::Kind::folder:
                archive_entry_set_filetype(entry.get(), AE_IFDIR);
                archive_entry_set_perm(entry.get(), 0755);
                break;
            case TarEntry::Kind::symlink:
                archive_entry_set_filetype(entry.get(), AE_IFLNK);
                archive_entry_set_perm(entry.get(), 0777);
                archive_entry_set_symlink(entry.get(), e.target.c_str());
                break;
            // A hard link is a regular file entry with a link target; no size is set, as no
            // content follows.
            case TarEntry::Kind::hardlink:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                archive_entry_set_perm(entry.get(), 0644);
                archive_entry_set_hardlink(entry.get(), e.target.c_str());
                break;
        }
        archive_write_header(a.get(), entry.get());
        // The bytes of other kinds are ignored.
        if (e.kind == TarEntry::Kind::file) archive_write_data(a.get(), e.bytes.data(), e.bytes.size());
    }
    // Writes the end-of-archive marker and any buffered bytes into out, so it must come before the
    // return.
    archive_write_close(a.get());
    return out;
}

}  // namespace eng::platform
