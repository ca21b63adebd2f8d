// The store services played through the executable, start after start on one
// installation: the rating prompt every third start until its link was
// followed, "Leave feedback", and the update offers at most every two days.
#include <gtest/gtest.h>

#include <fstream>

#include "burrowland/build_settings.h"
#include "tests/scenario/grownups/grownups_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace grownups_scenario;
using testing_support::TempDir;
namespace build = burrowland::build;

// The rating dialog's buttons: "Rate us", then "Leave feedback".
constexpr const char* kRateUs = "tap obj_dlg_btn 0\n";
constexpr const char* kLeaveFeedback = "tap obj_dlg_btn 1\n";

// One start on the installation kept in `home`/data: plays the script after
// the house screen is up, and dumps there.
struct Starts {
    fs::path home;
    int count = 0;

    Played start(const std::string& script = "", std::vector<std::string> extra = {}) {
        const fs::path run = home / ("run" + std::to_string(++count));
        fs::create_directories(run);
        if (fs::exists(home / "data")) fs::copy(home / "data", run / "data", fs::copy_options::recursive);
        const Played p = play(run, "wait 30\n" + dump_to(run / "house.json") + script, std::move(extra));
        fs::remove_all(home / "data");
        fs::copy(run / "data", home / "data", fs::copy_options::recursive);
        return p;
    }
    nlohmann::json house() const { return read_json(home / ("run" + std::to_string(count)) / "house.json"); }
    // The parental gate that the script opens after the house screen is up, on the next start.
    Answers gate(const std::string& script) const {
        const fs::path probe = home / ("probe" + std::to_string(count + 1));
        fs::remove_all(probe);
        return gate_answers(probe, {}, "wait 30\n" + script, home / "data");
    }
    bool rating_asked() const { return !instances(house(), "obj_dlg").empty(); }
};

TEST(RatingScenario, TheThirdSixthAndNinthStartsAskAndNoneAfterTheLinkWasFollowed) {
    TempDir dir;
    Starts s{dir.path()};
    for (int run = 1; run <= 8; ++run) {
        ASSERT_EQ(s.start().run.exit_code, 0);
        EXPECT_EQ(s.rating_asked(), run % 3 == 0) << "start " << run;
    }
    // "Rate us" asks for the parental gate: a wrong answer opens nothing, the right one the store.
    const std::string to_gate = std::string(kRateUs) + "wait 12\n";
    const std::string wrong_then_again =
        to_gate + s.gate(to_gate).wrong + "wait 12\n" + dump_to(dir.path() / "wrong.json") + to_gate;
    const Answers second = s.gate(wrong_then_again);
    ASSERT_FALSE(second.right.empty());
    const Played ninth = s.start(wrong_then_again + dump_to(dir.path() / "gate.json") + second.right + "wait 12\n");
    ASSERT_TRUE(s.rating_asked());
    EXPECT_EQ(instances(read_json(dir.path() / "gate.json"), "obj_captcha").size(), 1u);
    EXPECT_EQ(instances(read_json(dir.path() / "wrong.json"), "obj_dlg").size(), 1u) << "the dialog stays";
    const auto opened = calls(ninth, "open_url");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], "market://details?id=" + std::string(build::package_name));
    for (int run = 10; run <= 12; ++run) {
        s.start();
        EXPECT_FALSE(s.rating_asked()) << "start " << run;
    }
}

TEST(RatingScenario, LeaveFeedbackOpensTheFeedbackAddressPastTheGateAndTheDialogStays) {
    TempDir dir;
    Starts s{dir.path()};
    s.start();
    s.start();
    const std::string to_gate = std::string(kLeaveFeedback) + "wait 12\n";
    const Answers answers = s.gate(to_gate);
    ASSERT_FALSE(answers.right.empty());
    const Played third = s.start(to_gate + answers.right + "wait 12\n" + dump_to(dir.path() / "after.json"));
    ASSERT_TRUE(s.rating_asked());
    const auto feedback = calls(third, "leave_feedback");
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0]["url"], std::string(build::feedback_url));
    EXPECT_EQ(instances(read_json(dir.path() / "after.json"), "obj_dlg").size(), 1u);
    EXPECT_EQ(read_json(dir.path() / "after.json")["setting"]["rate"], 0);
}

TEST(UpdateScenario, OfferedOnAFreshInstallationThenAtMostEveryTwoDaysAndNotAfterTwoClosesUntilLastVer) {
    TempDir dir;
    const fs::path newer = dir.path() / "newer.json", current = dir.path() / "current.json";
    std::ofstream(newer) << R"({"version": "99.0.0"})";
    std::ofstream(current) << R"({"version": ")" << build::version << R"("})";
    const auto at = [&](const char* when, const fs::path& latest) {
        return std::vector<std::string>{"--clock", when, "--update-url", "file://" + latest.string()};
    };
    Starts s{dir.path()};
    const auto requests = [](const Played& p) { return calls(p, "update_request").size(); };
    const auto closes = [&] { return s.house()["updMap"]["flexible_start"].get<int>(); };
    // The answer comes from the service's thread, in real time, while headless steps race ahead.
    const std::string close_offer = "until instance obj_update_offer 30000\n" + dump_to(dir.path() / "offer.json") +
                                    "back\nwait 5\n" + dump_to(dir.path() / "closed.json");
    // The service says at its start that this version is the latest; the start waits long enough to hear it.
    const std::string hear_the_service = "wait 600\n";

    // A fresh installation: the offer, closed with the back key.
    Played p = s.start(close_offer, at("2030-01-10 12:00:00", newer));
    EXPECT_EQ(requests(p), 1u);
    EXPECT_EQ(instances(read_json(dir.path() / "offer.json"), "obj_update_offer").size(), 1u);
    EXPECT_EQ(read_json(dir.path() / "closed.json")["updMap"]["flexible_start"], 1);
    EXPECT_EQ(read_json(dir.path() / "closed.json")["updMap"]["last_showFlex"], "2030-01-10 12:00:00");
    EXPECT_EQ(calls(p, "update_answer")[0]["accepted"], false);

    // A day and two days later: nothing asked.
    EXPECT_EQ(requests(s.start("", at("2030-01-11 12:00:00", newer))), 0u);
    EXPECT_EQ(requests(s.start("", at("2030-01-12 12:00:00", newer))), 0u);
    // Past two days: offered again, and closed a second time.
    p = s.start(close_offer, at("2030-01-12 12:00:01", newer));
    EXPECT_EQ(requests(p), 1u);
    EXPECT_EQ(read_json(dir.path() / "closed.json")["updMap"]["flexible_start"], 2);
    // Closed twice: never again, however long it waits...
    EXPECT_EQ(requests(s.start("", at("2030-03-01 12:00:00", newer))), 0u);
    EXPECT_EQ(closes(), 2);
    // ...until the installed version is the latest again, which the service says at its start.
    s.start(hear_the_service, at("2030-03-02 12:00:00", current));
    EXPECT_EQ(s.start(hear_the_service, at("2030-03-02 12:00:00", current)).run.exit_code, 0);
    EXPECT_EQ(closes(), 0);
    EXPECT_EQ(requests(s.start("", at("2030-03-03 12:00:00", newer))), 1u);
}

}  // namespace
