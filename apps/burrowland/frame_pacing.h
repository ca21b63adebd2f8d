#pragma once
// The pace of the game's steps: in a window, 30 a second by the clock,
// whatever the drawing costs. A step that comes a whole step late is not
// drawn (a few in a row at most, so that the picture keeps moving), and the
// steps catch up; after a stall (the machine asleep, a debugger) the clock
// starts again from then. Headless, steps follow each other at once.
// It also keeps what a report of a session gives: the steps a second, the
// frames dropped and shown (a frame like the last shows nothing new), and the
// longest gap between two frames drawn.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace app {

// The time it keeps to, the steady clock's or a test's.
struct PaceClock {
    using time_point = std::chrono::steady_clock::time_point;
    std::function<time_point()> now = [] { return std::chrono::steady_clock::now(); };
    std::function<void(time_point)> sleep_until = [](time_point t) { std::this_thread::sleep_until(t); };
};

class FramePacing {
public:
    explicit FramePacing(bool real_time, PaceClock clock = {});

    // Whether the coming step is drawn.
    bool draws_next();
    // After a step (`shown`: the frames shown so far), waits for the next step's time.
    void stepped(std::int64_t shown);
    // The game waited (in the background): its time goes on from now.
    void restart();

    struct Report {
        std::int64_t steps = 0, shown = 0, dropped = 0;
        double seconds = 0, longest_gap_ms = 0;
    };
    const Report& report() const { return report_; }
    // The report as one JSON object; false when the file cannot be written.
    bool write(const std::string& file) const;

private:
    static constexpr int most_dropped_in_a_row = 4;
    bool real_time_;
    PaceClock clock_;
    PaceClock::time_point start_, next_, last_drawn_;
    int dropped_in_a_row_ = 0;
    bool drawing_ = true;
    Report report_;
};

}  // namespace app
