// The desktop's outside services: the addresses it hands to the browser, the
// consent service, the remote configuration and the update service, each
// answering through the game's asynchronous events, and the trace of calls.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/platform/call_trace.h"
#include "engine/platform/desktop.h"
#include "engine/platform/desktop_remote_config.h"
#include "engine/platform/desktop_update.h"
#include "engine/platform/http_fetch.h"
#include "engine/platform/testing.h"
#include "tests/support/pack_server.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace eng::platform;
using testing_support::TempDir;

// Collects what a service posts, from any thread.
class Posts {
public:
    // The callback may run on a service's thread, so it adds the event under the lock and then
    // wakes whoever waits in wait_for.
    AsyncPoster poster() {
        return [this](eng::ValueMap e) {
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(e));
            arrived_.notify_all();
        };
    }
    // Waits until n events arrived (or a few seconds passed) and returns them.
    std::vector<eng::ValueMap> wait_for(std::size_t n) {
        // The predicate is checked before the first wait, so events that came earlier count and n
        // = 0 returns at once. After a timeout the list is shorter than n, so callers check its
        // size before they index it. The result is a copy made under the lock and may hold more
        // than n events.
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return events_.size() >= n; });
        return events_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<eng::ValueMap> events_;
};

eng::ValueMap update_event(const char* event) { return {{"id", std::string("Update")}, {"event", std::string(event)}}; }

std::string write(const TempDir& dir, const char* name, const std::string& text) {
    std::ofstream(dir.path() / name) << text;
    return file_url((dir.path() / name).string());
}

