#include "game/grownups/rm_playtime.h"

#include "engine/text/languages.h"
#include "game/bedtime/play_controls.h"
#include "game/grownups/obj_btnBackParental.h"
#include "game/grownups/obj_parental_board.h"
#include "game/grownups/obj_play_limit_choice.h"
#include "game/grownups/obj_play_time_give.h"
#include "game/grownups/obj_play_week.h"
#include "game/grownups/parental_layout.h"
#include "game/grownups/play_time_layout.h"
#include "game/shell/game.h"
#include "game/shell/play_time.h"
#include "game/shell/screen_geometry.h"

namespace game {
namespace {

namespace layout = play_time_layout;

void create_controls(Game& game) {
    eng::Runtime& rt = game.rt;
    const bool rtl = eng::text::language_fonts(game.g.current_mod).right_to_left;
    const auto at_x = [rtl](double x) { return rtl ? 1024 - x : x; };
    rt.create<obj_parental_board>(parental_layout::board.x, parental_layout::board.y, 0)
        .show(layout::board_file, layout::board_name);
    for (std::size_t i = 0; i < play_limits.size(); ++i) {
        const double x = 512 + (static_cast<double>(i) - 2) * layout::choice_step;
        rt.create<obj_play_limit_choice>(at_x(x), layout::choices_y, layout::controls_depth)
            .set_minutes(play_limits[i]);
    }
    // Ten more minutes and no limit today, while a limit holds today.
    if (seconds_allowed(game.g.playtime, play_limit(game.g.setting))) {
        rt.create<obj_play_time_give>(at_x(layout::ten_more.x), layout::ten_more.y, layout::controls_depth)
            .set_kind(false);
        rt.create<obj_play_time_give>(at_x(layout::no_limit.x), layout::no_limit.y, layout::controls_depth)
            .set_kind(true);
    }
    rt.create<obj_play_week>(0, 0, layout::controls_depth + 1);
    auto& back = rt.create<obj_btnBackParental>(layout::back.x, layout::back.y, layout::controls_depth);
    back.target = game.rooms.rm_parental;
}

}  // namespace

eng::RoomDef rm_playtime() {
    eng::RoomDef def = fitted_room("rm_playtime");
    def.creation_code = [](eng::Runtime& rt) {
        Game& game = *static_cast<Game*>(rt.context());
        setup_view(rt, game.g);
        bring_play_record_to_today(game);
        create_controls(game);
    };
    return def;
}

}  // namespace game
