#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/regular_file.h"
#include "engine/gfx/png.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/png_header.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
namespace fs = std::filesystem;

// Runs the game with the arguments, words separated by spaces.
scenario::Run burrowland(const TempDir& dir, const std::string& args) {
    // Splits on whitespace with no quoting, so an argument that is empty or holds a space can't be
    // passed this way.
    std::istringstream in(args);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return scenario::run_game(dir.path(), words);
}

std::string write_script(const TempDir& dir, const std::string& text) {
    // The file name is fixed, so a second call in the same folder replaces the earlier script. The
    // temporary stream closes at the end of its statement, so the text is written before the path
    // is returned.
    const fs::path file = dir.path() / "play.txt";
    std::ofstream(file) << text;
    return file.string();
}

TEST(Cli, PrintPathsGivesOneJsonObject) {
    TempDir data;
    const scenario::Run r =
        burrowland(data, "--print-paths --data-dir " + data.path().string() + " --assets /somewhere/assets");
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const auto j = nlohmann::json::parse(r.output);
    EXPECT_EQ(j["data"], data.path().string());
    EXPECT_EQ(j["assets"], "/somewhere/assets");
    EXPECT_TRUE(fs::exists(j["executable"].get<std::string>()));
}

TEST(Cli, BadCommandLinesExitWithTwo) {
    // Some values sit just past a limit: 1000000001 frames is one more than the 1000000000 named
    // in the message for --frames 0.
    for (const char* args :
         {"--no-such-flag", "--window 12", "--window 0x100", "--os windows", "--frames -1", "--device-lang english",
          "--seed -1", "--seed 1.5", "--window 16384x16384", "--window 8193x100", "--frames 1000000001",
          "--assets /nonexistent", "--layout-editor /tmp"}) {
        TempDir dir;
        const scenario::Run r = burrowland(dir, args);
        EXPECT_EQ(r.exit_code, 2) << args << ": " << r.output;
        EXPECT_FALSE(r.output.empty()) << args;
    }
}

