// The gym played by scripts through the executable, headless: entered from
// the house screen by its room button, then played by touch. What was heard
// comes from the audio trace, what is there from dumps, what is seen from
// screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/gfx/png.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Into the gym: the house screen's gym picture, then the zoom.
const std::string enter_gym = "wait 40\ntap obj_hamster_room_btn 2\nwait 100\nexpect room rm_hamster_gym\n";

// The gym's pieces by their numbers: the rope (10), the hoop (11), box 4; the fitball, item 1.
const std::string rope = "tap obj_hamster_gym_environment 10\n", hoop = "tap obj_hamster_gym_environment 11\n";
const std::string press_box_4 = "down 0 obj_hamster_gym_environment 4\n", fitball = "tap obj_hamster_gym_item 1\n";

std::vector<std::string> play(const std::string& script_body, const fs::path& dir) {
    const auto run = scenario::play(dir, enter_gym + script_body, {"--window", "1024x575", "--seed", "3"});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return scenario::sounds_started(run.trace);
}

int count(const std::vector<std::string>& v, const std::string& name) {
    return static_cast<int>(std::count(v.begin(), v.end(), name));
}

// The names heard, in this order, among everything heard.
bool heard_in_order(const std::vector<std::string>& heard, const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const std::string& name : heard)
        if (at < expected.size() && name == expected[at]) ++at;
    return at == expected.size();
}

// The dumped instances of an object type.
std::vector<nlohmann::json> instances(const fs::path& dump, const std::string& object) {
    const nlohmann::json all = nlohmann::json::parse(std::ifstream(dump));
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& i : all["instances"])
        if (i["object"] == object) out.push_back(i);
    return out;
}

std::string dump(const fs::path& file) { return "dump " + file.string() + "\n"; }
std::string shot(const fs::path& file) { return "screenshot " + file.string() + "\n"; }

// The share of pixels in [x0, x1) x [y0, y1) whose colour differs by more than a few levels.
double share_differing(const fs::path& a_file, const fs::path& b_file, int x0, int y0, int x1, int y1) {
    const auto a = eng::gfx::read_png(a_file.string()), b = eng::gfx::read_png(b_file.string());
    EXPECT_TRUE(a && b && a->width == 1024 && b->width == 1024);
    if (!a || !b) return 0;
    int differing = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const std::size_t i = static_cast<std::size_t>((y * a->width + x) * 4);
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(a->rgba[i + c] - b->rgba[i + c]) > 6) {
                    ++differing;
                    break;
                }
        }
    return all ? double(differing) / all : 0;
}

// The rope and the hoop want three taps in a row.
TEST(GymScenario, TheRopeBringsOutTheJumpersOnTheThirdTapInARow) {
    TempDir dir;
    const fs::path after = dir / "after.json";
    const auto heard = play(rope + "wait 3\n" + rope + "wait 3\n" + rope + "wait 40\n" + dump(after), dir.path());
    EXPECT_EQ(count(heard, "hg_hint_1"), 1);
    EXPECT_EQ(count(heard, "snd_burrowland_gym_subject_emergence"), 1);
    const auto items = instances(after, "obj_hamster_gym_item");
    EXPECT_TRUE(
        std::any_of(items.begin(), items.end(), [](const nlohmann::json& i) { return i["fields"]["idx_item"] == 12; }));
}

TEST(GymScenario, TwoTapsOnTheRopeAndOneOnTheHoopBringOutNothing) {
    TempDir dir;
    const fs::path after = dir / "after.json";
    const auto heard = play(rope + "wait 3\n" + rope + "wait 3\n" + hoop + "wait 40\n" + dump(after), dir.path());
    EXPECT_EQ(count(heard, "snd_burrowland_gym_subject_emergence"), 0);
    EXPECT_EQ(instances(after, "obj_hamster_gym_item").size(), 6u);  // the six lying about from the start
    const auto env = instances(after, "obj_hamster_gym_environment");
    ASSERT_EQ(env.size(), 1u);
    EXPECT_EQ(env[0]["fields"]["tap_countdown"][10], 3);
    EXPECT_EQ(env[0]["fields"]["tap_countdown"][11], 2);
}

TEST(GymScenario, AWholeExerciseWithTheFitball) {
    TempDir dir;
    const fs::path rest = dir / "rest.png", exercising = dir / "exercising.png", back = dir / "back.png";
    const fs::path during = dir / "during.json", after = dir / "after.json";
    const auto heard = play(
        shot(rest) + fitball + "wait 50\n" + shot(exercising) + dump(during) + "wait 200\n" + shot(back) + dump(after),
        dir.path());
    EXPECT_TRUE(heard_in_order(heard, {"tablet_sport_hamster_fitball", "snd_ham_gym_act_1", "snd_ham_gym_idle_0"}));
    const auto hamster = instances(during, "obj_hamster_gym_hamster");
    ASSERT_EQ(hamster.size(), 1u);
    EXPECT_EQ(hamster[0]["animation"], "action_1");
    EXPECT_EQ(instances(during, "obj_hamster_gym_environment")[0]["fields"]["is_block_touch"], true);
    // The camera has closed in on the hamster: the whole picture is another.
    EXPECT_GT(share_differing(rest, exercising, 0, 0, 1024, 575), 0.5);
    // Afterwards the gym looks as before, the fitball back in its place.
    EXPECT_LT(share_differing(rest, back, 0, 0, 1024, 575), 0.05);
    EXPECT_EQ(instances(after, "obj_hamster_gym_environment")[0]["fields"]["is_block_touch"], false);
    EXPECT_EQ(instances(after, "prompt_controller_gym")[0]["fields"]["item_status"][1], "found");
}

// Box 4 stands on the floor left of the hamster.
TEST(GymScenario, ABoxCarriedToTheHamsterIsRefusedAndFliesBack) {
    TempDir dir;
    const fs::path rest = dir / "rest.png", lifted = dir / "lifted.png", refused = dir / "refused.json",
                   after = dir / "after.json";
    const auto heard =
        play(shot(rest) + press_box_4 + "wait 2\nmove 0 300 420\nwait 2\n" + shot(lifted) +
                 "move 0 420 300\nwait 1\nmove 0 512 260\nwait 2\n" + dump(refused) + "up 0\nwait 80\n" + dump(after),
             dir.path());
    // Carried away, the box has left its place.
    EXPECT_GT(share_differing(rest, lifted, 383, 252, 431, 299), 0.3);
    EXPECT_GT(share_differing(rest, lifted, 276, 397, 324, 443), 0.3);
    EXPECT_EQ(instances(refused, "obj_hamster_gym_hamster")[0]["animation"], "wrong");
    const auto box = instances(refused, "obj_hamster_gym_box");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]["fields"]["is_moving_back"], true);
    EXPECT_TRUE(instances(after, "obj_hamster_gym_box").empty());
    EXPECT_EQ(instances(after, "obj_hamster_gym_environment")[0]["fields"]["is_block_touch"], false);
    EXPECT_FALSE(std::any_of(heard.begin(), heard.end(), [](const std::string& s) {
        return s.rfind("snd_burrowland_gym_box", 0) == 0;
    }));  // carried away, it did not open
}

}  // namespace
