#include "engine/storage/ini_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/core/regular_file.h"
#include "engine/storage/move_aside.h"
#include "engine/storage/text_file.h"

namespace eng::storage {
namespace {

// Carriage return counts as a blank, which is how CRLF line ends disappear; a line of blanks alone
// becomes empty.
std::string_view trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The size test keeps a single quote character from serving as both the opening and the closing
// one.
std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// A comment runs from ; or # to the end of the line, except inside quotes.
std::string_view strip_comment(std::string_view line) {
    // A quote that is never closed protects the rest of the line, so a later ; or # stays in the
    // value.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (!quoted && (line[i] == ';' || line[i] == '#')) return line.substr(0, i);
    }
    return line;
}

// UTF-8 with no control characters but tabs and line ends.
bool is_text(std::string_view text) {
    std::string plain(text);
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return printable(plain) == plain;
}

// from_chars takes no leading plus, so it is dropped first. The whole text must be used up: "12"
// is a number, "12px" is not.
std::optional<double> to_number(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Gives the shortest text that reads back as the same double, whatever the locale: 0.1 becomes
// "0.1".
std::string from_number(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

IniFile IniFile::load(const FileArea& area, std::string_view rel) {
    const auto path = area.find(rel);
    if (!path) return {};
    // Not read at all when it is larger than such a file ever is.
    const auto text = read_regular_file(*path, max_ini_bytes);
    bool damaged = !text;
    IniFile ini = text ? parse(*text, &damaged) : IniFile{};
    if (!damaged) return ini;
    std::optional<std::filesystem::path> kept;
    if (*path == area.writable(rel)) kept = move_aside(*path);
    log::line(std::string(rel) + " is damaged or not a settings file" +
              (kept ? ", kept as " + kept->filename().string() : std::string()));
    return {};
}

IniFile IniFile::parse(std::string_view text, bool* damaged) {
    IniFile ini;
    std::string section;
    bool unknown = !is_text(text);
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trim(strip_comment(text.substr(0, end)));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty()) continue;  // blank, or a comment
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = trim(line.substr(1, line.size() - 2));
            continue;
        }
        const auto equals = line.find('=');
        const std::string_view key = equals == std::string_view::npos ? "" : trim(line.substr(0, equals));
        if (key.empty()) {
            unknown = true;
            continue;
        }
        ini.set_string(section, key, unquote(trim(line.substr(equals + 1))));
    }
    if (damaged) *damaged = unknown;
    return ini;
}

// Names match exactly, including case. The pointer leads into the stored entries, so it is good
// only until the next change to them.
const std::string* IniFile::lookup(std::string_view section, std::string_view key) const {
    for (const auto& s : sections_) {
        if (s.name != section) continue;
        for (const auto& [k, v] : s.entries) {
            if (k == key) return &v;
        }
    }
    return nullptr;
}

double IniFile::get_real(std::string_view section, std::string_view key, double fallback) const {
    const std::string* value = lookup(section, key);
    return value ? to_number(*value).value_or(fallback) : fallback;
}

std::string IniFile::get_string(std::string_view section, std::string_view key, std::string_view fallback) const {
    const std::string* value = lookup(section, key);
    return value ? *value : std::string(fallback);
}

void IniFile::set_real(std::string_view section, std::string_view key, double value) {
    set_string(section, key, from_number(value));
}

// Creates the section at the end when it is new and replaces an existing value in place, so names
// stay unique and the order of first appearance holds.
void IniFile::set_string(std::string_view section, std::string_view key, std::string_view value) {
    auto s = sections_.begin();
    while (s != sections_.end() && s->name != section) ++s;
    if (s == sections_.end()) s = sections_.insert(s, Section{std::string(section), {}});
    for (auto& [k, v] : s->entries) {
        if (k == key) {
            v = value;
            return;
        }
    }
    s->entries.emplace_back(key, value);
}

std::string IniFile::text() const {
    std::string out;
    for (const auto& section : sections_) {
        // The nameless section needs no header when it comes first. Further down it is written as
        // "[]", which parse reads back as the empty name; without it, its keys would join the
        // section above.
        if (!section.name.empty() || &section != &sections_.front()) out += "[" + section.name + "]\n";
        for (const auto& [key, value] : section.entries) out += key + "=" + value + "\n";
    }
    return out;
}

bool IniFile::save(const FileArea& area, std::string_view rel) const { return write_text(area, rel, text()); }

}  // namespace eng::storage
