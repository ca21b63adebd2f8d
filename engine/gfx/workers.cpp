#include "engine/gfx/workers.h"

namespace eng::gfx {

Workers::Workers(int helpers) {
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { help(); });
}

Workers::~Workers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

void Workers::run(int parts, const std::function<void(int)>& job) {
    if (helpers_.empty() || parts <= 1) {
        for (int i = 0; i < parts; ++i) job(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        parts_ = parts;
        finished_ = 0;
        next_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    take_parts(job, parts);
    // Every helper finishes every job, so none can pick up a stale one later.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ == helpers_.size(); });
}

void Workers::take_parts(const std::function<void(int)>& job, int parts) {
    for (int i = next_.fetch_add(1); i < parts; i = next_.fetch_add(1)) job(i);
}

void Workers::help() {
    unsigned seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_) return;
        seen = generation_;
        const std::function<void(int)>* job = job_;
        const int parts = parts_;
        lock.unlock();
        take_parts(*job, parts);
        lock.lock();
        if (++finished_ == helpers_.size()) done_.notify_one();
    }
}

}  // namespace eng::gfx
