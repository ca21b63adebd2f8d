// The age gate played through the executable: asked for by the desktop's
// consent service, shown on the first house screen, a year picked by dragging
// and flinging the picker, confirmed, and never shown again in the run.
#include <gtest/gtest.h>

#include "tests/scenario/grownups/grownups_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace grownups_scenario;
using testing_support::TempDir;

// A finger that drags the wheel up and lets go while still moving.
const std::string kFling =
    "down 0 512 340\nwait 1\nmove 0 512 330\nwait 1\nmove 0 512 315\nwait 1\nmove 0 512 290\nwait 1\n"
    "move 0 512 260\nwait 1\nup 0\n";

TEST(AgeGateScenario, AYearPickedByDraggingAndFlingingIsHandedOverAndTheHouseScreenFollowsOnce) {
    TempDir dir;
    const fs::path d = dir.path();
    const auto p = play(d,
                        "wait 30\nexpect room rm_age_input\n"
                        "tap obj_age_input_window 0\nwait 8\n" +
                            kFling + "wait 90\n" + dump_to(d / "picked.json") + "tap obj_age_input_btn 1\nwait 6\n" +
                            dump_to(d / "chosen.json") +
                            "tap obj_age_input_confirm 0\nwait 14\nexpect room rm_menu\n"
                            // Into the kitchen and back: the house screen, not the gate.
                            "tap obj_hamster_room_btn 1\nwait 90\nback\nwait 120\nexpect room rm_menu\n" +
                            dump_to(d / "home.json"),
                        {"--consent", "ask-age", "--clock", "2030-06-01 10:00:00"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.output;

    const auto picked = instances(read_json(d / "picked.json"), "obj_age_input_list");
    ASSERT_EQ(picked.size(), 1u);
    const auto& list = picked[0]["fields"];
    EXPECT_EQ(list["scr_spd"], 0) << "the wheel has come to rest";
    EXPECT_EQ(std::fmod(list["offset"].get<double>(), 80), 0) << "on a row";
    const int row = list["age"];
    EXPECT_GT(row, 14) << "a finger moving up brings older years";
    const int age = row - 1;  // the rows below the placeholder lie a year further down

    const auto window = instances(read_json(d / "chosen.json"), "obj_age_input_window");
    ASSERT_EQ(window.size(), 1u);
    EXPECT_EQ(window[0]["fields"]["age"], age);
    EXPECT_EQ(window[0]["fields"]["start"], false);

    const auto handed = calls(p, "set_age");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0]["age"], age);
    const auto home = read_json(d / "home.json");
    EXPECT_EQ(home["globals"]["show_age_window"], 2);

    // The analytics log holds the gate's events in order.
    std::vector<nlohmann::json> gate_events;
    for (const auto& e : scenario::json_lines(d / "data" / "analytics.jsonl"))
        if (e["name"] == "ads_counter" && e["values"][0] == "age_gate") gate_events.push_back(e["values"]);
    ASSERT_EQ(gate_events.size(), 3u);
    EXPECT_EQ(gate_events[0], (nlohmann::json{"age_gate", "age_request"}));
    EXPECT_EQ(gate_events[1][1], "age_input");
    EXPECT_EQ(gate_events[1][2], age);
    EXPECT_EQ(gate_events[2], (nlohmann::json{"age_gate", "adult", age > 13}));
}

TEST(AgeGateScenario, WithoutTheRequestTheHouseScreenComesStraightAway) {
    TempDir dir;
    const auto p = play(dir.path(), "wait 30\nexpect room rm_menu\n", {"--consent", "none"});
    EXPECT_EQ(p.run.exit_code, 0) << p.run.output;
    EXPECT_TRUE(calls(p, "set_age").empty());
}

}  // namespace
