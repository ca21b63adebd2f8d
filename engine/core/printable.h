#pragma once
// Text from a file as a terminal may show it: control characters and bytes
// that are not UTF-8 are written as \xNN, so that a message quoting a file
// never moves the cursor, changes the colours or retitles the window.
#include <string>
#include <string_view>

namespace eng {

std::string printable(std::string_view text);

}  // namespace eng
