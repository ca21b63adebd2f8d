#pragma once
// One layout table of the dialogs: room positions keyed by slot number, kept
// as a text file with one slot a line: a tab, the slot number in double
// quotes, a tab, x, a tab, y. Lines starting with "#" and blank lines are
// comments. The desktop layout editor rewrites one slot's line in place.
#include <map>
#include <string>
#include <string_view>

namespace game {

struct LayoutPos {
    double x = 0, y = 0;
};

using LayoutTable = std::map<int, LayoutPos>;

// The slots of a table file. A line that is neither a comment nor a slot is
// skipped with one debug line naming `source` and the line number.
LayoutTable parse_layout_table(std::string_view text, std::string_view source);

// The line of one slot, without its line break.
std::string layout_line(int slot, LayoutPos pos);

// The text with the first line of `slot` replaced by its new position (a
// line added at the end when the slot has none); every other line unchanged.
std::string replace_layout_line(std::string_view text, int slot, LayoutPos pos);

}  // namespace game
