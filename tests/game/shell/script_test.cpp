#include <gtest/gtest.h>

#include "game/input/room_touch.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/shell/script.h"
#include "game/shell/script_runner.h"
#include "tests/game/support/harness.h"
#include "tests/game/support/room_fixture.h"

namespace {

using game::ScriptCommand;

TEST(Script, ParsesEveryCommand) {
    game::ScriptError error;
    const auto s = game::parse_script(
        "# a comment\nwait 3\ntap 10.5 20\ndown 2 1 2\nmove 2 3 4  # trailing\nup 2\nback\nkey tab\n"
        "screenshot a.png\ndump b.json\nexpect room rm_menu\nuntil room rm_menu 900\nuntil instance obj_dlg 5\n\n",
        error);
    ASSERT_TRUE(s) << error.message;
    ASSERT_EQ(s->commands.size(), 12u);
    EXPECT_EQ(s->commands[0].kind, ScriptCommand::Kind::wait);
    EXPECT_EQ(s->commands[0].count, 3);
    EXPECT_EQ(s->commands[0].line, 2);
    EXPECT_EQ(s->commands[1].x, 10.5);
    EXPECT_EQ(s->commands[2].count, 2);
    EXPECT_EQ(s->commands[3].y, 4);
    EXPECT_EQ(s->commands[6].text, "tab");
    EXPECT_EQ(s->commands[9].kind, ScriptCommand::Kind::expect_room);
    EXPECT_EQ(s->commands[9].text, "rm_menu");
    EXPECT_EQ(s->commands[10].kind, ScriptCommand::Kind::until_room);
    EXPECT_EQ(s->commands[10].text, "rm_menu");
    EXPECT_EQ(s->commands[10].count, 900);
    EXPECT_EQ(s->commands[11].kind, ScriptCommand::Kind::until_instance);
    EXPECT_EQ(s->commands[11].text, "obj_dlg");
}

TEST(Script, TapAndDownNameAnObjectAndItsNumber) {
    game::ScriptError error;
    const auto s = game::parse_script("tap obj_hamster_room_btn 2\ndown 3 prompt_controller 16\ntap 1e3 -4\n", error);
    ASSERT_TRUE(s) << error.message;
    EXPECT_EQ(s->commands[0].object, "obj_hamster_room_btn");
    EXPECT_EQ(s->commands[0].index, 2);
    EXPECT_EQ(s->commands[1].count, 3);
    EXPECT_EQ(s->commands[1].object, "prompt_controller");
    EXPECT_EQ(s->commands[1].index, 16);
    EXPECT_EQ(s->commands[2].object, "");
    EXPECT_EQ(s->commands[2].x, 1000);
}

// A script that names what it taps, as a child sees it: the house button of
// the gym, then one of the gym's pieces by its number; and what is not there
// stops the script with the line that asked for it.
TEST(Script, TapsAnInstanceOrAPointOfItWhereItTakesThePress) {
    testing_support::Harness h{testing_support::drawn_at_reference_size()};
    link_generated_assets(h);
    h.boot();
    auto run = [&](const std::string& text) {
        game::ScriptError error;
        auto script = game::parse_script(text, error);
        EXPECT_TRUE(script) << error.message;
        game::ScriptRunner runner(h.game(), std::move(*script), game::script_input(h.game()));
        auto state = runner.advance();
        for (int steps = 0; state == game::ScriptRunner::State::step && steps < 2000; state = runner.advance(), ++steps)
            h.steps(1);
        return std::pair{state, runner.message()};
    };
    const auto [entered, why] =
        run("until room rm_menu 1000\ntap obj_hamster_room_btn 2\nuntil room rm_hamster_gym 100\n"
            "expect room rm_hamster_gym\nwait 60\n");
    EXPECT_EQ(entered, game::ScriptRunner::State::finished) << why;
    const auto* env = h.rt().first<game::obj_hamster_gym_environment>();
    ASSERT_NE(env, nullptr);
    ASSERT_EQ(env->skeleton_animation_get(0), "0_close_idle");
    EXPECT_EQ(run("tap obj_hamster_gym_environment 0\nwait 5\n").first, game::ScriptRunner::State::finished);
    EXPECT_EQ(env->skeleton_animation_get(0).find("0_open"), 0u) << "the locker opens";
    for (const char* missing : {"tap obj_nothing 0\n", "tap obj_hamster_room_btn 0\n", "down 1 obj_btnBack 1\n",
                                "tap obj_hamster_gym_environment 18\n"}) {
        const auto [state, message] = run(std::string("wait 1\n") + missing);
        EXPECT_EQ(state, game::ScriptRunner::State::failed) << missing;
        EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    }
}

// "until room" steps until the game is in the room, "until instance" until an
// instance of the type exists, or either for at most its count of steps, and
// the script goes on either way.
TEST(Script, UntilWaitsForTheRoomOrTheInstanceOrItsSteps) {
    struct Case {
        const char* script;
        int most_steps;  // the run takes at most this many steps
        int least_steps;
    };
    const Case cases[] = {{"until room rm_menu 100000\nexpect room rm_menu\n", 1000, 1},
                          {"until room rm_nowhere 7\n", 7, 7},
                          {"until instance obj_hamster_home_ctrl 100000\nexpect room rm_menu\n", 1000, 1},
                          {"until instance obj_nothing 9\n", 9, 9}};
    for (const Case& c : cases) {
        testing_support::Harness h;
        h.boot();
        game::ScriptError error;
        auto script = game::parse_script(c.script, error);
        ASSERT_TRUE(script) << error.message;
        game::ScriptRunner runner(h.game(), std::move(*script), {});
        int steps = 0;
        auto state = runner.advance();
        for (; state == game::ScriptRunner::State::step && steps < 200000; state = runner.advance()) {
            h.steps(1);
            ++steps;
        }
        EXPECT_EQ(state, game::ScriptRunner::State::finished) << c.script << runner.message();
        EXPECT_LE(steps, c.most_steps) << c.script;
        EXPECT_GE(steps, c.least_steps) << c.script;
    }
}

TEST(Script, ReportsTheFirstBadLine) {
    struct Case {
        const char* text;
        int line;
    };
    for (const Case& c : {Case{"wait 1\njump 3\n", 2},
                          Case{"wait -1\n", 1},
                          Case{"wait\n", 1},
                          Case{"tap 1\n", 1},
                          Case{"tap a b\n", 1},
                          Case{"down 5 1 1\n", 1},
                          Case{"key space\n", 1},
                          Case{"expect sound x\n", 1},
                          Case{"back now\n", 1},
                          Case{"wait 2\n\n# fine\nup\n", 4},
                          Case{"until rooms rm_menu 3\n", 1},
                          Case{"until room rm_menu\n", 1},
                          Case{"until instance 3\n", 1},
                          Case{"tap nan nan\n", 1},
                          Case{"tap inf 3\n", 1},
                          Case{"move 0 1 -inf\n", 1},
                          Case{"tap obj_bg\n", 1},
                          Case{"tap obj_bg -1\n", 1},
                          Case{"tap obj_bg 1.5\n", 1},
                          Case{"tap 3 obj_bg\n", 1},
                          Case{"tap obj-bg 1\n", 1},
                          Case{"down 0 obj_bg\n", 1},
                          Case{"move 0 obj_bg 1\n", 1}}) {
        game::ScriptError error;
        EXPECT_FALSE(game::parse_script(c.text, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_FALSE(error.message.empty());
    }
}

TEST(Script, AByteOrderMarkAtTheStartIsSkipped) {
    game::ScriptError error;
    const auto s = game::parse_script(
        "\xEF\xBB\xBF"
        "wait 3\nback\n",
        error);
    ASSERT_TRUE(s) << error.message;
    ASSERT_EQ(s->commands.size(), 2u);
    EXPECT_EQ(s->commands[0].count, 3);
    // On a later line the three bytes belong to the word, so the command is unknown.
    EXPECT_FALSE(
        game::parse_script("wait 3\n\xEF\xBB\xBF"
                           "back\n",
                           error))
        << "only at the start";
}

TEST(Script, ALongWordIsEchoedAsAShortExcerpt) {
    const std::string token(10 * 1024 * 1024, 'x');
    // The long word stands in turn as the command, a number and a key name, since each has its own
    // error. The message gives the word's full size, 10 * 1024 * 1024 = 10485760 bytes.
    for (const std::string& text : {token + "\n", "tap " + token + " 1\n", "key " + token + "\n"}) {
        game::ScriptError error;
        EXPECT_FALSE(game::parse_script(text, error));
        EXPECT_LT(error.message.size(), 120u);
        EXPECT_NE(error.message.find("10485760 bytes"), std::string::npos) << error.message;
    }
    // A cut never splits a character.
    std::string snowmen;
    for (int i = 0; i < 40; ++i) snowmen += "\xE2\x98\x83";
    // Each snowman takes three bytes, so the first 60 bytes are 20 whole characters out of 40.
    EXPECT_EQ(game::excerpt(snowmen).substr(0, 60), snowmen.substr(0, 60));
    EXPECT_EQ(game::excerpt("short"), "short");
}

TEST(Script, ControlCharactersOfABadLineReachNoTerminal) {
    for (const std::string& text :
         std::vector<std::string>{"\x1B]0;owned\x07\n", "key \x1B[2J\n",
                                  "tap 1 \x9B"
                                  "31m\n",
                                  std::string(50, 'r') + "\x1B" + std::string(20, 'r') + "\n"}) {
        game::ScriptError error;
        EXPECT_FALSE(game::parse_script(text, error));
        for (const unsigned char c : error.message) EXPECT_TRUE(c >= 0x20 && c != 0x7F && c != 0x9B) << error.message;
        EXPECT_NE(error.message.find("\\x"), std::string::npos) << error.message;
    }
}

}  // namespace
