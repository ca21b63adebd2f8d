/*
 * Keeps a list of recent lines in which pass() counts repeats and from which it drops the line
 * unseen for longest; each count is written through end_burst(), which also resets it.
 */
#include "engine/core/log_repeats.h"

namespace eng::log {

std::string RepeatFilter::count_line(std::string_view text, long repeats) {
    return std::string(text) + " [and " + std::to_string(repeats) + " more times]";
}

void RepeatFilter::end_burst(Seen& seen, std::vector<std::string>& out) {
    if (seen.repeats > 0) out.push_back(count_line(seen.text, seen.repeats));
    seen.repeats = 0;
}

std::vector<std::string> RepeatFilter::pass(std::string_view text, Clock::time_point now) {
    std::vector<std::string> out;
    auto it = seen_.begin();
    while (it != seen_.end() && it->text != text) ++it;
    if (it != seen_.end()) {
        seen_.splice(seen_.begin(), seen_, it);
        Seen& seen = seen_.front();
        const bool repeat = now - seen.last < quiet_;
        // Repeats move the window on: with a quiet time of 10 seconds, arrivals at 0, 8 and 16 are
        // one burst, and one at 30 gives a count of 2 and then the text.
        seen.last = now;
        if (repeat) {
            ++seen.repeats;
            return out;
        }
        end_burst(seen, out);
    } else {
        seen_.push_front(Seen{std::string(text), now, 0});
        if (seen_.size() > remembered_) {
            end_burst(seen_.back(), out);
            seen_.pop_back();
        }
    }
    out.emplace_back(text);
    return out;
}

std::vector<std::string> RepeatFilter::flush() {
    std::vector<std::string> out;
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it) end_burst(*it, out);  // the longest quiet first
    seen_.clear();
    return out;
}

}  // namespace eng::log
