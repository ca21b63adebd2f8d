#pragma once
// A grown-up's thing asked for on a screen a child reaches (the store, the
// mail program, the browser): only the parental gate's right answer lets the
// requester go on. The gate belongs to the grown-ups' area, which offers it
// to the screens below it through Game::parental_gate.
#include "engine/core/instance.h"

namespace game {

class Game;

// The requester's user event that runs after a right answer.
inline constexpr int parental_gate_passed = 14;

// Opens the gate in front of everything for the requester. Where the game
// offers no gate, nothing opens and nothing runs.
void ask_parental_gate(Game& game, eng::InstanceId requester);

}  // namespace game
