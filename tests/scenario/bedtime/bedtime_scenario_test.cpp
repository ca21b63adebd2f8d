// The daily play time played through the executable, in game time: the yawn
// two minutes before its end, the goodnight at the next calm moment, the
// evening house where taps only make a sleepy "zzz", the gate behind which a
// grown-up gives ten more minutes or ends the limit for today, and the
// minutes of a day across restarts, a new day and a clock set back.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/gfx/png.h"
#include "engine/storage/file_area.h"
#include "engine/storage/secure_store.h"
#include "game/grownups/play_time_layout.h"
#include "game/shell/play_time.h"
#include "game/shell/settings.h"
#include "tests/scenario/grownups/grownups_scenario.h"
#include "tests/scenario/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace layout = game::play_time_layout;
using grownups_scenario::instances;
using grownups_scenario::read_json;
using testing_support::TempDir;

constexpr int kSecond = 30, kMinute = 60 * kSecond;  // steps
const eng::DateTime kEvening = eng::DateTime::from_civil(2027, 1, 4, 18, 0, 0);
constexpr const char* kEveningText = "2027-01-04 18:00:00";

// The record of play as a game leaves it: `seconds` played on the day of `day`.
void seed_record(const fs::path& data, eng::DateTime day, double seconds) {
    fs::create_directories(data);
    eng::ValueMap record;
    game::move_to_day(record, game::calendar_day(day));
    game::add_seconds(record, seconds);
    eng::storage::FileArea area(data, data / "no-assets");
    ASSERT_TRUE(eng::storage::SecureStore(area).save_map(game::files::playtime, record));
}

// Plays with a daily play time (15 minutes unless said), the clock at `clock`.
scenario::Run play(const fs::path& dir, const std::string& script, const char* clock = kEveningText,
                   const char* limit = "15") {
    return scenario::play(dir, script,
                          {"--window", "1024x575", "--seed", "11", "--clock", clock, "--play-limit", limit});
}

std::string dump_to(const fs::path& file) { return grownups_scenario::dump_to(file); }
std::string wait(int steps) { return "wait " + std::to_string(steps) + "\n"; }
std::string tap(double x, double y) { return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
// The house screen's lock, which opens the parental gate; the kitchen's house button.
const std::string open_gate = "tap obj_btnParental 0\nwait 12\n";
const std::string kitchen_button = "tap obj_hamster_room_btn 1\n";

nlohmann::json keeper(const nlohmann::json& dump) {
    const auto k = instances(dump, "obj_bedtime");
    return k.empty() ? nlohmann::json() : k[0]["fields"];
}

// The step at which a sound started first after `after`; -1 when it never did.
int started_at(const fs::path& trace, const std::string& name, int after = -1) {
    for (const auto& e : scenario::json_lines(trace))
        if (e["ev"] == "play" && e["name"] == name && e["t"].get<int>() > after) return e["t"];
    return -1;
}

// The tap on the right answer of the gate opened after `before`: a first run of
// the same start, from the same records, looks at the gate.
std::string right_answer(const fs::path& dir, const std::function<void(const fs::path&)>& prepare,
                         const std::string& before) {
    const fs::path probe = dir / "probe";
    prepare(probe / "data");
    play(probe, before + open_gate + dump_to(probe / "gate.json"));
    const auto gate = read_json(probe / "gate.json");
    const auto gates = instances(gate, "obj_captcha");
    if (gates.empty()) return {};
    const auto buttons = instances(gate, "obj_capBtn");
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]["fields"]["num"] == gates[0]["fields"]["num3"])
            return "tap obj_capBtn " + std::to_string(i) + "\n";
    return {};
}

eng::Image screenshot(const fs::path& file) {
    std::string error;
    auto image = eng::gfx::read_png(file.string(), &error);
    EXPECT_TRUE(image) << error;
    return image ? *image : eng::Image{};
}

