/*
 * Runs the game in the harness and checks the analytics events it sends as rooms start and end and
 * as time passes. The harness collects them in h.analytics.events, in the order sent, and the
 * tests compare them as text or pick single values by position. Timing is tested by setting the
 * reporter's counters and calling on_room_end directly, which sends the events of leaving a room
 * without leaving it. A room end adds two events, the funnel one and then user_flow, and the
 * positions used below rely on that order.
 */
#include <gtest/gtest.h>

#include "game/services/obj_event_manager.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/support/harness.h"

namespace {

using namespace testing_support;
using Event = eng::platform::TestAnalytics::Event;

// Event values are expected to be strings: std::get throws for another type, which fails the test.
std::string text(const eng::Value& v) { return std::get<std::string>(v); }

// "name value value ..." of every event, for comparing runs at a glance.
std::vector<std::string> lines(const std::vector<Event>& events) {
    std::vector<std::string> out;
    for (const Event& e : events) {
        std::string l = e.name;
        for (const auto& v : e.values) l.append(" ").append(text(v));
        out.push_back(l);
    }
    return out;
}

TEST(Events, ARunStartsWithTheSessionAndTheStartRoom) {
    Harness h;
    h.boot();
    h.steps_until_room("rm_menu");
    // The start room sends an end but neither a discovery nor an enter, and the house screen has
    // no end yet because it is still open. The second number of user_flow goes up with each room
    // left.
    EXPECT_EQ(lines(h.analytics.events), (std::vector<std::string>{
                                             "session_numb 1",
                                             "new_session",
                                             "funnel rm_start end 0",
                                             "user_flow 1 0 rm_start 0",
                                             "Discovered rm_free_res",
                                             "funnel rm_free_res enter 0",
                                             "funnel rm_free_res end 0",
                                             "user_flow 1 1 rm_free_res 0",
                                             "Discovered rm_menu",
                                             "funnel rm_menu enter 0",
                                         }));
    EXPECT_TRUE(h.g().visiting.boolean("rm_menu"));
    EXPECT_FALSE(h.g().visiting.has("rm_start"));
}

TEST(Events, DiscoveredOncePerRoomAndInstallation) {
    TempDir data;
    for (int run = 1; run <= 2; ++run) {
        // Both runs share one data folder, and the harness of the first is destroyed before the
        // second opens it, so the second finds what the first stored.
        Harness h({}, &data.path());
        h.boot();
        h.steps_until_room("rm_menu");
        game::room_goto_ext(h.game(), h.game().rooms.rm_langSel, 0, true);
        h.steps_until_room("rm_langSel");
        int discovered = 0;
        for (const Event& e : h.analytics.events) discovered += e.name == "Discovered";
        // The three are rm_free_res, rm_menu and rm_langSel. The second run visits the same rooms
        // and reports none of them.
        EXPECT_EQ(discovered, run == 1 ? 3 : 0) << "run " << run;
        // The first event of a run is session_numb, whose value goes up with each run on the same
        // data.
        EXPECT_EQ(text(h.analytics.events[0].values[0]), std::to_string(run));
    }
}

TEST(Events, HeartbeatAndTimeSpentInARoom) {
    Harness h;
    h.boot();
    h.steps_until_room("rm_menu");
    auto* reporter = h.rt().first<game::obj_event_manager>();
    ASSERT_NE(reporter, nullptr);
    struct Case {
        int steps;
        const char* tens;
    };
    // 0 seconds: 0; 10 seconds: 1; 10.6 seconds, rounded to 11: 2.
    for (const Case& c : {Case{0, "0"}, Case{300, "1"}, Case{318, "2"}, Case{285, "1"}}) {
        const std::size_t before = h.analytics.events.size();
        // The counter is in steps, 30 to a second. The last case, 285, is 9.5 seconds, which gives
        // one ten whether it is rounded to 9 or to 10.
        reporter->sec_counter = c.steps;
        reporter->on_room_end();
        ASSERT_EQ(h.analytics.events.size(), before + 2);
        EXPECT_EQ(text(h.analytics.events.back().values[3]), c.tens) << c.steps;
    }
    // Clearing drops the events of the start and of the calls above, so the list below holds the
    // heartbeats alone.
    h.analytics.events.clear();
    h.steps(900);  // 30 seconds more: three heartbeats
    EXPECT_EQ(lines(h.analytics.events),
              (std::vector<std::string>{"session", "10_counter rm_menu", "session", "10_counter rm_menu", "session",
                                        "10_counter rm_menu"}));
    // The reporter's time is in seconds and grows by 10 with each heartbeat: three of them make
    // 30.
    EXPECT_EQ(reporter->time, 30);
}

TEST(Events, FunnelMinutesMoveInStepsOfTenSeconds) {
    Harness h;
    h.boot();
    h.steps_until_room("rm_menu");
    auto* reporter = h.rt().first<game::obj_event_manager>();
    reporter->time = 20;  // 25 seconds in: round(20 / 60) is 0
    reporter->on_room_end();
    // The funnel event is the last but one, as user_flow follows it.
    EXPECT_EQ(text(h.analytics.events[h.analytics.events.size() - 2].values[2]), "0");
    // 90 / 60 is 1.5, which rounds to 2, so a minute and a half is already reported as two
    // minutes.
    reporter->time = 90;
    reporter->on_room_end();
    EXPECT_EQ(text(h.analytics.events[h.analytics.events.size() - 2].values[2]), "2");
}

}  // namespace
