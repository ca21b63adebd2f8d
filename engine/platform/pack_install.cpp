/*
 * Builds a pack in a staging folder beside its destination and then renames the folder, so a
 * half-written pack does not appear under its code. A marker file inside the pack records the
 * version and hash that installed_pack reads back. The prefixes of the working folders tell
 * recover_pack_installs, after a killed process, what to drop and what to restore; it must not run
 * during an install, whose staging folder it would delete.
 */
#include "engine/platform/pack_install.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/core/regular_file.h"
#include "engine/platform/pack_archive.h"
#include "engine/storage/atomic_file.h"

namespace eng::platform {
namespace {

namespace fs = std::filesystem;

// These names begin with a dot, so they match neither a sound file name nor a two-letter code.
constexpr const char* marker_name = ".pack";
constexpr const char* staging_prefix = ".staging-";
constexpr const char* aside_prefix = ".replaced-";

// Makes renames and new entries in the folder last through a power loss, which flushing the files
// alone does not.
bool sync_folder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

// Swaps two folders in one step; false where the file system cannot.
bool exchange(const fs::path& a, const fs::path& b) {
    // Both folders must exist and be on the same file system.
    return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

}  // namespace

fs::path pack_folder(const fs::path& root, const std::string& code) { return root / "sound" / code; }

InstalledPack installed_pack(const fs::path& root, const std::string& code) {
    InstalledPack out;
    std::error_code ec;
    const fs::path folder = pack_folder(root, code);
    if (!fs::is_directory(folder, ec)) return out;
    out.present = true;
    // A pack without a readable marker still counts as present, with the marker left at its
    // defaults.
    const auto text = read_regular_file(folder / marker_name);
    if (!text) return out;
    const auto j = nlohmann::json::parse(*text, nullptr, false);
    // A missing key yields null and fails the type test. Both fields must fit, or neither is
    // taken.
    if (j.is_object() && j.value("version", nlohmann::json()).is_number_integer() &&
        j.value("sha256", nlohmann::json()).is_string()) {
        out.marker.version = j["version"].get<std::int64_t>();
        out.marker.sha256 = j["sha256"].get<std::string>();
    }
    return out;
}

// The code becomes part of the paths, so entry should come from a parsed index. The archive's size
// and hash are not compared with the entry here.
std::string install_pack(const fs::path& root, const PackEntry& entry, const fs::path& archive) {
    std::error_code ec;
    const fs::path sound = root / "sound";
    const fs::path target = pack_folder(root, entry.code);
    const fs::path staging = sound / (staging_prefix + entry.code);
    // Files left by an earlier try would make unpacking fail, as it creates each file anew.
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec) return "cannot make the staging folder";
    std::string error = unpack_pack(archive, staging, entry.files);
    if (error.empty()) {
        // Written after the unpacking succeeded, so a staged pack with a marker has all its files.
        const std::string marker = nlohmann::json{{"version", entry.version}, {"sha256", entry.sha256}}.dump();
        if (!storage::write_file_atomic(staging / marker_name, marker)) error = "cannot write the pack's marker";
    }
    if (error.empty() && !sync_folder(sound)) error = "cannot flush the sound folder";
    if (!error.empty()) {
        fs::remove_all(staging, ec);
        return error;
    }
    if (!fs::exists(target, ec)) {
        fs::rename(staging, target, ec);
        if (ec) error = "cannot move the pack in place";
    } else if (exchange(staging, target)) {
        // The new pack is in place; the old one now sits in the staging folder.
    } else {
        // Without an atomic exchange: the old pack moves aside first, and a
        // process killed between the two renames gets it back at its next start.
        const fs::path aside = sound / (aside_prefix + entry.code);
        // A folder with files in it cannot be replaced by a rename, so an old leftover goes first.
        fs::remove_all(aside, ec);
        fs::rename(target, aside, ec);
        if (!ec) fs::rename(staging, target, ec);
        if (ec) {
            // Puts the old pack back if it was moved. This call overwrites ec, so the error is set
            // without consulting it again.
            fs::rename(aside, target, ec);
            error = "cannot move the pack in place";
        } else {
            fs::remove_all(aside, ec);
        }
    }
    sync_folder(sound);
    // Holds the old pack after an exchange or the unused new one after a failure; after a plain
    // rename nothing is left here.
    fs::remove_all(staging, ec);
    return error;
}

void recover_pack_installs(const fs::path& root) {
    std::error_code ec;
    const fs::path sound = root / "sound";
    // The paths are collected first because the loop below renames and deletes entries of the same
    // folder. A missing sound folder gives an empty list.
    std::vector<fs::path> entries;
    for (auto it = fs::directory_iterator(sound, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(it->path());
    for (const fs::path& p : entries) {
        const std::string name = p.filename().string();
        // Either an unfinished pack or the old one left after an exchange; neither is needed.
        if (name.starts_with(staging_prefix)) {
            fs::remove_all(p, ec);
        } else if (name.starts_with(aside_prefix)) {
            // ".replaced-en" gives "en".
            const std::string code = name.substr(std::string(aside_prefix).size());
            if (!is_pack_code(code)) continue;
            const fs::path target = sound / code;
            // If the target exists, the new pack arrived and the old one can go; if not, the old
            // one is moved back.
            if (fs::exists(target, ec))
                fs::remove_all(p, ec);
            else
                fs::rename(p, target, ec);
        }
    }
}

}  // namespace eng::platform