TEST(BedtimeScenario, FifteenMinutesEndWithAYawnThenAGoodnightAndAnEveningHouseThatOnlySaysZzz) {
    TempDir dir;
    const fs::path d = dir.path();
    const int warning = 13 * kMinute, end = 15 * kMinute;
    const auto run =
        play(d, wait(kSecond) + "screenshot " + (d / "day.png").string() + "\n" + wait(warning + kSecond) +
                    dump_to(d / "warned.json") + wait(end - warning) + wait(3 * kSecond) + dump_to(d / "asleep.json") +
                    "screenshot " + (d / "evening.png").string() + "\n" + tap(369, 369) + wait(2 * kSecond) +
                    tap(700, 380) + wait(kSecond) + dump_to(d / "tapped.json") + wait(35 * kSecond));
    ASSERT_EQ(run.exit_code, 0) << run.output;

    const auto warned = read_json(d / "warned.json");
    EXPECT_EQ(keeper(warned)["bedtime"], "warned");
    EXPECT_EQ(keeper(warned)["play_minutes_today"], 13);
    const int yawn = started_at(run.trace, "bedtime_yawn");
    EXPECT_GE(yawn, warning);
    EXPECT_LT(yawn, warning + kSecond) << "the yawn comes two minutes before the end";
    EXPECT_EQ(scenario::count(scenario::sounds_started(run.trace), "bedtime_yawn"), 1) << "once";

    const auto asleep = read_json(d / "asleep.json");
    EXPECT_EQ(asleep["room"], "rm_menu");
    EXPECT_EQ(keeper(asleep)["bedtime"], "asleep");
    EXPECT_EQ(keeper(asleep)["play_minutes_today"], 15);
    const auto house = instances(asleep, "obj_hamster_home_ctrl");
    ASSERT_EQ(house.size(), 1u);
    EXPECT_EQ(house[0]["fields"]["evening"], true);
    EXPECT_EQ(house[0]["sprite"], "burrow_land/home/house_evening.png");
    const auto sleepers = instances(asleep, "obj_hamster_sleeper");
    EXPECT_EQ(sleepers.size(), 4u) << "a hamster asleep in each room";
    for (const auto& s : sleepers) EXPECT_EQ(s["animation"], "sleep");
    EXPECT_GT(started_at(run.trace, "bedtime_goodnight"), end);
    EXPECT_GT(started_at(run.trace, "snd_lullaby"), end);
    EXPECT_GT(scenario::brightness(screenshot(d / "day.png"), 0, 0, 1024, 100),
              scenario::brightness(screenshot(d / "evening.png"), 0, 0, 1024, 100) + 60)
        << "the sky has gone dark";

    // Taps on a room and on the house open nothing and make the sleepy sound.
    const auto tapped = read_json(d / "tapped.json");
    EXPECT_EQ(tapped["room"], "rm_menu");
    EXPECT_EQ(scenario::count(scenario::sounds_started(run.trace), "snd_zzz"), 2);
    // The lullaby fades out after half a minute.
    bool faded = false;
    for (const auto& e : scenario::json_lines(run.trace))
        faded |= e["ev"] == "gain" && e["name"] == "snd_lullaby" && e["gain"] == 0 && e["fade_ms"].get<int>() > 0;
    EXPECT_TRUE(faded);
}

// The last seconds run out while the hamster eats: the room goes back to the
// house only when the meal is over.
TEST(BedtimeScenario, TheGoodnightWaitsForTheMealToEnd) {
    TempDir dir;
    const fs::path d = dir.path();
    seed_record(d / "data", kEvening, 15 * 60 - 7);
    const std::string kitchen = "wait 40\n" + kitchen_button + "wait 90\nexpect room rm_hamster_kitchen\n";
    const std::string feed =
        "tap obj_hamster_kitchen_environment 3\nwait 36\ndown 0 obj_hamster_kitchen_drag_item 0\nwait 2\nmove 0 450 "
        "380\nwait 2\n"
        "move 0 562 397\nwait 2\nup 0\n";
    const auto run = play(d, kitchen + feed + wait(3 * kSecond) + dump_to(d / "meal.json") +
                                 "until room rm_menu 2000\n" + dump_to(d / "home.json"));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const auto meal = read_json(d / "meal.json");
    EXPECT_EQ(meal["room"], "rm_hamster_kitchen");
    EXPECT_EQ(keeper(meal)["seconds_left"], 0) << "play has run out";
    EXPECT_GT(keeper(meal)["due_steps"], 0);
    EXPECT_EQ(keeper(meal)["bedtime"], "warned") << "not yet asleep";
    const auto hamster = instances(meal, "obj_hamster_kitchen_hamster");
    ASSERT_EQ(hamster.size(), 1u);
    EXPECT_EQ(hamster[0]["animation"], "ham_0") << "the meal goes on";

    const auto home = read_json(d / "home.json");
    EXPECT_EQ(home["room"], "rm_menu");
    EXPECT_EQ(keeper(home)["bedtime"], "asleep");
    // The hamster's idle sound comes back with its idle, when the meal is over.
    const int meal_over = started_at(run.trace, "hamster_eating_ham_idle_0", meal["step"]);
    ASSERT_GT(meal_over, 0);
    EXPECT_GT(home["step"].get<int>(), meal_over) << "the house came after the meal";
    EXPECT_LT(home["step"].get<int>(), meal["step"].get<int>() + 30 * kSecond) << "at most 30 seconds later";
}

