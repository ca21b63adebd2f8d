/*
 * Loads and saves maps by relative path, going through the path check and the installation key
 * first. With a persisted key, maps are sealed files under the writable root; without one, they
 * live in in_memory_. The mutex guards the cached key and the in-memory maps, but is not held
 * during the reading and writing of map files.
 */
#include "engine/storage/secure_store.h"

#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/map_file.h"
#include "engine/storage/move_aside.h"
#include "engine/storage/relative_path.h"

namespace eng::storage {
namespace {

std::optional<ValueMap> open_sealed(const Key& key, const std::string& name, const std::filesystem::path& file) {
    const auto sealed = read_regular_file(file);
    return sealed ? open_map(key, name, *sealed) : std::nullopt;
}

}  // namespace

SecureStore::SecureStore(FileArea area) : area_(std::move(area)) {}

InstallationKey SecureStore::installation_key() {
    // Held across loading as well, so that two threads on first use cannot each create a key.
    std::lock_guard lock(mutex_);
    if (!key_) key_ = load_or_create_key(area_);
    return *key_;
}

std::optional<ValueMap> SecureStore::load_map(std::string_view rel) {
    const auto name = safe_relative(rel);
    if (!name) return std::nullopt;
    // Must come before the lock below: installation_key takes the same mutex, which is not
    // recursive. The copy can then be used without the lock.
    const InstallationKey key = installation_key();
    if (!key.persisted) {
        std::lock_guard lock(mutex_);
        const auto it = in_memory_.find(name->generic_string());
        return it == in_memory_.end() ? std::nullopt : std::optional<ValueMap>(it->second);
    }
    const std::filesystem::path file = area_.writable_root() / *name;
    // The normalised name is what gets authenticated, so "a/./b" and "a/b" open the same map.
    // save_map must build it the same way.
    const std::string sealed_name = name->generic_string();
    struct stat info {};
    // Separates a missing file from one that is there but does not open; only the latter is moved
    // aside.
    if (::lstat(file.c_str(), &info) == 0) {
        if (auto map = open_sealed(key.key, sealed_name, file)) return map;
        // Kept beside the new file: with the right key back, a later start opens it.
        const auto kept = move_aside(file);
        log::line("storage: " + sealed_name + " cannot be read (damaged, foreign or not a file)" +
                  (kept ? ", kept as " + kept->filename().string() : std::string()));
    }
    // Reached when the file is missing as well as after a move. The copies are opened under the
    // original name, because that is the name they were sealed with. A recovered map is returned
    // but not written back, so the copy stays where it is.
    for (const auto& kept : moved_aside(file)) {
        if (auto map = open_sealed(key.key, sealed_name, kept)) {
            log::line("storage: " + sealed_name + " recovered from " + kept.filename().string());
            return map;
        }
    }
    return std::nullopt;
}

bool SecureStore::save_map(std::string_view rel, const ValueMap& map) {
    const auto name = safe_relative(rel);
    if (!name) return false;
    const InstallationKey key = installation_key();
    // A file sealed with a key that is not kept could not be opened by a later run.
    if (!key.persisted) {
        std::lock_guard lock(mutex_);
        in_memory_[name->generic_string()] = map;
        return false;
    }
    const auto sealed = seal_map(key.key, name->generic_string(), map);
    if (!sealed) {
        log::line("storage: map has text that is not UTF-8, not saved: " + name->generic_string());
        return false;
    }
    return write_file_atomic(area_.writable_root() / *name, *sealed);
}

}  // namespace eng::storage
