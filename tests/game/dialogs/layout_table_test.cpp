// The layout table files: what a line must hold, and the rewrite of one slot.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/dialogs/layout_table.h"

namespace {

// The last line ends in \r\n, so a carriage return must not spoil the y value. The capture starts
// before the parse, to prove that comments and blank lines are skipped without a message.
TEST(LayoutTable, ReadsSlotsAndSkipsCommentsAndBlankLines) {
    eng::log::Capture capture;
    const auto t = game::parse_layout_table("# header\n\n\t\"0\"\t373\t375.5\n\t\"12\"\t-4\t-131.5\r\n", "t");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t.at(0).x, 373);
    EXPECT_EQ(t.at(0).y, 375.5);
    EXPECT_EQ(t.at(12).x, -4);
    EXPECT_EQ(t.at(12).y, -131.5);
    EXPECT_TRUE(capture.lines().empty());
}

// The bad line follows a good one: a size of 1 shows that the good slot survives, and the ":2:" in
// the message that lines are counted from 1.
TEST(LayoutTable, MalformedLinesAreSkippedWithOneLineEach) {
    for (const char* bad :
         {"\t\"0\"\t373", "\t0\t373\t375", "\t\"x\"\t1\t2", "\t\"-1\"\t1\t2", "\t\"0\"\t1\t2\tmore", "\t\"0\"\tnan\t2",
          "\t\"0\"\t1\tinf", "\"0\"\t1\t2", "\t\"99999999999\"\t1\t2", "\t\"0\"\t1e999\t2"}) {
        SCOPED_TRACE(bad);
        eng::log::Capture capture;
        const auto t = game::parse_layout_table(std::string("\t\"1\"\t5\t6\n") + bad + "\n", "get_btn_pos.txt");
        EXPECT_EQ(t.size(), 1u);
        EXPECT_EQ(capture.count("get_btn_pos.txt:2:"), 1);
    }
}

// Slot 10 stands first to show that 1 is matched as a whole number and not as a prefix. The second
// line for slot 1 stays as it was.
TEST(LayoutTable, ReplacesOnlyTheFirstLineOfTheSlot) {
    const std::string text = "# c\n\t\"10\"\t1\t2\n\t\"1\"\t3\t4\n\t\"1\"\t5\t6\n";
    EXPECT_EQ(game::replace_layout_line(text, 1, {600, 375.5}),
              "# c\n\t\"10\"\t1\t2\n\t\"1\"\t600\t375.5\n\t\"1\"\t5\t6\n");
}

// The text lacks a final newline, so one has to go in before the new line, or the slot would
// become part of the comment.
TEST(LayoutTable, AddsASlotTheFileLacks) {
    EXPECT_EQ(game::replace_layout_line("# c", 3, {1.25, -2}), "# c\n\t\"3\"\t1.25\t-2\n");
}

// 512.3333333333334 needs 16 digits; cut to six it would read back as 512.333 and fail the exact
// comparison.
TEST(LayoutTable, WrittenLineReadsBackExactly) {
    const game::LayoutPos pos{512.3333333333334, 287.1};
    const auto t = game::parse_layout_table(game::layout_line(4, pos), "t");
    EXPECT_EQ(t.at(4).x, pos.x);
    EXPECT_EQ(t.at(4).y, pos.y);
}

}  // namespace
