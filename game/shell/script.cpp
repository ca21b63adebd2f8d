#include "game/shell/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/printable.h"

namespace game {
namespace {

using Kind = ScriptCommand::Kind;

struct Syntax {
    const char* word;
    Kind kind;
    // What follows the word: i an integer, n a number, s a word (file, name),
    // p a place: two numbers, or an object type and its number.
    const char* args;
};

constexpr std::array<Syntax, 12> syntax{{
    {"wait", Kind::wait, "i"},
    {"until", Kind::until_room, "ssi"},  // until room NAME N, until instance OBJECT N
    {"background", Kind::background, "i"},
    {"tap", Kind::tap, "p"},
    {"down", Kind::down, "ip"},
    {"move", Kind::move, "inn"},
    {"up", Kind::up, "i"},
    {"back", Kind::back, ""},
    {"key", Kind::key, "s"},
    {"screenshot", Kind::screenshot, "s"},
    {"dump", Kind::dump, "s"},
    {"expect", Kind::expect_room, "ss"},  // expect room NAME
}};

constexpr const char* key_names[] = {"tab", "home", "ctrl", "f11"};

// A finite number: a touch at "nan" or "inf" has no place in the room.
bool parse_number(const std::string& s, double& out) {
    // from_chars takes no leading space or plus sign and ignores the locale; comparing end with
    // the end of the text also refuses a word such as "12px".
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out);
    return err == std::errc{} && end == s.data() + s.size() && std::isfinite(out);
}

bool parse_int(const std::string& s, int& out) {
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A number too large for an int sets err, so it is refused and does not wrap.
    return err == std::errc{} && end == s.data() + s.size();
}

// An object type's name: a letter or an underscore, then letters, digits and
// underscores, as long as a name of the game's at the most.
bool is_object_name(const std::string& s) {
    constexpr std::size_t longest = 64;
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    return !s.empty() && s.size() <= longest && !std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), word);
}

// Whether the word reads as a number at all, finite or not ("inf" does).
bool looks_like_number(const std::string& s) {
    double v = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    return end == s.data() + s.size() && (err == std::errc{} || err == std::errc::result_out_of_range);
}

// A place, from words[at] and words[at + 1]: two numbers, or an object type and its number.
std::string parse_place(const std::vector<std::string>& words, std::size_t at, ScriptCommand& cmd) {
    const std::string &first = words[at], &second = words[at + 1];
    if (!looks_like_number(first) && is_object_name(first)) {
        cmd.object = first;
        if (!parse_int(second, cmd.index) || cmd.index < 0) return "not a whole number: " + excerpt(second);
        return {};
    }
    if (!parse_number(first, cmd.x)) return "not a number: " + excerpt(first);
    if (!parse_number(second, cmd.y)) return "not a number: " + excerpt(second);
    return {};
}

// Fills cmd from the words after the command word; an error text on failure.
std::string parse_args(const Syntax& syn, const std::vector<std::string>& words, ScriptCommand& cmd) {
    const std::string args = syn.args;
    const std::size_t wanted = args.size() + static_cast<std::size_t>(std::count(args.begin(), args.end(), 'p'));
    if (words.size() - 1 != wanted) {
        return std::string("'") + syn.word + "' takes " + std::to_string(wanted) + " argument(s)";
    }
    std::vector<double> numbers;
    std::size_t at = 1;
    for (const char arg : args) {
        const std::string& w = words[at++];
        if (arg == 'i') {
            if (!parse_int(w, cmd.count) || cmd.count < 0) return "not a whole number: " + excerpt(w);
        } else if (arg == 'n') {
            double v = 0;
            if (!parse_number(w, v)) return "not a number: " + excerpt(w);
            numbers.push_back(v);
        } else if (arg == 'p') {
            if (std::string message = parse_place(words, at - 1, cmd); !message.empty()) return message;
            ++at;
        } else {
            cmd.text = w;
        }
    }
    if (numbers.size() == 2) cmd.x = numbers[0], cmd.y = numbers[1];
    switch (cmd.kind) {
        case Kind::down:
        case Kind::move:
        case Kind::up:
            if (cmd.count > 4) return "touch devices are 0 to 4";
            break;
        case Kind::key: {
            bool known = false;
            for (const char* k : key_names) known |= cmd.text == k;
            if (!known) return "unknown key: " + excerpt(cmd.text) + " (tab, home, ctrl or f11)";
            break;
        }
        case Kind::expect_room:
            if (words[1] != "room") return "only 'expect room NAME' can be expected";
            cmd.text = words[2];
            break;
        case Kind::until_room:
            if (words[1] == "instance") {
                cmd.kind = Kind::until_instance;
            } else if (words[1] != "room") {
                return "only 'until room NAME N' and 'until instance OBJECT N' can be waited for";
            }
            cmd.text = words[2];
            break;
        default: break;
    }
    return {};
}

}  // namespace

std::string excerpt(std::string_view text) {
    constexpr std::size_t longest = 60;
    if (text.size() <= longest) return eng::printable(text);
    std::size_t cut = longest;
    // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return eng::printable(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::optional<Script> parse_script(const std::string& text, ScriptError& error) {
    Script script;
    // Editors on some systems begin a UTF-8 file with a byte-order mark.
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(byte_order_mark) ? text.substr(byte_order_mark.size()) : text);
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
        ++line_no;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words_in(raw);
        std::vector<std::string> words;
        for (std::string w; words_in >> w;) words.push_back(w);
        if (words.empty()) continue;

        const Syntax* syn = nullptr;
        for (const Syntax& s : syntax)
            if (words[0] == s.word) syn = &s;
        if (!syn) {
            error = {line_no, "unknown command: " + excerpt(words[0])};
            return std::nullopt;
        }
        ScriptCommand cmd{};
        cmd.kind = syn->kind;
        cmd.line = line_no;
        if (std::string message = parse_args(*syn, words, cmd); !message.empty()) {
            error = {line_no, message};
            return std::nullopt;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

}  // namespace game
