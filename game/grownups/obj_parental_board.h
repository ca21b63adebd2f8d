#pragma once
// The board of a grown-ups' screen that holds its controls, drawn behind them.
#include "game/shell/game.h"

namespace game {

class obj_parental_board : public Object {
    ENG_OBJECT(obj_parental_board, Object)
public:
    // Shows the board picture of that file, under that cache name.
    void show(const char* file, const char* name);
};

}  // namespace game
