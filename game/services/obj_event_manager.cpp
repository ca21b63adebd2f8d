/*
 * Turns the runtime's room and alarm callbacks into usage events. Being persistent, the instance
 * keeps its counters from room to room: time advances with the heartbeat, while sec_counter
 * restarts at each reported room start and is read at the room's end.
 */
#include "game/services/obj_event_manager.h"

#include <cmath>
#include <utility>

#include "game/services/send_event.h"
#include "game/shell/settings.h"

namespace game {

void obj_event_manager::on_create() {
    persistent = true;
    time = 0;
    sec_counter = 0;
    room_counter = 0;
    created_in = runtime().room();
    alarm[0] = heartbeat;
    send_event(game(), "session_numb", {std::to_string(g().run_count)});
    send_event(game(), "new_session");
}

void obj_event_manager::on_alarm(int n) {
    if (n != 0) return;
    send_event(game(), "session");
    send_event(game(), "10_counter", {room_name()});
    time += 10;
    alarm[0] = heartbeat;
}

// Rounded to the nearest minute: 20 seconds give 0, 30 give 1 and 90 give 2.
std::string obj_event_manager::minutes() const { return std::to_string(static_cast<long>(std::round(time / 60))); }

void obj_event_manager::on_room_start() {
    // The exchange clears created_in at the first room start received, so a later return to that
    // same room is reported.
    if (std::exchange(created_in, eng::no_room) == runtime().room()) return;
    const std::string name = room_name();
    if (!g().visiting.boolean(name)) {
        send_event(game(), "Discovered", {name});
        g().visiting.set(name, true);
        save_map(game(), files::visiting, g().visiting);
    }
    sec_counter = 0;
    ++room_counter;
    send_event(game(), "funnel", {name, std::string("enter"), minutes()});
}

void obj_event_manager::on_room_end() {
    const std::string name = room_name();
    send_event(game(), "funnel", {name, std::string("end"), minutes()});
    const double seconds = std::round(static_cast<double>(sec_counter) / eng::Runtime::game_speed);
    // Started tens of seconds: 12.4 seconds round to 12, and 12 / 10 rounds up to 2.
    const long tens = static_cast<long>(std::ceil(seconds / 10));
    send_event(game(), "user_flow",
               {std::to_string(g().run_count), std::to_string(room_counter), name, std::to_string(tens)});
}

}  // namespace game
