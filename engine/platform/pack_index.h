#pragma once
// The pack index: which voice packs a server offers, with what each archive
// must be (its size and SHA-256) and which sound files it holds. The asset
// generator writes it, the remote-asset service reads it from the server, from
// its cache in the data folder or from the copy shipped with the assets.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::platform {

struct PackEntry {
    std::string code;  // two lower-case letters
    std::int64_t version = 0;
    std::int64_t size = 0;           // bytes of the archive
    std::string sha256;              // 64 lower-case hex digits, of the archive
    std::string archive;             // the archive's file name beside the index
    std::vector<std::string> files;  // the sound files it unpacks to
    bool operator==(const PackEntry&) const = default;
};

struct PackIndex {
    std::vector<PackEntry> packs;  // in the server's order

    const PackEntry* find(std::string_view code) const;
    bool operator==(const PackIndex&) const = default;
};

// Limits on what a pack may be; anything beyond them is refused.
inline constexpr std::int64_t max_pack_bytes = 256ll << 20;
inline constexpr std::int64_t max_sound_file_bytes = 16ll << 20;
inline constexpr std::size_t max_pack_files = 2000;
inline constexpr std::size_t max_index_bytes = 1 << 20;

// A language code: two lower-case ASCII letters.
bool is_pack_code(std::string_view code);
// A sound file of a pack: letters, digits, '_', '-' and blanks (one voice line
// name ends in a blank), then ".ogg"; no folders, nothing hidden.
bool is_pack_sound_name(std::string_view name);
// An archive name beside the index: letters, digits, '_', '-', '.', not hidden.
bool is_pack_archive_name(std::string_view name);

// Parses and checks an index; nothing (with the reason in `error`) when any
// entry is malformed, repeated or beyond the limits.
std::optional<PackIndex> parse_pack_index(std::string_view text, std::string* error = nullptr);
// The index as the JSON text that parse_pack_index reads.
std::string pack_index_json(const PackIndex& index);

}  // namespace eng::platform
