#pragma once
// A debug line that comes again and again (a condition checked every step) is
// written once; its repeats are counted, and the count is written when the
// burst ends: when the line comes back after a quiet while, when too many
// other lines came in between, or when the log is flushed.
#include <chrono>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

class RepeatFilter {
public:
    using Clock = std::chrono::steady_clock;
    // A line that comes back within `quiet` of its last coming is a repeat;
    // `remembered` distinct lines are watched at once.
    explicit RepeatFilter(Clock::duration quiet = std::chrono::seconds(10), std::size_t remembered = 32)
        : quiet_(quiet), remembered_(remembered) {}

    // What to write for `text` arriving now: nothing while it repeats,
    // otherwise the count of an ended burst (if any) and then the text.
    std::vector<std::string> pass(std::string_view text, Clock::time_point now = Clock::now());
    // The counts of every burst still going, which then ends.
    std::vector<std::string> flush();

    // The line that reports a burst: the text and how often it came again.
    static std::string count_line(std::string_view text, long repeats);

private:
    struct Seen {
        std::string text;
        Clock::time_point last;
        long repeats = 0;
    };
    void end_burst(Seen& seen, std::vector<std::string>& out);

    Clock::duration quiet_;
    std::size_t remembered_;
    std::list<Seen> seen_;  // the most recent first
};

}  // namespace eng::log
