/*
 * Writes events through the analytics log into a temporary folder and reads the file back as JSON,
 * one object per line. Each log lives in its own block, so it is destroyed before the file is
 * looked at. The tests cover the order and content of the lines, appending by a second log on the
 * same file, the size limit, and a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/analytics_log.h"
#include "tests/game/support/harness.h"

namespace {

using testing_support::TempDir;

std::vector<nlohmann::json> read_lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    // A line that is not complete JSON makes parse throw, so a test that reads the file also fails
    // on a torn or half-cut line.
    for (std::string l; std::getline(in, l);) out.push_back(nlohmann::json::parse(l));
    return out;
}

TEST(AnalyticsLog, AppendsOneJsonLinePerEventInOrder) {
    TempDir dir;
    eng::Clock clock;
    clock.set(eng::DateTime::from_civil(2026, 12, 23, 9, 30, 0));
    {
        eng::platform::AnalyticsLog log(dir.path() / "analytics.jsonl", clock);
        log.send("session_numb", {std::string("3")});
        log.send("user_flow", {std::string("3"), std::string("1"), std::string("rm_menu"), std::string("2")});
        // The flag is sent as a bool and must come back as a JSON true, not as text.
        log.send("ads_counter", {std::string("age_gate"), std::string("adult"), true});
    }
    {
        eng::platform::AnalyticsLog log(dir.path() / "analytics.jsonl", clock);  // a later run appends
        log.send("new_session", {});
    }
    const auto lines = read_lines(dir.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "session_numb");
    EXPECT_EQ(lines[1]["values"], nlohmann::json({"3", "1", "rm_menu", "2"}));
    EXPECT_EQ(lines[2]["values"][2], true);
    EXPECT_EQ(lines[3]["name"], "new_session");
    // The time is taken from the clock handed to the log, which nothing moves here, so the second
    // log writes the same time.
    EXPECT_EQ(lines[3]["time"], "2026-12-23 09:30:00");
}

TEST(AnalyticsLog, StaysBounded) {
    TempDir dir;
    eng::Clock clock;
    {
        eng::platform::AnalyticsLog log(dir.path() / "analytics.jsonl", clock, 4096);
        // With its name, time and value a line takes some 60 bytes, so 500 of them come to about
        // 30000, many times the limit of 4096.
        for (int i = 0; i < 500; ++i) log.send("session", {std::to_string(i)});
    }
    EXPECT_LE(std::filesystem::file_size(dir.path() / "analytics.jsonl"), 4096u);
    const auto lines = read_lines(dir.path() / "analytics.jsonl");
    // An emptied file would meet the limit as well, so some lines must be left, the newest among
    // them.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["values"][0], "499");  // the newest are kept
}

// A log whose folder is a file: events go nowhere, nothing of the data folder
// is touched, and the game carries on.
TEST(AnalyticsLog, AnUnwritableFolderFailsSilently) {
    TempDir dir;
    std::ofstream(dir.path() / "file") << "x";
    eng::Clock clock;
    {
        // The parent of this path is a regular file, so the log's folder cannot be created and the
        // file cannot be opened.
        eng::platform::AnalyticsLog log(dir.path() / "file" / "analytics.jsonl", clock);
        for (int i = 0; i < 3; ++i) log.send("session", {std::to_string(i)});
    }
    std::ifstream in(dir.path() / "file");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    // A single expected name also shows that the log put no substitute file beside it, and it
    // makes the listing's order irrelevant.
    EXPECT_EQ(names, std::vector<std::string>{"file"});
}

}  // namespace
