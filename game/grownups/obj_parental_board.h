#pragma once
// The board of the grown-ups' room that holds its controls, drawn behind them.
#include "game/shell/game.h"

namespace game {

class obj_parental_board : public Object {
    ENG_OBJECT(obj_parental_board, Object)
public:
    void on_create() override;
};

}  // namespace game
