#pragma once
// The waits before an idle hint, counted in steps. The caller sets the
// counter back when the hint comes and whenever the child touches something.
namespace game {

// Tested below 0, then decreased: set to N, it fires on the (N + 2)-th call (the kitchen).
inline bool count_down_below_zero(int& counter) {
    if (counter < 0) return true;
    --counter;
    return false;
}

// Decreased while not 0: set to N, it fires on the (N + 1)-th call, the one
// that finds it at 0 (the gym, the garage, the attic).
inline bool count_down_to_zero(int& counter) {
    if (counter == 0) return true;
    --counter;
    return false;
}

}  // namespace game
