// The lock of the house screen, its gate and the grown-ups' room, played
// through the executable: what closes the gate, where the right answer leads,
// where each link goes, and the sound and music switches, which silence the
// game and are remembered across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "burrowland/build_settings.h"
#include "tests/scenario/grownups/grownups_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace grownups_scenario;
using testing_support::TempDir;
namespace build = burrowland::build;

TEST(GateScenario, AWrongAnswerATapBesideAndTheBackKeyCloseTheGate) {
    TempDir dir;
    const Answers answers = gate_answers(dir.path());
    ASSERT_FALSE(answers.right.empty());
    const std::pair<const char*, std::string> ways[] = {
        {"wrong", answers.wrong}, {"beside", "tap 30 540\n"}, {"back", "back\n"}};
    for (const auto& [name, act] : ways) {
        const fs::path run_dir = dir.path() / name;
        fs::create_directories(run_dir);
        const auto p = play(run_dir, kOpenGate + dump_to(run_dir / "open.json") + act + "wait 40\n" +
                                         "expect room rm_menu\n" + dump_to(run_dir / "closed.json"));
        ASSERT_EQ(p.run.exit_code, 0) << name << p.run.output;
        EXPECT_EQ(instances(read_json(run_dir / "open.json"), "obj_captcha").size(), 1u) << name;
        const auto closed = read_json(run_dir / "closed.json");
        EXPECT_TRUE(instances(closed, "obj_captcha").empty()) << name;
        EXPECT_TRUE(instances(closed, "obj_capBtn").empty()) << name;
        EXPECT_TRUE(instances(closed, "obj_dlg").empty()) << name << ": the back key went past the gate";
    }
}

TEST(GateScenario, TheRightAnswerReachesTheGrownUpsRoomWhoseLinksOpenTheirAddresses) {
    TempDir dir;
    const Answers answers = gate_answers(dir.path());
    const auto p = play(dir.path(), kOpenGate + answers.right +
                                        "wait 40\nexpect room rm_parental\n"
                                        "tap obj_frame_link 0\nwait 12\n"  // privacy policy
                                        "tap obj_frame_link 1\nwait 12\n"  // terms of use
                                        "tap obj_btnOther 0\nwait 12\n"
                                        "tap obj_rate_it 0\nwait 12\n" +
                                        dump_to(dir.path() / "room.json") + "back\nwait 40\nexpect room rm_menu\n");
    ASSERT_EQ(p.run.exit_code, 0) << p.run.output;
    std::vector<std::string> opened;
    for (const auto& c : calls(p, "open_url")) opened.push_back(c["url"]);
    EXPECT_EQ(opened,
              (std::vector<std::string>{std::string(build::privacy_url_other), std::string(build::terms_url_other),
                                        std::string(build::developer_page_other),
                                        "market://details?id=" + std::string(build::package_name)}));
    const auto room = read_json(dir.path() / "room.json");
    EXPECT_EQ(room["metrica"]["first_enter_pc"], true);
    EXPECT_EQ(room["setting"]["rate"], 1);
}

TEST(GateScenario, TheLanguageButtonLeadsToTheLanguagesAndAChangeComesBackToTheGrownUpsRoom) {
    TempDir dir;
    const Answers answers = gate_answers(dir.path());
    // German (the fourth flag of the grid), whose voice pack comes from the packs this build generated. The pack is
    // fetched and installed on the platform's thread at its own pace while the headless steps run as fast as they can:
    // the script waits for the grown-ups' room for as long as that takes.
    const auto p = play(dir.path(), kOpenGate + answers.right +
                                        "wait 40\nexpect room rm_parental\ntap obj_lang_menu 0\nwait 40\n"
                                        "expect room rm_langSel\ntap obj_btn_lang 3\nuntil room rm_parental 1000000\n"
                                        "expect room rm_parental\n" +
                                        dump_to(dir.path() / "back.json"));
    ASSERT_EQ(p.run.exit_code, 0) << p.run.output;
    const auto back = read_json(dir.path() / "back.json");
    EXPECT_EQ(back["globals"]["current_mod"], "de");
    EXPECT_EQ(back["globals"]["room_pre"], "rm_langSel");
}

