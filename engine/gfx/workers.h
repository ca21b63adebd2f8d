#pragma once
// A few threads that run the numbered parts of one job at a time; the calling
// thread works along and run() returns when every part is done. Helpers that
// a job does not need sleep through it.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::gfx {

class Workers {
public:
    // `helpers` threads besides the caller's.
    explicit Workers(int helpers);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    int threads() const { return static_cast<int>(helpers_.size()) + 1; }
    // Calls job(0) .. job(parts - 1), in no particular order, on at most
    // `threads` threads, the caller's included (0: all of them). Parts are
    // taken in the order of their numbers.
    void run(int parts, const std::function<void(int)>& job, int threads = 0);

private:
    void take_parts(const std::function<void(int)>& job, int parts);
    void help();

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    int parts_ = 0;
    int seats_ = 0;    // helpers the current job may still take in
    int working_ = 0;  // helpers inside the current job
    bool stop_ = false;
    std::atomic<int> next_{0};
};

}  // namespace eng::gfx
