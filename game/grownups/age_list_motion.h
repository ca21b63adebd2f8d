#pragma once
// How the year picker's list moves, as a phone's picker feels: a finger drags
// it at twice its own movement, a released list glides with a speed that
// falls by 2 units every frame (from speed 2t it covers (t - 1) x t units),
// and every glide is chosen so that it comes to rest with a row exactly at
// the centre. Rows are `space` units apart; row r is at the centre when
// `offset` is r x space.
namespace game {

struct AgeListMotion {
    static constexpr double space = 80;
    static constexpr double max_fling = 90;  // units per frame
    static constexpr double slow_down = 2;   // units per frame, every frame

    double offset = 0;
    double scr_spd = 0;  // units per frame, positive towards higher rows
    double min_offset = 0, max_offset = 0;

    // The row at the centre.
    int row() const;

    // A finger that holds the list moved from prev_y to y in the last frame.
    void drag(double prev_y, double y);
    // One frame of movement: the speed falls by 2 and what is left is added;
    // at a bound the list stops there.
    void glide();

    // After a drag: a fling at the finger's speed (at most 90), shortened or
    // lengthened to end on a row; one that would end on the current row
    // returns to it.
    void release_after_drag();
    // After a tap `s` units below the centre (above when negative): the row
    // there comes to the centre; less than half a row away, the centre row
    // stays. The snap runs twice.
    void release_after_tap(double s);

    // The glide of `t` steps over `d` units, changed to the nearest one that
    // ends exactly on a row: the list jumps at once by the smallest error
    // found and then glides.
    void snap(double d, double t);
};

}  // namespace game
