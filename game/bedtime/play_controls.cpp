#include "game/bedtime/play_controls.h"

#include "game/shell/game.h"
#include "game/shell/play_time.h"
#include "game/shell/settings.h"

namespace game {

void set_play_limit(Game& game, int minutes) {
    game.g.setting.set("play_limit", static_cast<double>(minutes));
    save_map(game, files::setting, game.g.setting);
}

void give_more_play(Game& game) {
    bring_play_record_to_today(game);
    give_minutes(game.g.playtime, extra_play_minutes);
    save_play_record(game);
}

void end_limit_for_today(Game& game) {
    bring_play_record_to_today(game);
    lift_limit_today(game.g.playtime);
    save_play_record(game);
}

bool bring_play_record_to_today(Game& game) {
    eng::ValueMap& record = game.g.playtime;
    if (!move_to_day(record, play_day(record, game.rt.clock().now()))) return false;
    save_play_record(game);
    return true;
}

void save_play_record(Game& game) { save_map(game, files::playtime, game.g.playtime); }

}  // namespace game
