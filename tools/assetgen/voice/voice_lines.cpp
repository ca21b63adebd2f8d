#include "tools/assetgen/voice/voice_lines.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/platform/pack_index.h"

namespace assetgen::voice {
namespace {

// The languages and the espeak-ng voices that speak them: their written
// words, and their spoken forms (Chinese ones are pinyin with tone numbers).
struct Language {
    const char* code;
    const char* voice;
    const char* spoken_voice;
};
constexpr Language language_table[] = {
    {"en", "en", "en"}, {"ru", "ru", "ru"},       {"ar", "ar", "ar"},       {"de", "de", "de"},
    {"es", "es", "es"}, {"fa", "fa", "fa"},       {"fr", "fr-fr", "fr-fr"}, {"he", "he", "he"},
    {"id", "id", "id"}, {"it", "it", "it"},       {"ko", "ko", "ko"},       {"nl", "nl", "nl"},
    {"pl", "pl", "pl"}, {"pt", "pt-br", "pt-br"}, {"ro", "ro", "ro"},       {"th", "th", "th"},
    {"tr", "tr", "tr"}, {"uk", "uk", "uk"},       {"vi", "vi", "vi"},       {"zh", "cmn", "cmn-latn-pinyin"},
};

// The row of a spoken form: the code, this, then what espeak-ng is given.
constexpr std::string_view kSpokenSuffix = ".spoken";

const Language& language(const std::string& code) {
    for (const Language& l : language_table)
        if (code == l.code) return l;
    throw std::runtime_error("no voice for the language " + code);
}

// A name in double quotes at the start of `rest`; moves `rest` past it.
std::string quoted(std::string& rest, const std::string& where) {
    if (rest.empty() || rest[0] != '"') throw std::runtime_error(where + ": a name in double quotes expected");
    const std::size_t end = rest.find('"', 1);
    if (end == std::string::npos) throw std::runtime_error(where + ": the closing double quote is missing");
    // With `"a" packs "b"`, end is 2: the name is `a` and rest keeps ` packs "b"`, its leading
    // blank included.
    std::string name = rest.substr(1, end - 1);
    rest.erase(0, end + 1);
    if (!eng::platform::is_pack_sound_name(name + ".ogg"))
        throw std::runtime_error(where + ": \"" + name + "\" is no sound file name");
    return name;
}

void check_complete(const VoiceLine& line) {
    for (const std::string& code : languages())
        if (!line.words.count(code)) throw std::runtime_error(line.source + ": \"" + line.name + "\" has no " + code);
}

}  // namespace

const std::vector<std::string>& languages() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const Language& l : language_table) out.push_back(l.code);
        return out;
    }();
    return codes;
}

Speech speech(const VoiceLine& line, const std::string& code) {
    const Language& l = language(code);
    if (const auto spoken = line.spoken.find(code); spoken != line.spoken.end())
        return {spoken->second, l.spoken_voice};
    return {line.words.at(code), l.voice};
}

std::vector<VoiceLine> parse_voice_lines(const std::string& text, const std::string& file) {
    std::vector<VoiceLine> lines;
    std::istringstream in(text);
    std::string row;
    for (int number = 1; std::getline(in, row); ++number) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        const std::string where = file + ":" + std::to_string(number);
        if (row.empty() || row[0] == '#') continue;
        if (row[0] == '"') {
            if (!lines.empty()) check_complete(lines.back());
            VoiceLine line;
            line.source = where;
            std::string rest = row;
            line.name = quoted(rest, where);
            line.pack_name = line.name;
            // An optional second name for the voice packs: `"a" packs "a "`.
            if (rest.starts_with(" packs ")) {
                rest.erase(0, 7);
                line.pack_name = quoted(rest, where);
            }
            if (!rest.empty()) throw std::runtime_error(where + ": unexpected text after the name");
            lines.push_back(std::move(line));
            continue;
        }
        const std::size_t blank = row.find(' ');
        std::string code = row.substr(0, blank);
        const bool spoken = code.ends_with(kSpokenSuffix);
        if (spoken) code.resize(code.size() - kSpokenSuffix.size());
        if (std::find(languages().begin(), languages().end(), code) == languages().end())
            throw std::runtime_error(where + ": unknown language \"" + code + "\"");
        if (lines.empty()) throw std::runtime_error(where + ": words before the first name");
        const std::string words = blank == std::string::npos ? "" : row.substr(blank + 1);
        if (words.empty()) throw std::runtime_error(where + ": no words");
        VoiceLine& line = lines.back();
        if (spoken && !line.words.count(code))
            throw std::runtime_error(where + ": the spoken form of " + code + " comes before its words");
        if (!(spoken ? line.spoken : line.words).emplace(code, words).second)
            throw std::runtime_error(where + ": " + row.substr(0, blank) + " twice for \"" + line.name + "\"");
    }
    if (!lines.empty()) check_complete(lines.back());
    return lines;
}

std::vector<std::filesystem::path> voice_line_files(const std::filesystem::path& root) {
    std::vector<std::pair<std::string, std::filesystem::path>> named;
    for (const auto& e : std::filesystem::directory_iterator(root / "voice_lines"))
        if (e.path().extension() == ".txt") named.emplace_back(e.path().stem().string(), e.path());
    for (const auto& e : std::filesystem::directory_iterator(root / "rooms"))
        if (const auto file = e.path() / "voice_lines.txt"; std::filesystem::is_regular_file(file))
            named.emplace_back(e.path().filename().string(), file);
    std::sort(named.begin(), named.end());
    std::vector<std::filesystem::path> files;
    for (auto& [name, file] : named) files.push_back(std::move(file));
    return files;
}

std::vector<VoiceLine> read_voice_lines(const std::filesystem::path& root) {
    std::vector<VoiceLine> all;
    std::set<std::string> names, pack_names;
    for (const auto& f : voice_line_files(root)) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (VoiceLine& line : parse_voice_lines(text.str(), std::filesystem::relative(f, root).string())) {
            if (!names.insert(line.name).second || !pack_names.insert(line.pack_name).second)
                throw std::runtime_error(line.source + ": \"" + line.name + "\" is named twice");
            all.push_back(std::move(line));
        }
    }
    return all;
}

std::filesystem::path generator_folder() { return BURROW_ASSETGEN_DIR; }

}  // namespace assetgen::voice
