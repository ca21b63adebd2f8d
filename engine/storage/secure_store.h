#pragma once
// Key-value maps kept in encrypted, authenticated files of the writable root
// ("setting.json", "upd.map", ...). A file that is missing, altered, cut
// short, from another installation or not a map reads as absent, so the
// caller falls back to its defaults. Safe to use from several threads.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/storage/file_area.h"
#include "engine/storage/installation_key.h"

namespace eng::storage {

class SecureStore {
public:
    explicit SecureStore(FileArea area);

    std::optional<ValueMap> load_map(std::string_view rel);
    // Writes the whole map atomically; false when it is not on disk. Without
    // a key file (the writable root refuses it) maps are kept in memory for
    // this run only and saving reports false.
    bool save_map(std::string_view rel, const ValueMap& map);

private:
    // The installation key, read or made on first use.
    InstallationKey installation_key();

    FileArea area_;
    std::mutex mutex_;
    std::optional<InstallationKey> key_;
    std::map<std::string, ValueMap> in_memory_;
};

}  // namespace eng::storage
