#pragma once
// Small settings files of sections and keys ("consent_info"):
//   [consent]
//   init=1
// Reading is tolerant: comments after ; or #, spaces around names and values,
// CRLF line ends and values in double quotes are accepted, and a line that is
// none of these is skipped. Saving writes the sections and keys in the order
// they were first seen or set, values as they stand; comments are not kept.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/file_area.h"

namespace eng::storage {

class IniFile {
public:
    // Empty when the file is missing or unreadable.
    static IniFile load(const FileArea& area, std::string_view rel);
    static IniFile parse(std::string_view text);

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