// The game's exit code, or -1 (and the game ended) when it is still running after 10 s.
int exit_code_within_10s(const scenario::Started& game) {
    int status = 0;
    for (int i = 0; i < 1000; ++i) {
        if (::waitpid(game.pid, &status, WNOHANG) == game.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ::usleep(10000);
    }
    scenario::kill_game(game);
    return -1;
}

// A trace named on the command line is a regular file or a new one: a FIFO
// would hold the game in open() for ever, a folder or a device would take the
// lines silently.
TEST(Cli, TracesGoOnlyToRegularFiles) {
    TempDir dir;
    fs::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const char* flag : {"--audio-trace", "--platform-trace"}) {
        for (const fs::path& target : {dir / "fifo", dir / "folder", fs::path("/dev/full"), dir / "missing/t.jsonl"}) {
            SCOPED_TRACE(std::string(flag) + " " + target.string());
            const scenario::Started game = scenario::start_game(
                dir / "out.txt",
                {"--headless", "--frames", "5", "--data-dir", (dir / "data").string(), flag, target.string()});
            EXPECT_EQ(exit_code_within_10s(game), 2);
            const std::string output = eng::read_regular_file(game.log).value_or("");
            EXPECT_NE(output.find(std::string(flag) + ": "), std::string::npos) << output;
            EXPECT_NE(output.find(target.string()), std::string::npos) << output;
        }
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

TEST(Cli, AnAssetFolderWithoutItsBuiltInPlaceholdersIsRefused) {
    TempDir dir;
    fs::create_directories(dir / "assets/builtin");
    const std::string args =
        "--headless --frames 5 --data-dir " + (dir / "data").string() + " --assets " + (dir / "assets").string();
    for (const char* file : {"", "builtin/spr_gear.png"}) {
        if (*file) std::ofstream(dir / "assets" / file) << "a picture";
        const scenario::Run r = burrowland(dir, args);
        EXPECT_EQ(r.exit_code, 2) << file << r.output;
        EXPECT_NE(r.output.find("is not an asset folder"), std::string::npos) << r.output;
    }
}

TEST(Cli, FramesInTheBackgroundCountTowardsTheFrames) {
    TempDir dir;
    const std::string script = write_script(dir, "wait 2\nbackground 1000000000\nwait 2\n");
    const scenario::Started game = scenario::start_game(
        dir / "out.txt", {"--headless", "--frames", "60", "--data-dir", (dir / "data").string(), "--script", script});
    EXPECT_EQ(exit_code_within_10s(game), 0);
}

// A house picture of 16384 x 16384 (an artist's slip of a zero) would take a
// gigabyte; the game takes it for broken, as it does any other bad asset.
TEST(Cli, APictureLargerThanTheGameCanUseIsABrokenAsset) {
    TempDir dir;
    const fs::path picture = dir / "data/burrow_land/home/house.png";
    fs::create_directories(picture.parent_path());
    const std::vector<char> png = testing_support::png_header_only(16384, 16384);
    std::ofstream(picture, std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
    const fs::path dump = dir / "house.json";
    const std::string script = write_script(dir, "wait 30\nexpect room rm_menu\ndump " + dump.string() + "\n");
    const scenario::Run run =
        burrowland(dir, "--headless --device-lang en --data-dir " + (dir / "data").string() + " --script " + script);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const auto state = nlohmann::json::parse(std::ifstream(dump));
    for (const auto& inst : state["instances"]) {
        if (inst["object"] == "obj_hamster_home_ctrl") {
            EXPECT_EQ(inst["sprite"], "builtin/spr_gear");
        }
    }
    const std::string log = eng::read_regular_file(dir / "data/crash.log").value_or("");
    EXPECT_NE(log.find("sprite load error: burrow_land/home/house.png"), std::string::npos) << log;
    EXPECT_NE(log.find("too large (16384 x 16384"), std::string::npos) << log;
}

TEST(Cli, AnEmptyDataFolderIsRefused) {
    TempDir dir;
    // Calls run_game directly because the empty value would vanish in the word splitting and leave
    // --data-dir with no value at all.
    const scenario::Run r = scenario::run_game(dir.path(), {"--headless", "--frames", "1", "--data-dir", ""});
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_NE(r.output.find("--data-dir"), std::string::npos) << r.output;
}

TEST(Cli, LimitsArePrintedAsPlainNumbers) {
    TempDir dir;
    const scenario::Run r = burrowland(dir, "--frames 0");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("from 1 to 1000000000"), std::string::npos) << r.output;
    // The size bound keeps the answer to a short message.
    EXPECT_LT(r.output.size(), 200u) << r.output;
}

TEST(Cli, AScreenshotThatCannotBeWrittenFailsTheRun) {
    TempDir data;
    // Opening a fifo for writing blocks until somebody reads it, so a game that simply opened the
    // target would hang here instead of failing.
    ASSERT_EQ(::mkfifo((data / "fifo").c_str(), 0600), 0);
    fs::create_directories(data / "folder.png");
    for (const fs::path& shot : {data / "fifo", data / "folder.png", data / "missing/shot.png"}) {
        const std::string script = write_script(data, "wait 1\nscreenshot " + shot.string() + "\n");
        const scenario::Run r =
            burrowland(data, "--headless --data-dir " + (data / "d").string() + " --script " + script);
        EXPECT_EQ(r.exit_code, 1) << shot;
        EXPECT_NE(r.output.find("cannot write the screenshot"), std::string::npos) << r.output;
    }
    // Renaming a finished file over the target would succeed on a fifo and destroy it, so the exit
    // code alone would not prove this.
    EXPECT_TRUE(fs::is_fifo(data / "fifo")) << "never replaced";
}

TEST(Cli, ASecondGameOnTheSameDataFolderSaysSoAndLeaves) {
    TempDir dir;
    const fs::path data = dir / "data";
    // Long enough that the first game is still running when the second starts; it is ended by the
    // kill, not by its script.
    const std::string script = write_script(dir, "wait 100000\n");
    const scenario::Started first =
        scenario::start_game(dir / "first.txt", {"--headless", "--data-dir", data.string(), "--script", script});
    // Waits up to 500 times 10 ms, about five seconds, for the first game to write its settings,
    // the sign that it has taken the data folder. Starting the second game earlier would let the
    // two race for it.
    for (int i = 0; i < 500 && !fs::exists(data / "setting.json"); ++i) ::usleep(10000);
    const scenario::Run second = burrowland(dir, "--headless --frames 5 --data-dir " + data.string());
    scenario::kill_game(first);
    EXPECT_EQ(second.exit_code, 1);
    EXPECT_NE(second.output.find("already playing with the data folder " + data.string()), std::string::npos)
        << second.output;
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
    const scenario::Run third = burrowland(dir, "--headless --frames 5 --data-dir " + data.string());
    EXPECT_EQ(third.exit_code, 0) << "the lock ends with the game, however it ends: " << third.output;
}

TEST(Cli, ADataFolderThatCannotBeLockedIsNotPlayedOn) {
    TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data / ".burrowland.lock");
    const scenario::Run run = burrowland(dir, "--headless --frames 5 --data-dir " + data.string());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "the data folder " + data.string() +
                              " cannot be locked against a second game (.burrowland.lock is not a regular file)\n");
    EXPECT_FALSE(fs::exists(data / "setting.json"));
}

