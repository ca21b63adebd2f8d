/*
 * Passes each step of the instance on to the layout editor's key polling.
 */
#include "game/dialogs/obj_layout_editor.h"

#include "game/dialogs/layout_editor.h"

namespace game {

void obj_layout_editor::on_step() { run_layout_editor_keys(game()); }

}  // namespace game
