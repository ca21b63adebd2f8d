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
    std::vector<std::string> opened_urls, notices;

    bool network_available() const override { return online; }
    std::string language() const override { return lang; }
    void keep_screen_on(bool on) override { screen_on = on; }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void show_notice(const std::string& text) override { notices.push_back(text); }
};

class TestRemoteAssets : public RemoteAssets {
public:
    std::map<std::string, std::string> answers;  // folder -> JSON text
    std::vector<std::string> asked;
    std::string folder_state(const std::string& folder) override {
        asked.push_back(folder);
        auto it = answers.find(folder);
        return it == answers.end() ? R"({"r":"ready"})" : it->second;
    }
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

using TestConsent = StartRecorder<Consent>;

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
