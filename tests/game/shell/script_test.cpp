#include <gtest/gtest.h>

#include "game/shell/script.h"

namespace {

using game::ScriptCommand;

TEST(Script, ParsesEveryCommand) {
    game::ScriptError error;
    const auto s = game::parse_script(
        "# a comment\nwait 3\ntap 10.5 20\ndown 2 1 2\nmove 2 3 4  # trailing\nup 2\nback\nkey tab\n"
        "screenshot a.png\ndump b.json\nexpect room rm_menu\n\n",
        error);
    ASSERT_TRUE(s) << error.message;
    ASSERT_EQ(s->commands.size(), 10u);
    EXPECT_EQ(s->commands[0].kind, ScriptCommand::Kind::wait);
    EXPECT_EQ(s->commands[0].count, 3);
    EXPECT_EQ(s->commands[0].line, 2);
    EXPECT_EQ(s->commands[1].x, 10.5);
    EXPECT_EQ(s->commands[2].count, 2);
    EXPECT_EQ(s->commands[3].y, 4);
    EXPECT_EQ(s->commands[6].text, "tab");
    EXPECT_EQ(s->commands[9].kind, ScriptCommand::Kind::expect_room);
    EXPECT_EQ(s->commands[9].text, "rm_menu");
}

TEST(Script, ReportsTheFirstBadLine) {
    struct Case {
        const char* text;
        int line;
    };
    for (const Case& c : {Case{"wait 1\njump 3\n", 2}, Case{"wait -1\n", 1}, Case{"wait\n", 1}, Case{"tap 1\n", 1},
                          Case{"tap a b\n", 1}, Case{"down 5 1 1\n", 1}, Case{"key space\n", 1},
                          Case{"expect sound x\n", 1}, Case{"back now\n", 1}, Case{"wait 2\n\n# fine\nup\n", 4}}) {
        game::ScriptError error;
        EXPECT_FALSE(game::parse_script(c.text, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_FALSE(error.message.empty());
    }
}

}  // namespace
