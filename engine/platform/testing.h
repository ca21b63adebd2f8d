#pragma once
// Test implementations of the outside services: their answers are set by the
// test, and they remember what the game asked of them.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace eng::platform {

class TestDevice : public Device {
public:
    std::string lang = "en";
    bool online = true;
    bool screen_on = false;
    bool notices_shown = true;  // the system shows notices, as a phone's does
    std::string package = "org.example.test";
    std::vector<std::string> opened_urls, notices;
    int review_requests = 0;
    int feedbacks = 0;

    bool network_available() const override { return online; }
    std::string language() const override { return lang; }
    void keep_screen_on(bool on) override { screen_on = on; }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void show_notice(const std::string& text) override { notices.push_back(text); }
    bool has_notices() const override { return notices_shown; }
    std::string package_name() const override { return package; }
    void request_review() override { ++review_requests; }
    void leave_feedback() override { ++feedbacks; }
};

// Offers the packs of `listing`; `answers` holds the check of a pack (a pack
// without an answer is missing); downloads start unless `download_answer`
// says otherwise, and the test reports their progress itself.
class TestRemoteAssets : public RemoteAssets {
public:
    std::vector<std::string> listing;
    std::map<std::string, std::string> answers;  // pack -> JSON text
    std::string download_answer = R"({"r":"start"})";
    std::vector<std::string> asked, downloads;
    int cancels = 0;
    AsyncPoster post;

    void set_poster(AsyncPoster p) override { post = std::move(p); }
    std::string list_start(const std::string& folder) override {
        at_ = 0;
        listed_ = folder == "./sound/" ? listing : std::vector<std::string>{};
        return list_next();
    }
    std::string list_next() override { return at_ < listed_.size() ? listed_[at_++] : std::string(); }
    std::string check(const std::string& pack) override {
        asked.push_back(pack);
        auto it = answers.find(pack);
        return it == answers.end() ? R"({"r":"absent"})" : it->second;
    }
    std::string download(const std::string& pack) override {
        downloads.push_back(pack);
        return download_answer;
    }
    void cancel() override { ++cancels; }

    // The events a real service sends, posted as it would.
    void progress(double total, double done) {
        post(ValueMap{{"id", std::string("remote_assets")},
                      {"status", std::string("download")},
                      {"total_size", total},
                      {"downloaded_size", done}});
    }
    void finish(const std::string& status) { post(ValueMap{{"id", std::string("remote_assets")}, {"status", status}}); }

private:
    std::vector<std::string> listed_;
    std::size_t at_ = 0;
};

// A service the game starts with a poster: it remembers how often and the poster.
template <class Service>
class StartRecorder : public Service {
public:
    int starts = 0;
    AsyncPoster post;
    void start(AsyncPoster p) override {
        ++starts;
        post = std::move(p);
    }
};

// Asks for what the test makes it ask, and remembers the ages handed over.
class TestConsent : public StartRecorder<Consent> {
public:
    std::string state = "granted";
    int state_reads = 0;
    std::vector<int> ages;

    std::string consent_state() override {
        ++state_reads;
        return state;
    }
    void set_age(int years) override { ages.push_back(years); }
    // The service's requests, as the platform posts them.
    void ask(const char* action) {
        post(ValueMap{
            {"id", std::string("iron_source")}, {"type", std::string("cmp")}, {"action", std::string(action)}});
    }
};

// Reports its fetch only when the test calls finish().
class TestRemoteConfig : public RemoteConfig {
public:
    int starts = 0;
    ValueMap defaults;
    AsyncPoster post;
    void start(const ValueMap& d, AsyncPoster p) override {
        ++starts;
        defaults = d;
        post = std::move(p);
    }
    void finish(bool ok) { post(ValueMap{{"id", std::string("remote_config")}, {"fetch", ok ? 1.0 : 0.0}}); }
};

// Remembers the offers requested and answered; reports what the test says.
class TestUpdate : public StartRecorder<Update> {
public:
    std::vector<int> requests;
    std::vector<bool> answers;
    void request_offer(int kind) override { requests.push_back(kind); }
    void answer_offer(bool accepted) override { answers.push_back(accepted); }
    void report(const char* event) { post(ValueMap{{"id", std::string("Update")}, {"event", std::string(event)}}); }
    void offer(const char* version) {
        post(ValueMap{{"id", std::string("update_offer")}, {"version", std::string(version)}});
    }
};

class TestAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<Value> values;
    };
    std::vector<Event> events;
    void send(const std::string& name, const std::vector<Value>& values) override { events.push_back({name, values}); }
};

// Reports "assets_copy" only when the test calls finish().
class TestAssetCopy : public StartRecorder<AssetCopy> {
public:
    void finish() { post(ValueMap{{"id", std::string("assets_copy")}}); }
};

}  // namespace eng::platform
