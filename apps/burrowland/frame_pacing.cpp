#include "apps/burrowland/frame_pacing.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/storage/atomic_file.h"

namespace app {
namespace {

constexpr auto step_time = std::chrono::microseconds(1000000 / eng::Runtime::game_speed);

}  // namespace

FramePacing::FramePacing(bool real_time, PaceClock clock)
    : real_time_(real_time), clock_(std::move(clock)), start_(clock_.now()), next_(start_), last_drawn_(start_) {}

bool FramePacing::draws_next() {
    const bool late = real_time_ && clock_.now() - next_ > step_time;
    drawing_ = !late || dropped_in_a_row_ >= most_dropped_in_a_row;
    dropped_in_a_row_ = drawing_ ? 0 : dropped_in_a_row_ + 1;
    return drawing_;
}

void FramePacing::stepped(std::int64_t shown) {
    const PaceClock::time_point now = clock_.now();
    if (drawing_) {
        if (report_.steps > 0)
            report_.longest_gap_ms =
                std::max(report_.longest_gap_ms, std::chrono::duration<double, std::milli>(now - last_drawn_).count());
        last_drawn_ = now;
    }
    ++report_.steps;
    report_.dropped += !drawing_;
    report_.shown = shown;
    report_.seconds = std::chrono::duration<double>(now - start_).count();
    if (!real_time_) return;
    next_ += step_time;
    clock_.sleep_until(next_);
    if (clock_.now() - next_ > step_time * 5) next_ = clock_.now();  // after a stall
}

void FramePacing::restart() { next_ = last_drawn_ = clock_.now(); }

bool FramePacing::write(const std::string& file) const {
    const Report& r = report_;
    const nlohmann::json j{{"steps", r.steps},
                           {"seconds", r.seconds},
                           {"steps_per_second", r.seconds > 0 ? static_cast<double>(r.steps) / r.seconds : 0.0},
                           {"shown", r.shown},
                           {"dropped", r.dropped},
                           {"longest_gap_ms", r.longest_gap_ms}};
    return eng::storage::write_file_atomic(file, j.dump() + "\n");
}

}  // namespace app
