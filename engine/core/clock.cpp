/*
 * Answers with the fixed date-time if one is held, otherwise with the system's local time.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace eng {

DateTime Clock::now() const {
    if (fixed_) return *fixed_;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return DateTime::from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                local.tm_sec);
}

// On a running clock this also freezes it, at the present moment plus s.
void Clock::advance_seconds(std::int64_t s) { fixed_ = DateTime{now().seconds + s}; }

std::uint64_t Clock::ticks_us() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace eng