TEST(Cli, TheCrashLogKeepsTheLinesOfTheRunBefore) {
    TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    std::ofstream(data / "setting.json") << "not a sealed map";  // the first start says so in the log
    const std::string args = "--headless --frames 5 --device-lang en --data-dir " + data.string();
    ASSERT_EQ(burrowland(dir, args).exit_code, 0);
    const std::string first = eng::read_regular_file(data / "crash.log").value_or("");
    ASSERT_NE(first.find("setting.json"), std::string::npos) << first;
    ASSERT_EQ(burrowland(dir, args).exit_code, 0);
    EXPECT_EQ(eng::read_regular_file(data / "crash.log.1"), first);
    EXPECT_EQ(eng::read_regular_file(data / "crash.log").value_or("").find("setting.json"), std::string::npos);
}

TEST(Cli, TheLayoutEditorIsOnlyForAGivenSourceTree) {
    TempDir dir;
    const fs::path tree = dir / "tree";
    fs::create_directories(tree / "game/dialogs");
    // The editor rewrites files, so it works on a copy and the real source tree stays untouched.
    // The copy creates only the last folder, so its parent must exist already.
    fs::copy(fs::path(std::getenv("BURROW_SOURCE_DIR")) / "game/dialogs/layouts", tree / "game/dialogs/layouts");
    const fs::path table = tree / "game/dialogs/layouts/get_btn_pos.txt";
    // A file replaced by a new one gets another inode even if its text is unchanged, which a
    // comparison of contents would miss. Writing in place would keep the inode.
    const auto inode = [&] {
        struct stat info {};
        ::stat(table.c_str(), &info);
        return info.st_ino;
    };
    const auto before = inode();
    const fs::path dump = dir / "state.json";
    const std::string script =
        write_script(dir, "wait 13\nkey tab\nwait 3\nkey tab\nwait 1\nkey home\nwait 1\ndump " + dump.string() + "\n");
    // Both runs write the same dump file, so this must be called after one run and before the
    // next.
    const auto dialogs = [&] {
        const auto state = nlohmann::json::parse(std::ifstream(dump));
        int n = 0;
        for (const auto& i : state["instances"]) n += i["object"] == "obj_dlg";
        return n;
    };
    // The two runs share script and language and differ only in the editor option and in a fresh
    // data folder each.
    const std::string common = "--headless --device-lang en --script " + script + " --data-dir ";
    scenario::Run r = burrowland(dir, common + (dir / "a").string());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(dialogs(), 0) << "Tab does nothing for a child";
    EXPECT_EQ(inode(), before);
    r = burrowland(dir, common + (dir / "b").string() + " --layout-editor " + tree.string());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(dialogs(), 1);
    EXPECT_NE(inode(), before) << "Home rewrote the table of the tree it was given";
}

