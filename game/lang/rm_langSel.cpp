#include "game/lang/rm_langSel.h"

#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_langSel() { return fitted_room("rm_langSel"); }

}  // namespace game
