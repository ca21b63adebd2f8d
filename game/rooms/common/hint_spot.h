#pragma once
// One item of a room's idle hints, as its table gives it: the hint state it
// starts in and where the hint hand taps for it, from the item's place (the
// room's own coordinates where the table says nothing else), and how the hand
// is mirrored there to stay on the screen.
//
// Plain data only (the rooms' tables include it, and so the asset generator).
namespace game {

// Hinted in this order: what lies in plain sight, what is inside furniture
// that opens at once, what is behind repeated taps.
enum class HintTier { opened, closed, hidden };

struct HintSpot {
    HintTier tier;
    double x = 0, y = 0;   // where the hand taps, from the item's place
    bool mirror_x = false;  // the hand is mirrored left to right
    bool mirror_y = false;  // the hand is mirrored top to bottom
};

}  // namespace game