TEST(Cli, ScriptPlaysTheStartAndDumpsTheState) {
    TempDir data;
    const fs::path dump = data.path() / "state.json";
    // Only the wait advances the game: expect and dump take no step, so the dump shows step 13.
    const std::string script = write_script(data, "wait 13\nexpect room rm_menu\ndump " + dump.string() + "\n");
    const scenario::Run r =
        burrowland(data, "--headless --device-lang en --data-dir " + data.path().string() + " --script " + script);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const auto j = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(j["room"], "rm_menu");
    EXPECT_EQ(j["step"], 13);
    EXPECT_EQ(j["globals"]["current_mod"], "en");
    EXPECT_EQ(j["globals"]["room_pre"], "rm_start");
    EXPECT_EQ(j["setting"]["run"], 1);
    EXPECT_EQ(j["metrica"].size(), 9u);
    // Compares the whole object, so one more visited room fails. The start room is not in it,
    // though room_pre names it, and room_pre in turn passes over the release room.
    EXPECT_EQ(j["visiting"], nlohmann::json({{"rm_free_res", true}, {"rm_menu", true}}));
    EXPECT_EQ(j["updMap"]["last_showFlex"], "2001-06-12 10:49:15");
    // Collects just the first six, so their order is checked while later instances may change
    // freely.
    std::vector<std::string> objects;  // the instances that live for the run come first
    for (const auto& i : j["instances"])
        if (objects.size() < 6) objects.push_back(i["object"]);
    EXPECT_EQ(objects, (std::vector<std::string>{"obj_age_input_controller", "obj_services", "obj_mtPool", "obj_bg",
                                                 "obj_event_manager", "obj_music_new"}));
    // Index 5 is obj_music_new by the order checked above.
    EXPECT_EQ(j["instances"][5]["depth"], 100500);
}

TEST(Cli, ExpectRoomFailureNamesTheLine) {
    TempDir data;
    const std::string script = write_script(data, "wait 1\n# fine so far\nexpect room rm_langSel\nwait 5\n");
    const scenario::Run r =
        burrowland(data, "--headless --device-lang en --data-dir " + data.path().string() + " --script " + script);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find("line 3"), std::string::npos) << r.output;
}

TEST(Cli, ScriptThatDoesNotParseStopsBeforeTheFirstStep) {
    TempDir data;
    // The first line is valid, yet it must not be played: the whole script is parsed before the
    // game starts.
    const std::string script = write_script(data, "wait 1\nwiggle 3\n");
    const scenario::Run r = burrowland(data, "--headless --data-dir " + data.path().string() + " --script " + script);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find(":2:"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(data.path() / "setting.json"));  // the game never started
}

TEST(Cli, ScreenshotIsAPictureOfTheWindow) {
    TempDir data;
    const fs::path shot = data.path() / "shot.png";
    const std::string script = write_script(data, "wait 1\nscreenshot " + shot.string() + "\n");
    const scenario::Run r =
        burrowland(data, "--headless --window 640x480 --data-dir " + data.path().string() + " --script " + script);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const auto img = eng::gfx::read_png(shot.string());
    // Stops here if the picture can't be read, since the next lines dereference it.
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 640);
    EXPECT_EQ(img->height, 480);
}

TEST(Cli, FramesEndTheRun) {
    TempDir data;
    const scenario::Run r =
        burrowland(data, "--headless --frames 2 --device-lang de --data-dir " + data.path().string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    // Two frames are enough to write the settings, which is why other tests can take this file as
    // the sign of a started game.
    EXPECT_TRUE(fs::exists(data.path() / "setting.json"));
}

// A script that only taps the kitchen's picture: at its end the game quits
// before the kitchen greets the child, unless --frames asks for more steps.
TEST(Cli, AScriptsEndQuitsUnlessFramesAsksForMoreSteps) {
    const std::string script = "wait 40\ntap obj_hamster_room_btn 1\n";
    const auto greeted = [](const scenario::Run& r) {
        const std::vector<std::string> heard = scenario::sounds_started(r.trace);
        return std::find(heard.begin(), heard.end(), "hk_welcome_1") != heard.end();
    };
    TempDir alone, longer;
    const scenario::Run ended = scenario::play(alone.path(), script);
    ASSERT_EQ(ended.exit_code, 0) << ended.output;
    EXPECT_FALSE(greeted(ended));
    const scenario::Run on = scenario::play(longer.path(), script, {"--frames", "200"});
    ASSERT_EQ(on.exit_code, 0) << on.output;
    EXPECT_TRUE(greeted(on));
    int last = 0;
    for (const auto& line : scenario::json_lines(on.trace)) last = std::max(last, line.value("t", 0));
    EXPECT_GT(last, 42);
    EXPECT_LE(last, 200);
}

}  // namespace
