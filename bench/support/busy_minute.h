#pragma once
// A child busy in a room: each turn taps a spot (a piece opens, an item comes
// out, a box wiggles), and a moment later drags from another (where the item
// came out) to the hamster (what lies there follows the finger: a food to the
// mouth, a box carried about), then the next turn, round and round. One call a step gives
// that step's touches, so that a benchmark times the game and not the script.
#include <vector>

#include "tests/game/support/harness.h"

namespace room_bench {

struct Spot {
    double x, y;  // room units
};

struct Turn {
    Spot tap, drag;
};

class BusyMinute {
public:
    // The turns to play and where the hamster takes things.
    BusyMinute(testing_support::Harness& h, std::vector<Turn> turns, Spot hamster)
        : h_(h), turns_(std::move(turns)), hamster_(hamster) {}

    // The touches of the next step: before each step.
    void next() {
        const Turn& turn = turns_[(step_ / kTurn) % turns_.size()];
        const Spot s = turn.drag;
        const int at = step_++ % kTurn;
        if (at == 0) h_.down(turn.tap.x, turn.tap.y);
        if (at == 1) h_.up();
        if (at == kDragFrom) h_.down(s.x, s.y);
        if (at > kDragFrom && at <= kDragFrom + kDragSteps) {
            const double k = static_cast<double>(at - kDragFrom) / kDragSteps;
            h_.move(s.x + (hamster_.x - s.x) * k, s.y + (hamster_.y - s.y) * k);
        }
        if (at == kDragFrom + kDragSteps + 1) h_.up();
    }

private:
    // Steps of one spot's turn; its drag starts once a piece has opened and takes a third of a second.
    static constexpr int kTurn = 64, kDragFrom = 36, kDragSteps = 10;
    testing_support::Harness& h_;
    std::vector<Turn> turns_;
    Spot hamster_;
    int step_ = 0;
};

}  // namespace room_bench
