#include "game/grownups/rm_parental.h"

#include "game/dialogs/obj_rate_it.h"
#include "game/grownups/obj_btnBackParental.h"
#include "game/grownups/obj_btnOther.h"
#include "game/grownups/obj_btnPlayTime.h"
#include "game/grownups/obj_frame_link.h"
#include "game/grownups/obj_parental_board.h"
#include "game/grownups/parental_layout.h"
#include "game/input/obj_btnMusic.h"
#include "game/input/obj_btnSound.h"
#include "game/lang/obj_lang_menu.h"
#include "game/lang/ui_texts.h"
#include "game/shell/game.h"
#include "game/shell/screen_geometry.h"
#include "game/shell/settings.h"
#include "game/shell/store_links.h"

namespace game {
namespace {

namespace layout = parental_layout;

// Red sits in the lowest byte and blue in the highest, so the sum is 2056631.
constexpr int link_tint = 31 * 65536 + 97 * 256 + 183;  // RGB 183, 97, 31

// One row of the table: the key of its text, its place and depth, and the function a tap calls. A
// further link needs only another row.
struct Link {
    const char* key;
    layout::Place at;
    double depth;
    void (*open)(Game&);
};

void open_privacy_policy(Game& game) { game.services.device->open_url(privacy_policy_link(game)); }
void open_terms_of_use(Game& game) { game.services.device->open_url(terms_of_use_link(game)); }

constexpr Link links[] = {
    {"privacy_policy", layout::privacy_policy, -41, open_privacy_policy},
    {"terms_of_use", layout::terms_of_use, -42, open_terms_of_use},
};

// A button on the board: it keeps its place on every screen shape.
template <class T>
T& board_button(eng::Runtime& rt, layout::Place at) {
    // The alignment is switched off after creation, so this setting replaces whatever the button's
    // on_create left.
    auto& b = rt.create<T>(at.x, at.y, layout::controls_depth);
    b.btn_auto_align = false;
    return b;
}

void create_controls(eng::Runtime& rt) {
    rt.create<obj_parental_board>(layout::board.x, layout::board.y, 0).show(layout::board_file, layout::board_name);
    board_button<obj_lang_menu>(rt, layout::language);
    board_button<obj_btnSound>(rt, layout::sound);
    board_button<obj_btnMusic>(rt, layout::music);
    board_button<obj_rate_it>(rt, layout::rate);
    board_button<obj_btnPlayTime>(rt, layout::play_time);
    board_button<obj_btnOther>(rt, layout::other_games);
    // The back button goes out to the screen's corner.
    rt.create<obj_btnBackParental>(layout::back.x, layout::back.y, layout::controls_depth);
}

}  // namespace

eng::RoomDef rm_parental() {
    eng::RoomDef def = fitted_room("rm_parental");
    def.creation_code = [](eng::Runtime& rt) {
        // The lambda captures nothing and takes the game from the runtime's context, which must
        // therefore point to a Game.
        Game& game = *static_cast<Game*>(rt.context());
        setup_view(rt, game.g);
        set_milestone(game, "first_enter_pc");
        for (const Link& l : links) {
            auto& link = rt.create<obj_frame_link>(l.at.x, l.at.y, l.depth);
            link.set_text(ui_text(game, l.key));
            // Until this is set the link ignores its action, as func_click starts out null.
            link.func_click = l.open;
            link.text_color = link_tint;
        }
        create_controls(rt);
    };
    return def;
}

}  // namespace game
