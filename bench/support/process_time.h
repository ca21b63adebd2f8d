#pragma once
// Wall time and the CPU time of the whole process (every thread, user and
// system), between construction and each reading.
#include <sys/resource.h>

#include <chrono>

namespace bench {

class ProcessTime {
public:
    ProcessTime() : wall_(std::chrono::steady_clock::now()), cpu_(cpu_now()) {}

    double wall_seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
    }
    double cpu_seconds() const { return cpu_now() - cpu_; }

private:
    static double cpu_now() {
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
        return seconds(use.ru_utime) + seconds(use.ru_stime);
    }

    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

}  // namespace bench