TEST(BrowserAddress, WebAndMailAddressesPassStoreLinksBecomeTheStoresWebPage) {
    const std::string web = "https://store.example/details?id=";
    const std::pair<const char*, const char*> cases[] = {
        {"https://burrowland.example/privacy", "https://burrowland.example/privacy"},
        {"http://burrowland.example/", "http://burrowland.example/"},
        {"mailto:feedback@burrowland.example", "mailto:feedback@burrowland.example"},
        {"market://details?id=org.burrowland.game", "https://store.example/details?id=org.burrowland.game"},
        {"market://details?id=org.x&evil=1", ""},
        {"market://details?id=", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://", ""},
        {"", ""},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(browser_address(url, web), expected) << url;
}

TEST(CompareVersions, ComparesDottedNumbersPartByPart) {
    // Parts compare as numbers: 10 is more than 9, though as text "10" would sort first. A part
    // that is missing counts as 0, which makes 1.2 equal to 1.2.0.
    EXPECT_EQ(compare_versions("1.2.10", "1.2.9"), 1);
    EXPECT_EQ(compare_versions("1.2", "1.2.0"), 0);
    EXPECT_EQ(compare_versions("1.0.0", "2"), -1);
    EXPECT_EQ(compare_versions("10.0", "9.99"), 1);
    // Each part has to be digits and nothing else, so an empty part, a sign, a letter or a dot at
    // the end spoils the whole version.
    for (const char* bad : {"", "1..2", "1.2a", "-1", "v1", "1.2."}) EXPECT_FALSE(compare_versions(bad, "1.0")) << bad;
}

TEST(DesktopConsent, ReportsItsStateAndAsksForTheAgeGateWhenItsSettingSaysSo) {
    for (bool ask : {false, true}) {
        DesktopConsent consent(ask, "granted");
        Posts posts;
        consent.start(posts.poster());
        // The consent event comes first in either case, and the age gate follows it only when
        // asked for. The exact count below also catches an age gate that was not wanted.
        const auto events = posts.wait_for(ask ? 2 : 1);
        ASSERT_EQ(events.size(), ask ? 2u : 1u);
        EXPECT_EQ(events[0].text("id"), "iron_source");
        EXPECT_EQ(events[0].text("type"), "cmp");
        EXPECT_EQ(events[0].text("action"), "consent_get");
        if (ask) {
            EXPECT_EQ(events[1].text("action"), "age_gate");
        }
        EXPECT_EQ(consent.consent_state(), "granted");
        // The age reads -1 until set_age gives one.
        EXPECT_EQ(consent.age(), -1);
        consent.set_age(37);
        EXPECT_EQ(consent.age(), 37);
    }
}

TEST(DesktopRemoteConfig, AJsonObjectIsASuccessAnythingElseAFailureReportedOnce) {
    TempDir dir;
    testing_support::PackServer server;
    server.put("/config", R"({"a": 1})");
    // The number is the fetch value expected in the event: 1 for an object, from a file or a
    // server alike, and 0 for the rest. A list is valid JSON and still counts as a failure.
    const std::pair<std::string, double> cases[] = {
        {write(dir, "good.json", R"({"feature": true})"), 1},
        {server.url() + "/config", 1},
        {write(dir, "list.json", "[1, 2]"), 0},
        {write(dir, "broken.json", "{"), 0},
        {file_url((dir.path() / "missing.json").string()), 0},
        {server.url() + "/missing", 0},
    };
    for (const auto& [url, fetch] : cases) {
        DesktopRemoteConfig config(url);
        Posts posts;
        config.start({}, posts.poster());
        config.start({}, posts.poster());  // a second start is ignored
        const auto events = posts.wait_for(1);
        ASSERT_EQ(events.size(), 1u) << url;
        EXPECT_EQ(events[0], (eng::ValueMap{{"id", std::string("remote_config")}, {"fetch", fetch}})) << url;
        // A wrong second event could arrive late, so it gets a moment to do so. The wait then
        // returns at once with everything collected, and two events would fail the check.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(posts.wait_for(1).size(), 1u) << url;
    }
}

TEST(DesktopUpdate, TheRunningVersionIsTheLatestAtTheStartAndAtEveryRequest) {
    TempDir dir;
    TestDevice device;
    DesktopUpdate update(write(dir, "latest.json", R"({"version": "1.4.0"})"), "1.4.0", device);
    Posts posts;
    update.start(posts.poster());
    EXPECT_EQ(posts.wait_for(1).back(), update_event("Last_ver"));
    update.request_offer(Update::flexible);
    // Waiting for two events makes sure that back() is the answer to the request and not still the
    // one from the start.
    EXPECT_EQ(posts.wait_for(2).back(), update_event("Last_ver"));
}

TEST(DesktopUpdate, ANewerVersionIsOfferedOnRequestOnlyAndTheAnswerIsReported) {
    TempDir dir;
    TestDevice device;
    DesktopUpdate update(write(dir, "latest.json", R"({"version": "1.5.0", "page": "https://x.example/get"})"), "1.4.0",
                         device);
    Posts posts;
    update.start(posts.poster());
    // The start stays silent about a newer version; the request is what brings the offer. Had the
    // start posted anything, it would come before the offer or add to the count.
    update.request_offer(Update::flexible);
    const auto events = posts.wait_for(1);
    ASSERT_EQ(events.size(), 1u) << "no offer at the start, no Last_ver";
    EXPECT_EQ(events[0], (eng::ValueMap{{"id", std::string("update_offer")}, {"version", std::string("1.5.0")}}));
    // A refusal is reported as an event and opens no page.
    update.answer_offer(false);
    EXPECT_EQ(posts.wait_for(2).back(), update_event("Flexible_close"));
    EXPECT_TRUE(device.opened_urls.empty());
    update.answer_offer(true);
    // Accepting opens the page named in the fetched document. The addresses are read without
    // waiting, so answer_offer has to open the page before it returns.
    EXPECT_EQ(device.opened_urls, std::vector<std::string>{"https://x.example/get"});
}

TEST(DesktopUpdate, AnAddressThatCannotBeReadOrNamesNoVersionAnswersNothing) {
    TempDir dir;
    TestDevice device;
    // Three ways to learn no version: one that is not made of numbers, a document without one, and
    // a file that does not exist.
    for (const std::string& url :
         {write(dir, "bad.json", R"({"version": "soon"})"), write(dir, "none.json", R"({"page": "https://x.example"})"),
          file_url((dir.path() / "missing.json").string())}) {
        DesktopUpdate update(url, "1.0.0", device);
        Posts posts;
        update.start(posts.poster());
        update.request_offer(Update::flexible);
        // There is no event to wait for when silence is expected, so the test gives the service
        // time to post wrongly, then takes what has arrived; wait_for(0) does not block.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(posts.wait_for(0).empty()) << url;
    }
}

TEST(CallTrace, RecordsEachCallAsOneJsonLine) {
    TempDir dir;
    const auto file = dir.path() / "calls.jsonl";
    {
        // Device and consent write to this one trace. The inner block ends its life before the
        // file is read, so that all it wrote can be found there.
        CallTrace trace(file);
        DesktopDevice device("en", true, {"org.example", "https://store.example/?id=", "mailto:a@b.example", false},
                             &trace);
        DesktopConsent consent(false, "denied", &trace);
        device.open_url("https://burrowland.example/terms");
        device.leave_feedback();
        device.request_review();
        consent.set_age(30);
    }
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    // Each line is parsed by itself, and parse throws on a line that is not complete JSON, which
    // fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 4u);
    // Lines stand in the order of the calls, across both services: set_age on the consent comes
    // after the three device calls. A call without arguments leaves just its name.
    EXPECT_EQ(lines[0], (nlohmann::json{{"call", "open_url"}, {"url", "https://burrowland.example/terms"}}));
    EXPECT_EQ(lines[1], (nlohmann::json{{"call", "leave_feedback"}, {"url", "mailto:a@b.example"}}));
    EXPECT_EQ(lines[2], (nlohmann::json{{"call", "request_review"}}));
    EXPECT_EQ(lines[3], (nlohmann::json{{"call", "set_age"}, {"age", 30}}));
}

}  // namespace
