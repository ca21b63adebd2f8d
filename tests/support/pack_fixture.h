#pragma once
// Voice packs made in a test: archives of small Ogg-looking files with their
// index entries, and a recorder of the service's events.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/platform/pack_archive.h"
#include "engine/platform/pack_index.h"
#include "engine/platform/sha256.h"

namespace testing_support {

// Bytes that pass for a sound file: the Ogg signature, then `tag` padded to `size`.
inline std::string fake_ogg(const std::string& tag, std::size_t size = 2000) {
    std::string bytes = "OggS" + tag;
    bytes.resize(size, 'x');
    return bytes;
}

struct MadePack {
    eng::platform::PackEntry entry;
    std::string bytes;                            // the archive
    std::map<std::string, std::string> contents;  // its plain files by name
};

// A pack of `code` whose archive holds `entries`; its index lists `files`
// (by default the names of the entries).
inline MadePack make_pack(const std::string& code, const std::vector<eng::platform::TarEntry>& entries,
                          std::int64_t version = 1, std::vector<std::string> files = {}) {
    MadePack p;
    p.bytes = eng::platform::write_tar(entries);
    for (const auto& e : entries)
        if (e.kind == eng::platform::TarEntry::Kind::file) p.contents[e.name] = e.bytes;
    if (files.empty())
        for (const auto& e : entries) files.push_back(e.name);
    p.entry = {code, version, std::int64_t(p.bytes.size()), eng::platform::sha256_hex(p.bytes), code + ".tar", files};
    return p;
}

// A pack of plain sound files, each with content tagged by `tag`.
inline MadePack sound_pack(const std::string& code, const std::vector<std::string>& names, const std::string& tag,
                           std::int64_t version = 1, std::size_t size = 2000) {
    std::vector<eng::platform::TarEntry> entries;
    for (const auto& n : names) entries.push_back({n, fake_ogg(tag + n, size)});
    return make_pack(code, entries, version);
}

inline std::string index_of(const std::vector<MadePack>& packs) {
    eng::platform::PackIndex index;
    for (const auto& p : packs) index.packs.push_back(p.entry);
    return eng::platform::pack_index_json(index);
}

class EventLog {
public:
    void add(eng::ValueMap e) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(e));
    }
    std::vector<eng::ValueMap> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::string> statuses() const {
        std::vector<std::string> out;
        for (const auto& e : events()) out.push_back(e.text("status"));
        return out;
    }
    std::string last() const {
        const auto s = statuses();
        return s.empty() ? std::string() : s.back();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<eng::ValueMap> events_;
};

}  // namespace testing_support
