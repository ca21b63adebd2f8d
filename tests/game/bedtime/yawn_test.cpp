// The yawn before the goodnight comes once, wherever the hamster is: in a room
// where the hamster is busy all through the last two minutes, at the end of its
// action; busy past the wait for a calm moment, on the evening house before
// the goodnight; and when play runs out at once (a grown-up set a shorter
// daily play time), on the house screen before the goodnight.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/bedtime/obj_bedtime.h"
#include "game/rooms/common/obj_hamster_room_ctrl.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "tests/game/support/play_limit.h"
#include "tests/game/support/room_fixture.h"

namespace {

using game::obj_bedtime;
using testing_support::Harness;
using testing_support::play_for;
constexpr int kSecond = 30;  // steps

std::string bedtime(Harness& h) { return game::bedtime_name(h.g().bedtime); }

// What the game's mixer played, stopped and ended, in the mixer's steps.
class SoundTrace {
public:
    explicit SoundTrace(Harness& h) : file_(h.data() / "sounds.jsonl") {
        EXPECT_TRUE(h.mixer().set_trace_file(file_.string()));
    }
    std::vector<nlohmann::json> lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(file_);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // The step of the name's first event `ev` ("play", "end", "stop"); -1 when there is none.
    std::int64_t first(const std::string& name, const std::string& ev = "play") const {
        for (const nlohmann::json& e : lines())
            if (e["name"] == name && e["ev"] == ev) return e["t"];
        return -1;
    }
    int count(const std::string& name, const std::string& ev = "play") const {
        int n = 0;
        for (const nlohmann::json& e : lines()) n += e["name"] == name && e["ev"] == ev;
        return n;
    }
    // The yawn was heard once, to its end, and then the goodnight.
    void expect_yawn_then_goodnight() const {
        EXPECT_EQ(count(obj_bedtime::yawn_line), 1) << "once";
        EXPECT_EQ(count(obj_bedtime::yawn_line, "stop"), 0) << "nothing cuts it short";
        const std::int64_t yawn_end = first(obj_bedtime::yawn_line, "end");
        ASSERT_GT(yawn_end, first(obj_bedtime::yawn_line));
        const std::int64_t goodnight = first(obj_bedtime::goodnight_line);
        ASSERT_GE(goodnight, 0) << "no goodnight";
        EXPECT_GE(goodnight, yawn_end) << "the goodnight follows the yawn";
    }

private:
    std::filesystem::path file_;
};

class BusyHamster : public testing_support::RoomTest {
protected:
    BusyHamster() : RoomTest("kitchen") {}

    void SetUp() override {
        RoomTest::SetUp();
        if (HasFatalFailure()) return;
        play_for(h, 15, 13 * 60 - 3);
        // A meal that goes on and on: the hamster is busy from before the warning.
        hamster().skeleton_animation_set("ham_0", 0, true);
    }
    game::obj_hamster_kitchen_hamster& hamster() { return *h.rt().first<game::obj_hamster_kitchen_hamster>(); }
    std::string yawn_track() { return hamster().skeleton_animation_get(game::obj_hamster_room_ctrl::yawn_track); }
    void step_until_room(const std::string& name, int limit) {
        for (int i = 0; i < limit && h.room() != name; ++i) step();
    }

    SoundTrace sounds{h};
};

TEST_F(BusyHamster, YawnsWhenItsActionEndsAfterPlayRanOutThenSaysGoodnight) {
    step(2 * 60 * kSecond + 5 * kSecond);  // play ran out two seconds ago
    ASSERT_EQ(h.room(), "rm_hamster_kitchen");
    EXPECT_EQ(bedtime(h), "warned") << "the goodnight waits for the busy hamster";
    EXPECT_FALSE(was_heard(obj_bedtime::yawn_line)) << "no yawn over the action";
    EXPECT_EQ(yawn_track(), "");

    hamster().skeleton_animation_set("ham_idle_0", 0, true);
    const std::int64_t idle_at = h.rt().step_number();
    step(kSecond);
    ASSERT_EQ(h.room(), "rm_hamster_kitchen") << "the room is left after the yawn";
    EXPECT_EQ(yawn_track(), game::obj_hamster_room_ctrl::yawn_animation) << "the hamster itself yawns";
    ASSERT_TRUE(was_heard(obj_bedtime::yawn_line));
    EXPECT_LE(step_heard(obj_bedtime::yawn_line), idle_at + kSecond) << "at the first moment it can";

    step_until_room("rm_menu", 30 * kSecond);
    ASSERT_EQ(h.room(), "rm_menu");
    step(5 * kSecond);
    EXPECT_EQ(bedtime(h), "asleep");
    sounds.expect_yawn_then_goodnight();
}

TEST_F(BusyHamster, StillBusyWhenTheWaitIsOverItYawnsOnTheEveningHouseBeforeTheGoodnight) {
    step_until_room("rm_menu", 2 * 60 * kSecond + 40 * kSecond);
    ASSERT_EQ(h.room(), "rm_menu");
    const std::int64_t evening = h.rt().step_number();
    step(6 * kSecond);
    EXPECT_GE(step_heard(obj_bedtime::yawn_line), evening) << "no yawn over the action";
    EXPECT_EQ(bedtime(h), "asleep");
    sounds.expect_yawn_then_goodnight();
}

TEST(PlayRunsOutAtOnce, OnTheHouseScreenTheYawnComesBeforeTheGoodnight) {
    Harness h(testing_support::drawn_at_reference_size());
    testing_support::link_generated_assets(h);
    if (::testing::Test::HasFatalFailure()) return;
    h.boot();
    h.steps_until_room("rm_menu");
    h.steps(kSecond);
    const SoundTrace sounds(h);
    play_for(h, 15, 20 * 60);
    h.steps(8 * kSecond);
    EXPECT_EQ(bedtime(h), "asleep");
    sounds.expect_yawn_then_goodnight();
}

}  // namespace
