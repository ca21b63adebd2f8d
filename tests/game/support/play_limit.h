#pragma once
// A daily play time of which some seconds are gone, on an evening of the game's clock.
#include "engine/core/runtime.h"
#include "game/bedtime/play_controls.h"
#include "game/shell/play_time.h"
#include "tests/game/support/harness.h"

namespace testing_support {

inline const eng::DateTime kPlayEvening = eng::DateTime::from_civil(2027, 1, 4, 18, 0, 0);

// The bedtime keeper follows from the next step.
inline void play_for(Harness& h, int limit_minutes, double played) {
    h.rt().clock().set(kPlayEvening);
    h.steps(eng::Runtime::game_speed);  // the keeper reads the clock once a second
    game::set_play_limit(h.game(), limit_minutes);
    game::add_seconds(h.g().playtime, played - game::seconds_today(h.g().playtime));
}

}  // namespace testing_support
