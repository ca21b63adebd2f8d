#pragma once
// The long-lived bedtime keeper. It counts the time the child plays (steps on
// the house screen and in the house rooms; a game in the background takes no
// steps) towards the day of the record of play, and follows the daily play
// time a grown-up set: two minutes before its end the hamster yawns once,
// wherever it is (a busy hamster at the end of what it does); at its end, at
// the next calm moment (at most 30 seconds later), the room goes back to the
// house, which turns to evening; the goodnight line is spoken, after the yawn
// if the hamster was busy until then, and the lullaby fades out. A new day,
// ten more minutes or a lifted limit wake the game again.
#include "game/shell/game.h"

namespace game {

class obj_bedtime : public Object {
    ENG_OBJECT(obj_bedtime, Object)
public:
    static constexpr int warning_seconds = 2 * 60;
    static constexpr int calm_wait_steps = 30 * eng::Runtime::game_speed;
    // The evening house fades in for two seconds; the goodnight follows.
    static constexpr int goodnight_delay = 2 * eng::Runtime::game_speed;
    static constexpr int lullaby_fade_delay = 30 * eng::Runtime::game_speed;
    static constexpr int lullaby_fade_ms = 20000;

    static constexpr const char* yawn_line = "bedtime_yawn";
    static constexpr const char* goodnight_line = "bedtime_goodnight";

    void on_create() override;
    void on_step() override;
    void on_room_start() override;
    void on_alarm(int n) override;
    void dump_fields(DumpFields& f) const override;

private:
    // The child plays: the house screen or a house room, before the goodnight.
    bool counting() const;
    void count_second();
    // Moves the record to the day play counts towards now; a new day wakes the game.
    void follow_day();
    // Where today's play stands now, and what follows from it.
    void follow_limit();
    void set_state(Bedtime b);
    // From play to the last two minutes, or straight to their end: a yawn is due.
    void warn();
    void try_yawn();
    // The yawn plays or is about to: nothing cuts it short.
    bool yawn_heard();
    void try_goodnight();
    void wake();

    int counted_frames_ = 0;  // frames of play in the second being counted
    int day_check_ = 0;       // frames until the clock is read again
    int due_steps_ = 0;       // steps since play ran out, waiting for a calm moment
    bool yawn_due_ = false;
};

}  // namespace game
