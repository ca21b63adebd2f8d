#pragma once
// The desktop layout editor of the dialogs, a developer's tool: off unless
// the run was given the game's source tree (the global project_directory),
// so Tab and Home do nothing for a child. Tab opens the next kind of dialog
// when none is open and otherwise switches the editor mode of every piece
// present; in that mode the pieces can be dragged. Home writes the position
// of every piece present into its layout table: the table in memory and the
// slot's line of the table file in that source tree.
#include "game/dialogs/dialog_layouts.h"

namespace game {

// Once a step, on the desktop only, with a source tree to write into.
void run_layout_editor_keys(Game& game);

// Writes the positions of every dialog piece present.
void save_dialog_layouts(Game& game, obj_dlg_layouts& layouts);

}  // namespace game
