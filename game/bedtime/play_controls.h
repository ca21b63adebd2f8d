#pragma once
// What a grown-up changes of the daily play time, each saved at once. The
// bedtime keeper follows the change from its next step.
namespace game {

class Game;

// Sets the daily play time: minutes, one of play_limits (0: no limit).
void set_play_limit(Game& game, int minutes);
// Ten more minutes of play today.
void give_more_play(Game& game);
// No limit for the rest of today.
void end_limit_for_today(Game& game);
// Moves the record of play to the day play counts towards now; true, and
// saved, when the day changed.
bool bring_play_record_to_today(Game& game);
// Saves the record of play.
void save_play_record(Game& game);

}  // namespace game
