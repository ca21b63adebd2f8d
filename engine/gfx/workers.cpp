/*
 * Shares the numbered parts of a job between the calling thread and sleeping helpers. run()
 * publishes the job and its seats under the mutex; helpers that wake take a seat and draw part
 * numbers from the same atomic counter as the caller. run() returns only when working_ is back at
 * 0.
 */
#include "engine/gfx/workers.h"

#include <algorithm>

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

void Workers::run(int parts, const std::function<void(int)>& job, int threads) {
    const int helpers = static_cast<int>(helpers_.size());
    // With 3 helpers, threads = 2 and 10 parts this is min(1, 3, 9) = 1 helper. A single part
    // leaves 0, and the caller runs it without locking.
    const int wanted = std::min({threads > 0 ? threads - 1 : helpers, helpers, parts - 1});
    if (wanted <= 0) {
        for (int i = 0; i < parts; ++i) job(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        parts_ = parts;
        next_ = 0;
        seats_ = wanted;
    }
    for (int i = 0; i < wanted; ++i) wake_.notify_one();
    take_parts(job, parts);
    // Every part is taken: helpers not yet in stay out, and those in finish theirs.
    std::unique_lock lock(mutex_);
    seats_ = 0;
    done_.wait(lock, [&] { return working_ == 0; });
    job_ = nullptr;
}

void Workers::take_parts(const std::function<void(int)>& job, int parts) {
    for (int i = next_.fetch_add(1); i < parts; i = next_.fetch_add(1)) job(i);
}

void Workers::help() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || seats_ > 0; });
        if (stop_) return;
        --seats_;
        ++working_;
        // Read under the lock while counted in working_, which keeps run() from returning and the
        // job alive.
        const std::function<void(int)>* job = job_;
        const int parts = parts_;
        lock.unlock();
        take_parts(*job, parts);
        lock.lock();
        if (--working_ == 0) done_.notify_one();
    }
}

}  // namespace eng::gfx
