/*
 * Formats each event on the caller's thread and leaves the file to one worker. send builds the
 * line before it takes the lock, queues it and wakes run, which swaps out the whole queue and
 * writes with the lock released. The mutex guards the queue and the stop flag.
 */
#include "engine/platform/analytics_log.h"

#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/crash_log.h"

namespace eng::platform {

// A DateTime among the values becomes its number of seconds, while the event's own time is written
// as text. The dump escapes line breaks inside strings, so an event stays on one line.
std::string analytics_line(const std::string& name, const std::vector<Value>& values, DateTime time) {
    nlohmann::json vals = nlohmann::json::array();
    for (const Value& v : values) {
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, DateTime>)
                    vals.push_back(x.seconds);
                else
                    vals.push_back(x);
            },
            v);
    }
    const auto c = time.civil();
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return nlohmann::json{{"name", name}, {"values", vals}, {"time", when}}.dump();
}

// worker_ is the last member, so the mutex, queue and flag exist before run uses them.
AnalyticsLog::AnalyticsLog(std::filesystem::path file, const Clock& clock, std::size_t max_bytes)
    : file_(std::move(file)), clock_(clock), max_bytes_(max_bytes), worker_([this] { run(); }) {}

AnalyticsLog::~AnalyticsLog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void AnalyticsLog::send(const std::string& name, const std::vector<Value>& values) {
    std::string line = analytics_line(name, values, clock_.now());
    {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void AnalyticsLog::run() {
    // The bounded appending of the crash log serves this file too.
    std::optional<CrashLog> out;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !lines_.empty(); });
        std::deque<std::string> batch;
        batch.swap(lines_);
        const bool stop = stopping_;
        lock.unlock();
        // The file is opened at the first event, so a run without events leaves it alone.
        if (!batch.empty() && !out) out.emplace(file_, max_bytes_, CrashLog::Start::append);
        for (const std::string& l : batch) out->append(l);
        lock.lock();
        // Lines queued during the write get another round before the thread ends.
        if (stop && lines_.empty()) return;
    }
}

}  // namespace eng::platform
