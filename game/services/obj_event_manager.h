#pragma once
// The usage-event reporter: the start of each run, a heartbeat every ten
// seconds, every room entered and left with the time spent there, and the
// first visit of each room, which it also records in "visiting.json".
#include "game/shell/game.h"

namespace game {

class obj_event_manager : public Object {
    ENG_OBJECT(obj_event_manager, Object)
public:
    static constexpr int heartbeat = 10 * eng::Runtime::game_speed;

    double time = 0;       // seconds since creation, in steps of ten
    int sec_counter = 0;   // frames since the current room started
    int room_counter = 0;  // room starts seen in this run
    // The start-up sequence creates the reporter inside the start room, which
    // had begun before it: that room's start is not reported.
    eng::RoomId created_in = eng::no_room;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override { ++sec_counter; }
    void on_room_start() override;
    void on_room_end() override;

private:
    std::string room_name() const { return std::string(runtime().room_name()); }
    std::string minutes() const;
};

}  // namespace game
