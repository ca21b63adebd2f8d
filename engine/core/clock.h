#pragma once
// The game's clock: the civil date and time of the device, which tests set.
#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace eng {

class Clock {
public:
    // The current local date and time, or the set one.
    DateTime now() const;
    // Fixes the clock at a date-time; it then advances only with advance_seconds().
    void set(DateTime t) { fixed_ = t; }
    void advance_seconds(std::int64_t s);
    // Microseconds of a monotonic clock, for seeding and measurements.
    static std::uint64_t ticks_us();

private:
    std::optional<DateTime> fixed_;
};

}  // namespace eng