TEST(GateScenario, OffTheDeviceHasNoConnectionOtherGamesShowsTheNoConnectionDialog) {
    TempDir dir;
    const Answers answers = gate_answers(dir.path(), {"--offline"});
    const auto p =
        play(dir.path(),
             kOpenGate + answers.right + "wait 40\ntap obj_btnOther 0\nwait 14\n" + dump_to(dir.path() / "d.json"),
             {"--offline"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.output;
    EXPECT_TRUE(calls(p, "open_url").empty());
    EXPECT_EQ(instances(read_json(dir.path() / "d.json"), "obj_dlg").size(), 1u);
}

// Plays that are heard after a step of the audio trace.
int plays_after(const fs::path& trace, int step) {
    int n = 0;
    for (const auto& e : scenario::json_lines(trace)) n += e["ev"] == "play" && e["t"].get<int>() > step;
    return n;
}

TEST(SwitchesScenario, SoundAndMusicOffInTheGrownUpsRoomSilenceTheGameAndStayOffAfterARestart) {
    TempDir dir;
    const Answers answers = gate_answers(dir.path());
    // Off go both switches; back home, into the kitchen and a drawer opened: nothing is heard.
    const std::string kitchen = "tap obj_hamster_room_btn 1\nwait 90\ntap obj_hamster_kitchen_environment 3\nwait 30\n";
    const auto first = play(dir.path(), kOpenGate + answers.right +
                                            "wait 40\nexpect room rm_parental\n"
                                            "tap obj_btnSound 0\nwait 12\ntap obj_btnMusic 0\nwait 12\n" +
                                            dump_to(dir.path() / "off.json") + "back\nwait 40\n" + kitchen);
    ASSERT_EQ(first.run.exit_code, 0) << first.run.output;
    const auto off = read_json(dir.path() / "off.json");
    EXPECT_EQ(off["globals"]["sound"], 0);
    EXPECT_EQ(off["globals"]["music"], 0);
    EXPECT_EQ(off["setting"]["sound"], 0);
    EXPECT_EQ(off["setting"]["music"], 0);
    EXPECT_GT(plays_after(first.run.trace, 0), 0) << "the house's music and the clicks before";
    EXPECT_EQ(plays_after(first.run.trace, off["step"].get<int>()), 0);

    const fs::path again = dir.path() / "again";
    fs::create_directories(again);
    fs::copy(dir.path() / "data", again / "data", fs::copy_options::recursive);
    const auto second = play(again, "wait 30\n" + dump_to(again / "start.json") + kitchen);
    ASSERT_EQ(second.run.exit_code, 0) << second.run.output;
    EXPECT_EQ(read_json(again / "start.json")["globals"]["sound"], 0);
    EXPECT_EQ(read_json(again / "start.json")["globals"]["music"], 0);
    EXPECT_EQ(plays_after(second.run.trace, 0), 0) << "no music on the house screen, no sound in the kitchen";
}

// The loops that play at each moment of an audio trace never number more than
// one; the names of the loops in the order they started.
struct Loops {
    int most_at_once = 0;
    std::vector<std::string> started;
};
Loops loops_heard(const fs::path& trace) {
    Loops loops;
    std::set<int> playing;
    for (const auto& e : scenario::json_lines(trace)) {
        if (e["ev"] == "play" && e.value("loop", false)) {
            playing.insert(e["id"].get<int>());
            loops.started.push_back(e["name"]);
        } else if (e["ev"] == "stop" || e["ev"] == "end") {
            playing.erase(e["id"].get<int>());
        }
        loops.most_at_once = std::max(loops.most_at_once, static_cast<int>(playing.size()));
    }
    return loops;
}

// The sounds still playing after a step of the audio trace.
std::vector<std::string> playing_after(const fs::path& trace, int step) {
    std::map<int, std::string> playing;
    for (const auto& e : scenario::json_lines(trace)) {
        if (e["t"].get<int>() > step) break;
        if (e["ev"] == "play") playing[e["id"].get<int>()] = e["name"];
        if (e["ev"] == "stop" || e["ev"] == "end") playing.erase(e["id"].get<int>());
    }
    std::vector<std::string> names;
    for (const auto& [id, name] : playing) names.push_back(name);
    return names;
}

TEST(SwitchesScenario, MusicOffAndOnAgainPlaysEachScreensOwnMusicOneAtATimeAndSoundOffSilencesAll) {
    TempDir dir;
    const Answers answers = gate_answers(dir.path());
    const std::string music_off_and_on = "tap obj_btnMusic 0\nwait 12\ntap obj_btnMusic 0\nwait 12\n";
    const std::string home_then_kitchen =
        "back\nwait 40\nexpect room rm_menu\nwait 60\ntap obj_hamster_room_btn 1\nwait 90\n"
        "expect room rm_hamster_kitchen\nwait 60\n";

    const fs::path music_dir = dir.path() / "music";
    fs::create_directories(music_dir);
    const auto music = play(music_dir, kOpenGate + answers.right + "wait 40\nexpect room rm_parental\n" +
                                           music_off_and_on + home_then_kitchen);
    ASSERT_EQ(music.run.exit_code, 0) << music.run.output;
    const Loops loops = loops_heard(music.run.trace);
    EXPECT_EQ(loops.most_at_once, 1);
    // The house's tune, none in the grown-ups' room, the house's again and the kitchen's.
    EXPECT_EQ(loops.started, (std::vector<std::string>{"snd_menu_bg", "snd_menu_bg", "hamster_bg"}));

    const fs::path sound_dir = dir.path() / "sound";
    fs::create_directories(sound_dir);
    const auto sound =
        play(sound_dir, kOpenGate + answers.right + "wait 40\nexpect room rm_parental\n" + music_off_and_on +
                            "tap obj_btnSound 0\nwait 12\n" + dump_to(sound_dir / "off.json") + home_then_kitchen);
    ASSERT_EQ(sound.run.exit_code, 0) << sound.run.output;
    const int off = read_json(sound_dir / "off.json")["step"];
    EXPECT_EQ(playing_after(sound.run.trace, off), std::vector<std::string>{});
    EXPECT_EQ(plays_after(sound.run.trace, off), 0);
}

}  // namespace
