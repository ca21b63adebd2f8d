// The garage with every piece moving, played on two games at once, one drawing
// every frame whole and one drawing only what changed since the last: every
// frame, from the house screen through the entry zoom and the pieces opening
// and closing around the acting hamster, must show the same pixels in both.
#include <gtest/gtest.h>

#include "bench/support/moving_pieces.h"
#include "game/rooms/garage/obj_hamster_garage_hamster.h"
#include "tests/game/support/twin_games.h"

namespace {

using bench::MovingPieces;
using testing_support::Harness;

MovingPieces every_piece(Harness& h) {
    MovingPieces pieces(h.rt());
    pieces.drive(*h.rt().first<game::obj_hamster_garage_hamster>(), 0, {"action_12"});
    return pieces;
}

TEST(FrameSavings, AGarageWithEveryPieceMovingLooksTheSameAsWhenEveryFrameIsDrawnWhole) {
    testing_support::TwinGames games;
    games.steps(40);
    games.each([](Harness& g) { g.tap(369, 502); });
    games.steps(90);
    ASSERT_EQ(games.saving().room(), "rm_hamster_garage");
    MovingPieces saving = every_piece(games.saving()), whole = every_piece(games.whole());
    ASSERT_GE(saving.tracks(), 20u);
    games.steps(100, [&](Harness& g) { (&g == &games.saving() ? saving : whole).next(); });
}

}  // namespace
