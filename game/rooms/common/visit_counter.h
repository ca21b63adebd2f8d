#pragma once
// The hamster's actions of one visit (meals, exercises, old machines tried),
// counted modulo 7: an inspiration line follows the second, fourth and sixth,
// never one while the camera zooms, and none after the seventh until the room
// is entered again.
namespace game {

struct VisitCounter {
    static constexpr int round = 7;

    int item_counter = 0;     // actions of this visit, modulo 7
    bool inter_flag = false;  // the seventh has passed: no more inspiration lines

    // Counts a finished action; true when an inspiration line is due.
    bool count(bool is_zooming) {
        if (++item_counter == round) {
            item_counter = 0;
            inter_flag = true;
        }
        return !inter_flag && !is_zooming && item_counter % 2 == 0;
    }
};

}  // namespace game
