#include "engine/storage/secure_store.h"

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/map_file.h"
#include "engine/storage/relative_path.h"

namespace eng::storage {

SecureStore::SecureStore(FileArea area) : area_(std::move(area)) {}

InstallationKey SecureStore::installation_key() {
    std::lock_guard lock(mutex_);
    if (!key_) key_ = load_or_create_key(area_);
    return *key_;
}

std::optional<ValueMap> SecureStore::load_map(std::string_view rel) {
    const auto name = safe_relative(rel);
    if (!name) return std::nullopt;
    const InstallationKey key = installation_key();
    if (!key.persisted) {
        std::lock_guard lock(mutex_);
        const auto it = in_memory_.find(name->generic_string());
        return it == in_memory_.end() ? std::nullopt : std::optional<ValueMap>(it->second);
    }
    const auto sealed = read_file(area_.writable_root() / *name);
    if (!sealed) return std::nullopt;
    auto map = open_map(key.key, name->generic_string(), *sealed);
    if (!map) log::line("storage: map file unreadable, ignored: " + name->generic_string());
    return map;
}

bool SecureStore::save_map(std::string_view rel, const ValueMap& map) {
    const auto name = safe_relative(rel);
    if (!name) return false;
    const InstallationKey key = installation_key();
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
