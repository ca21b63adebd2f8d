#include "game/lang/switch_language.h"

#include "engine/text/text.h"
#include "game/shell/game.h"
#include "game/shell/settings.h"

namespace game {

void switch_language(Game& game, const std::string& code) {
    if (game.g.current_mod != code) eng::text::forget_fonts();
    game.g.current_mod = code;
    save_settings(game);
}

}  // namespace game