// Two minutes before the end the hamster of the room yawns, over its idle, and
// only once.
TEST(BedtimeScenario, InARoomTheHamsterItselfYawns) {
    TempDir dir;
    const fs::path d = dir.path();
    seed_record(d / "data", kEvening, 13 * 60 - 8);
    const auto run =
        play(d, "wait 40\n" + kitchen_button + "wait 90\nexpect room rm_hamster_kitchen\n" + wait(5 * kSecond) +
                    dump_to(d / "yawn.json") + wait(3 * kSecond) + dump_to(d / "after.json"));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const auto tracks = [](const nlohmann::json& dump) {
        std::vector<std::string> out;
        for (const auto& h : instances(dump, "obj_hamster_kitchen_hamster"))
            for (const auto& t : h["tracks"])
                out.push_back(std::to_string(t["track"].get<int>()) + ":" + t["animation"].get<std::string>());
        return out;
    };
    const auto yawning = tracks(read_json(d / "yawn.json"));
    EXPECT_NE(std::find(yawning.begin(), yawning.end(), "1:yawn"), yawning.end()) << ::testing::PrintToString(yawning);
    const auto after = tracks(read_json(d / "after.json"));
    EXPECT_EQ(after.size(), 1u) << "the yawn is over: " << ::testing::PrintToString(after);
    EXPECT_EQ(scenario::count(scenario::sounds_started(run.trace), "bedtime_yawn"), 1);
}

// Asleep from the start: the records say the day's play is over.
void asleep_records(const fs::path& data) { seed_record(data, kEvening, 15 * 60); }

TEST(BedtimeScenario, BehindTheGateAGrownUpGivesTenMoreMinutes) {
    TempDir dir;
    const fs::path d = dir.path();
    const std::string start = "wait 40\nexpect room rm_menu\n";
    const std::string answer = right_answer(d, asleep_records, start);
    ASSERT_FALSE(answer.empty());
    asleep_records(d / "data");
    const auto run =
        play(d, start + dump_to(d / "asleep.json") + open_gate + answer + wait(40) + "expect room rm_playtime\n" +
                    dump_to(d / "playtime.json") + tap(layout::ten_more.x, layout::ten_more.y) +
                    "until room rm_menu 200\n" + wait(2 * kSecond) + dump_to(d / "awake.json"));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(keeper(read_json(d / "asleep.json"))["bedtime"], "asleep");
    const auto room = read_json(d / "playtime.json");
    EXPECT_EQ(instances(room, "obj_play_limit_choice").size(), game::play_limits.size());
    EXPECT_EQ(instances(room, "obj_play_time_give").size(), 2u);
    const auto awake = read_json(d / "awake.json");
    EXPECT_EQ(keeper(awake)["bedtime"], "playing");
    EXPECT_NEAR(keeper(awake)["seconds_left"].get<double>(), 10 * 60, 3);
    EXPECT_EQ(instances(awake, "obj_hamster_home_ctrl")[0]["fields"]["evening"], false);
    EXPECT_EQ(awake["playtime"]["given"], 10);
}

TEST(BedtimeScenario, BehindTheGateAGrownUpEndsTheLimitForToday) {
    TempDir dir;
    const fs::path d = dir.path();
    const std::string start = "wait 40\n";
    const std::string answer = right_answer(d, asleep_records, start);
    ASSERT_FALSE(answer.empty());
    asleep_records(d / "data");
    const auto run = play(d, start + open_gate + answer + wait(40) + "expect room rm_playtime\n" +
                                 tap(layout::no_limit.x, layout::no_limit.y) + "until room rm_menu 200\n" +
                                 wait(3 * kMinute) + dump_to(d / "later.json"));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const auto later = read_json(d / "later.json");
    EXPECT_EQ(keeper(later)["bedtime"], "playing");
    EXPECT_EQ(keeper(later)["seconds_left"], -1) << "nothing limits play today";
    EXPECT_EQ(keeper(later)["play_minutes_today"], 18);
    EXPECT_EQ(later["playtime"]["lifted"], true);
}

