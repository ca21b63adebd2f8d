#include "engine/core/printable.h"

#include <gtest/gtest.h>

namespace {

TEST(Printable, ControlsAndBrokenUtf8AreEscapedAndTextStaysAsItIs) {
    const std::pair<std::string, std::string> cases[] = {
        {"wait 3", "wait 3"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x98\x83 \xF0\x9F\x90\xB9",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x98\x83 \xF0\x9F\x90\xB9"},
        {"\x1B[2J\x1B]0;owned\x07", "\\x1B[2J\\x1B]0;owned\\x07"},
        {std::string("a\0b\tc\r\x7F", 7), "a\\x00b\\x09c\\x0D\\x7F"},
        {"\xC2\x9B"
         "31m",
         "\\xC2\\x9B31m"},  // the one-character form of ESC [
        {"\x9B"
         "31m \xFF \xC3",
         "\\x9B31m \\xFF \\xC3"},
        {"\xE0\x80\xAF \xED\xA0\x80 \xF4\x90\x80\x80", "\\xE0\\x80\\xAF \\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(eng::printable(text), shown) << shown;
}

}  // namespace
