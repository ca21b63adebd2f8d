/*
 * Turns index text into checked entries and back into JSON, and holds the name rules that
 * unpacking applies to archive entries too. Parsing is all or nothing: read_entry checks one pack
 * field by field, parse_pack_index looks for repeated codes, and the first problem ends the whole
 * parse with its reason. Entries that come out therefore keep to the limits and name rules, but an
 * entry built by hand has not been through them.
 */
#include "engine/platform/pack_index.h"

#include <set>

#include <nlohmann/json.hpp>

namespace eng::platform {
namespace {

using nlohmann::json;

// The ASCII ranges are spelled out, so the locale plays no part and '/' or accented letters fail.
// An empty name passes; the callers rule it out themselves.
bool name_chars(std::string_view name, std::string_view extra) {
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || extra.find(c) != std::string_view::npos;
        if (!ok) return false;
    }
    return true;
}

// Upper-case digits are refused, so a hash has just one spelling and can be compared as text.
bool is_hex_sha256(std::string_view s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// The returns use the comma operator: the reason is stored in error first, then nullopt is
// returned.
std::optional<PackEntry> read_entry(const json& j, std::string& error) {
    if (!j.is_object()) return error = "a pack is not an object", std::nullopt;
    PackEntry e;
    // A missing key and a wrong type both give false and leave out as it was, so nothing throws.
    const auto text = [&](const char* key, std::string& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    // 3.0 is refused as it is no integer. A value just above the int64 range comes out negative
    // and fails the range tests below.
    const auto integer = [&](const char* key, std::int64_t& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer()) return false;
        out = it->get<std::int64_t>();
        return true;
    };
    // Checked first because the later messages name the pack by its code.
    if (!text("code", e.code) || !is_pack_code(e.code)) return error = "a pack has no valid code", std::nullopt;
    const std::string who = "pack " + e.code + ": ";
    if (!integer("version", e.version) || e.version < 0) return error = who + "no version", std::nullopt;
    if (!integer("size", e.size) || e.size <= 0 || e.size > max_pack_bytes)
        return error = who + "no size within the limit", std::nullopt;
    if (!text("sha256", e.sha256) || !is_hex_sha256(e.sha256)) return error = who + "no SHA-256", std::nullopt;
    if (!text("archive", e.archive) || !is_pack_archive_name(e.archive))
        return error = who + "no valid archive name", std::nullopt;
    auto files = j.find("files");
    if (files == j.end() || !files->is_array() || files->empty() || files->size() > max_pack_files)
        return error = who + "no file list", std::nullopt;
    // The set finds repeats, while e.files keeps the order of the index.
    std::set<std::string> seen;
    for (const json& f : *files) {
        if (!f.is_string() || !is_pack_sound_name(f.get<std::string>()))
            return error = who + "a file that is no sound file", std::nullopt;
        if (!seen.insert(f.get<std::string>()).second) return error = who + "a file listed twice", std::nullopt;
        e.files.push_back(f.get<std::string>());
    }
    return e;
}

}  // namespace

// The pointer leads into packs and holds only while that vector is unchanged; an unknown code
// gives null.
const PackEntry* PackIndex::find(std::string_view code) const {
    for (const PackEntry& e : packs)
        if (e.code == code) return &e;
    return nullptr;
}

bool is_pack_code(std::string_view code) {
    return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

bool is_pack_sound_name(std::string_view name) {
    constexpr std::string_view ext = ".ogg";
    // A bare ".ogg" is refused, which also makes sure that stem is not empty when its first
    // character is read.
    if (name.size() <= ext.size() || name.size() > 96 || !name.ends_with(ext)) return false;
    const std::string_view stem = name.substr(0, name.size() - ext.size());
    // A blank may end the stem but not begin it: "hi .ogg" passes, " hi.ogg" does not. A dot in
    // the stem fails, so "a.b.ogg" is refused.
    return stem.front() != ' ' && stem.front() != '-' && name_chars(stem, " ");
}

bool is_pack_archive_name(std::string_view name) {
    // "en.tar.gz" passes; ".en.tar" and "en..tar" do not.
    return !name.empty() && name.size() <= 96 && name.front() != '.' && name.find("..") == std::string_view::npos &&
           name_chars(name, ".");
}

std::optional<PackIndex> parse_pack_index(std::string_view text, std::string* error) {
    std::string why;
    const auto fail = [&](std::string reason) -> std::optional<PackIndex> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > max_index_bytes) return fail("the index is too large");
    // With exceptions off, broken text gives a discarded value, which is no object and so fails
    // the next test.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return fail("the index is not a JSON object");
    auto packs = j.find("packs");
    if (packs == j.end() || !packs->is_array()) return fail("the index has no pack list");
    PackIndex index;
    std::set<std::string> codes;
    for (const json& p : *packs) {
        auto entry = read_entry(p, why);
        if (!entry) return fail(why);
        if (!codes.insert(entry->code).second) return fail("pack " + entry->code + " is listed twice");
        index.packs.push_back(std::move(*entry));
    }
    return index;
}

std::string pack_index_json(const PackIndex& index) {
    json packs = json::array();
    for (const PackEntry& e : index.packs) {
        // A list of pairs that each begin with a string becomes a JSON object, not an array.
        packs.push_back({{"code", e.code},
                         {"version", e.version},
                         {"size", e.size},
                         {"sha256", e.sha256},
                         {"archive", e.archive},
                         {"files", e.files}});
    }
    // The keys come out sorted, not in the order above, so the same index always gives the same
    // text.
    return json{{"packs", packs}}.dump(1) + "\n";
}

}  // namespace eng::platform
