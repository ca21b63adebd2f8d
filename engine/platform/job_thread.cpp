/*
 * Runs queued jobs one after another on a thread that sleeps while the queue is empty. The mutex
 * guards the queue, and the stop flag is set under it so that the waiting thread cannot miss the
 * change.
 */
#include "engine/platform/job_thread.h"

namespace eng::platform {

JobThread::JobThread() : thread_([this] { loop(); }) {}

JobThread::~JobThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void JobThread::run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void JobThread::loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so more jobs can be queued meanwhile, even by this one.
        job();
    }
}

}  // namespace eng::platform
