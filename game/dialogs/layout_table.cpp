/*
 * Converts between the text of a layout table and slot positions. Reading and rewriting both walk
 * the text with for_each_line: parse_layout_table matches a line from the front with helpers that
 * shrink the view as they go, while replace_layout_line copies the text and swaps one line. A line
 * made by layout_line reads back through parse_slot_line for slots 0 to 999 and finite positions.
 */
#include "game/dialogs/layout_table.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"

namespace game {
namespace {

// Largest slot number a table accepts; the dialogs use a handful.
constexpr int max_slot = 999;

std::string slot_key(int slot) { return "\t\"" + std::to_string(slot) + "\""; }

// Reads a number at the front of rest and drops its characters; on failure rest stays as it was.
// from_chars also accepts "inf" and "nan", which the finite check turns away.
bool parse_number(std::string_view& rest, double& out) {
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), out);
    if (ec != std::errc() || !std::isfinite(out)) return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return true;
}

bool skip(std::string_view& rest, char c) {
    if (rest.empty() || rest.front() != c) return false;
    rest.remove_prefix(1);
    return true;
}

bool parse_slot_line(std::string_view line, int& slot, LayoutPos& pos) {
    if (!skip(line, '\t') || !skip(line, '"')) return false;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), slot);
    // from_chars accepts a minus sign, so negative slots need their own check.
    if (ec != std::errc() || slot < 0 || slot > max_slot) return false;
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    // The final empty check rejects a line with anything after y, even a space.
    return skip(line, '"') && skip(line, '\t') && parse_number(line, pos.x) && skip(line, '\t') &&
           parse_number(line, pos.y) && line.empty();
}

std::string number_text(double v) {
    char buf[32];
    // Gives the shortest text that reads back as the same double, such as 412.5 or 96, whatever
    // the locale.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

template <class F>
void for_each_line(std::string_view text, F&& fn) {
    // For two lines "a" and "b" with no break at the end, fn gets ("a", true) and then ("b",
    // false). A break at the very end yields no extra empty line.
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        fn(line, nl != std::string_view::npos);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}

}  // namespace

LayoutTable parse_layout_table(std::string_view text, std::string_view source) {
    LayoutTable table;
    int number = 0;
    for_each_line(text, [&](std::string_view line, bool) {
        ++number;
        // With CRLF breaks the carriage return is still on the line and would fail the end check
        // after y.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') return;
        int slot = 0;
        LayoutPos pos;
        if (parse_slot_line(line, slot, pos)) {
            table[slot] = pos;
        } else {
            eng::log::line(std::string(source) + ":" + std::to_string(number) + ": not a layout slot, skipped");
        }
    });
    return table;
}

std::string layout_line(int slot, LayoutPos pos) {
    return slot_key(slot) + "\t" + number_text(pos.x) + "\t" + number_text(pos.y);
}

std::string replace_layout_line(std::string_view text, int slot, LayoutPos pos) {
    // The quote after the number keeps slot 1 from matching the line of slot 10.
    const std::string key = slot_key(slot);
    std::string out;
    bool replaced = false;
    for_each_line(text, [&](std::string_view line, bool ends_line) {
        if (!replaced && line.find(key) != std::string_view::npos) {
            out += layout_line(slot, pos);
            // Keeps the CRLF ending of the line being replaced.
            if (!line.empty() && line.back() == '\r') out += '\r';
            replaced = true;
        } else {
            out += line;
        }
        if (ends_line) out += '\n';
    });
    if (!replaced) {
        // An unfinished last line gets its break first, or the new slot would be joined to it.
        if (!out.empty() && out.back() != '\n') out += '\n';
        out += layout_line(slot, pos) + "\n";
    }
    return out;
}

}  // namespace game
