#pragma once
// Small settings files of sections and keys ("consent_info"):
//   [consent]
//   init=1
// Reading is tolerant: comments after ; or #, spaces around names and values,
// CRLF line ends and values in double quotes are accepted. Parsing skips a
// line that is none of these; loading takes such a file for damaged (cut off,
// or not of this format at all), as it does one that is not text or is larger
// than such a file ever is, and keeps it aside. Saving writes the sections and
// keys in the order they were first seen or set, values as they stand;
// comments are not kept.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/file_area.h"

namespace eng::storage {

// Larger than any settings file of the game: not read at all, and kept aside.
inline constexpr std::size_t max_ini_bytes = 64 * 1024;

class IniFile {
public:
    // Empty when the file is missing, unreadable or damaged; a damaged one in
    // the writable root is moved aside (move_aside.h), so that saving does not
    // write over it.
    static IniFile load(const FileArea& area, std::string_view rel);
    // `damaged` (when given) tells whether a line was none of the known forms,
    // or the text has bytes that are no text.
    static IniFile parse(std::string_view text, bool* damaged = nullptr);

    // The fallback when the key is absent or, for get_real, not a number.
    double get_real(std::string_view section, std::string_view key, double fallback) const;
    std::string get_string(std::string_view section, std::string_view key, std::string_view fallback) const;
    void set_real(std::string_view section, std::string_view key, double value);
    void set_string(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;
    // Writes into the writable root atomically; false on failure.
    bool save(const FileArea& area, std::string_view rel) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    const std::string* lookup(std::string_view section, std::string_view key) const;

    std::vector<Section> sections_;
};

}  // namespace eng::storage
