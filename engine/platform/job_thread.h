#pragma once
// One worker thread that runs the jobs given to it in order, for a service
// whose answers take a while (a fetch) and must never hold up the game.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng::platform {

class JobThread {
public:
    JobThread();
    // Asks a running job to stop early (stopping()), drops the ones waiting
    // and joins the thread.
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    void run(std::function<void()> job);
    // True once the owner is going away: a long job ends as soon as it can.
    const std::atomic<bool>& stopping() const { return stopping_; }

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace eng::platform
