#pragma once
// The desktop's analytics service: every event becomes one JSON line (name,
// ordered values, time) appended to a bounded file of the data folder by a
// worker thread, so the game thread never waits on the disk.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/clock.h"
#include "engine/platform/platform.h"

namespace eng::platform {

class AnalyticsLog : public Analytics {
public:
    // When the file grows past max_bytes its older half is dropped.
    AnalyticsLog(std::filesystem::path file, const Clock& clock, std::size_t max_bytes = 1024 * 1024);
    ~AnalyticsLog() override;  // writes what is queued, then stops

    void send(const std::string& name, const std::vector<Value>& values) override;

private:
    void run();

    std::filesystem::path file_;
    const Clock& clock_;
    std::size_t max_bytes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> lines_;
    bool stopping_ = false;
    std::thread worker_;
};

// One event as the JSON line the log writes.
std::string analytics_line(const std::string& name, const std::vector<Value>& values, DateTime time);

}  // namespace eng::platform