// Two minutes on the evening of the 4th, then a second start: later that
// day, the next morning, or with the clock set back to the 3rd.
TEST(BedtimeScenario, TheDaysMinutesOutlastARestartAndANewDayStartsAfresh) {
    TempDir dir;
    const fs::path first = dir.path() / "first";
    fs::create_directories(first);
    ASSERT_EQ(play(first, wait(2 * kMinute + kSecond)).exit_code, 0);
    struct Case {
        const char* name;
        const char* clock;
        int minutes_today;
        const char* day;
    } cases[] = {
        {"restart", "2027-01-04 19:30:00", 2, "2027-01-04"},
        {"next_day", "2027-01-05 08:00:00", 0, "2027-01-05"},
        {"clock_set_back", "2027-01-03 20:00:00", 2, "2027-01-04"},
    };
    for (const Case& c : cases) {
        const fs::path again = dir.path() / c.name;
        fs::create_directories(again);
        fs::copy(first / "data", again / "data", fs::copy_options::recursive);
        fs::remove(again / "data" / ".burrowland.lock");
        const auto run = play(again, wait(kSecond) + dump_to(again / "d.json"), c.clock);
        ASSERT_EQ(run.exit_code, 0) << c.name << run.output;
        const auto d = read_json(again / "d.json");
        EXPECT_EQ(keeper(d)["play_minutes_today"], c.minutes_today) << c.name;
        EXPECT_EQ(d["playtime"]["day"], c.day) << c.name;
        EXPECT_GE(d["playtime"]["played 2027-01-04"].get<double>(), 2 * 60) << c.name << ": the 4th keeps its minutes";
    }
}

TEST(BedtimeScenario, TheGameInTheBackgroundDoesNotPlay) {
    TempDir dir;
    const fs::path d = dir.path();
    const auto run = play(d, wait(20 * kSecond) + "background " + std::to_string(10 * kMinute) + "\n" +
                                 wait(20 * kSecond) + dump_to(d / "d.json"));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NEAR(keeper(read_json(d / "d.json"))["play_seconds_today"].get<double>(), 40, 2);
}

// The seconds played on the disk, as a next start finds them.
double stored_seconds(const fs::path& data) {
    eng::storage::FileArea area(data, data / "no-assets");
    const auto record = eng::storage::SecureStore(area).load_map(game::files::playtime);
    return record ? game::seconds_today(*record) : -1;
}

// A phone may end a game in the background without a word: the seconds played
// are on the disk by then. A game that quits keeps them too.
TEST(BedtimeScenario, TheSecondsPlayedAreKeptWhenTheGameGoesAwayAndWhenItQuits) {
    TempDir dir;
    const fs::path away = dir.path() / "away", quits = dir.path() / "quits";
    fs::create_directories(away);
    std::ofstream(away / "script.txt") << wait(40 * kSecond) << "background 1000000000\n";
    const char* build = std::getenv("BURROW_BINARY_DIR");
    const scenario::Started game = scenario::start_game(
        away / "log.txt", {"--headless", "--device-lang", "en", "--data-dir", (away / "data").string(), "--assets",
                           (fs::path(build ? build : ".") / "assets").string(), "--script",
                           (away / "script.txt").string(), "--clock", kEveningText});
    double kept = -1;
    for (int i = 0; i < 3000 && kept < 39; ++i) {
        ::usleep(10000);
        kept = stored_seconds(away / "data");
    }
    scenario::kill_game(game);
    EXPECT_NEAR(kept, 40, 1.5) << "in the background";

    fs::create_directories(quits);
    ASSERT_EQ(play(quits, wait(20 * kSecond)).exit_code, 0);
    EXPECT_NEAR(stored_seconds(quits / "data"), 20, 1.5) << "at the end";
}

TEST(BedtimeScenario, TheCommandLineSetsTheDailyPlayTimeOfTheGrownUpsRoom) {
    TempDir dir;
    const fs::path d = dir.path();
    const auto set = play(d, wait(kSecond) + dump_to(d / "set.json"), kEveningText, "30");
    ASSERT_EQ(set.exit_code, 0) << set.output;
    EXPECT_EQ(read_json(d / "set.json")["setting"]["play_limit"], 30);
    // A later start without the flag keeps it.
    const auto kept = scenario::play(d, wait(kSecond) + dump_to(d / "kept.json"), {"--window", "1024x575"});
    ASSERT_EQ(kept.exit_code, 0) << kept.output;
    EXPECT_EQ(keeper(read_json(d / "kept.json"))["play_limit"], 30);
    const auto wrong = scenario::play(d, wait(1), {"--play-limit", "20"});
    EXPECT_EQ(wrong.exit_code, 2);
    EXPECT_NE(wrong.output.find("--play-limit"), std::string::npos) << wrong.output;
}

}  // namespace
