#include "game/bedtime/obj_bedtime.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/audio/house_music.h"
#include "game/audio/obj_music_new.h"
#include "game/bedtime/bedtime_room.h"
#include "game/bedtime/play_controls.h"
#include "game/shell/dump_fields.h"
#include "game/shell/house_rooms.h"
#include "game/shell/play_time.h"
#include "game/shell/room_goto_ext.h"

namespace game {
namespace {

constexpr int goodnight_alarm = 0;
constexpr int lullaby_fade_alarm = 1;
constexpr int lullaby_stop_alarm = 2;
constexpr int steps_a_second = eng::Runtime::game_speed;

// The seconds of play left today; nullopt when nothing limits it.
std::optional<double> seconds_left(const Game& game) {
    const eng::ValueMap& record = game.g.playtime;
    const auto allowed = seconds_allowed(record, play_limit(game.g.setting));
    if (!allowed) return std::nullopt;
    return *allowed - seconds_today(record);
}

}  // namespace

void obj_bedtime::on_create() {
    persistent = true;
    follow_day();
    // Started again after the goodnight, the game is still asleep: the evening
    // house is where it starts.
    const auto left = seconds_left(game());
    if (left && *left <= 0) {
        g().bedtime = Bedtime::asleep;
    } else if (left && *left <= warning_seconds) {
        g().bedtime = Bedtime::warned;
        yawn_due_ = true;
    } else {
        g().bedtime = Bedtime::playing;
    }
}

bool obj_bedtime::counting() const {
    const Game& gm = game();
    return g().bedtime != Bedtime::asleep &&
           (runtime().room() == gm.rooms.rm_menu || house::find_house_room(runtime().room_name()));
}

void obj_bedtime::on_step() {
    if (--day_check_ <= 0) {
        day_check_ = steps_a_second;
        follow_day();
    }
    if (counting() && ++counted_frames_ >= steps_a_second) {
        counted_frames_ = 0;
        count_second();
    }
    follow_limit();
}

void obj_bedtime::count_second() {
    eng::ValueMap& record = g().playtime;
    add_seconds(record, 1);
    // The minutes a grown-up reads are on the disk; a game killed loses less than one.
    if (std::fmod(seconds_today(record), 60) == 0) save_play_record(game());
}

void obj_bedtime::follow_day() {
    if (bring_play_record_to_today(game())) counted_frames_ = 0;
}

void obj_bedtime::follow_limit() {
    const Bedtime was = g().bedtime;
    const auto left = seconds_left(game());
    if (!left || *left > warning_seconds) {
        due_steps_ = 0;
        yawn_due_ = false;
        if (was == Bedtime::asleep) wake();
        set_state(Bedtime::playing);
        return;
    }
    if (*left > 0) {
        due_steps_ = 0;
        if (was == Bedtime::asleep) wake();
        warn();
        try_yawn();
        return;
    }
    if (was == Bedtime::asleep) return;
    warn();
    ++due_steps_;
    // A busy hamster yawns at the end of what it does, and the goodnight waits for it.
    try_yawn();
    try_goodnight();
}

void obj_bedtime::warn() {
    if (g().bedtime == Bedtime::warned) return;
    set_state(Bedtime::warned);
    yawn_due_ = true;
}

void obj_bedtime::try_yawn() {
    if (!yawn_due_) return;
    if (BedtimeRoom* room = bedtime_room(runtime()); room && room->yawn()) {
        yawn_due_ = false;
        sound_manager(game()).play_voice_after(yawn_line);
    }
}

bool obj_bedtime::yawn_heard() { return sound_manager(game()).saying(yawn_line); }

// A yawn still due when the wait is over (the hamster stayed busy) comes on the evening house.
void obj_bedtime::try_goodnight() {
    BedtimeRoom* room = bedtime_room(runtime());
    if (!room || yawn_heard() || (!room->calm() && due_steps_ < calm_wait_steps)) return;
    if (!room->go_to_bed()) return;
    due_steps_ = 0;
    set_state(Bedtime::asleep);
}

void obj_bedtime::set_state(Bedtime b) {
    if (g().bedtime == b) return;
    g().bedtime = b;
    save_play_record(game());
}

// Morning comes to the evening house; anywhere else the house is its day self at the next visit.
void obj_bedtime::wake() {
    Game& gm = game();
    if (runtime().room() == gm.rooms.rm_menu && runtime().pending_room() == eng::no_room)
        room_goto_ext(gm, gm.rooms.rm_menu, slow_cross_fade, true);
}

void obj_bedtime::on_room_start() {
    Game& gm = game();
    follow_day();
    if (const house::HouseRoom* row = house::find_house_room(runtime().room_name()))
        count_visit(g().playtime, row->name);
    save_play_record(gm);
    for (int a : {goodnight_alarm, lullaby_fade_alarm, lullaby_stop_alarm}) alarm[a] = -1;
    if (runtime().room() == gm.rooms.rm_menu && g().bedtime == Bedtime::asleep) {
        try_yawn();
        alarm[goodnight_alarm] = goodnight_delay;
        alarm[lullaby_fade_alarm] = lullaby_fade_delay;
    }
}

void obj_bedtime::on_alarm(int n) {
    obj_music_new& sounds = sound_manager(game());
    if (n == goodnight_alarm) {
        if (yawn_heard()) {
            alarm[goodnight_alarm] = 1;  // after the yawn
            return;
        }
        sounds._stop_voice();
        sounds.play_file_snd(goodnight_line, {.voice = true});
    } else if (n == lullaby_fade_alarm) {
        sounds.set_sound_gain(lullaby_name, 0, lullaby_fade_ms);
        alarm[lullaby_stop_alarm] = lullaby_fade_ms * steps_a_second / 1000;
    } else if (n == lullaby_stop_alarm) {
        sounds._stop({lullaby_name}, true);
    }
}

void obj_bedtime::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    const double today = seconds_today(g().playtime);
    f.add("play_minutes_today", std::floor(today / 60));
    f.add("play_seconds_today", today);
    f.add("bedtime", bedtime_name(g().bedtime));
    f.add("play_limit", play_limit(g().setting));
    const auto left = seconds_left(game());
    f.add("seconds_left", left ? std::max(0.0, *left) : -1.0);  // -1: nothing limits play today
    f.add("due_steps", due_steps_);
    f.add("yawn_due", yawn_due_);
}

}  // namespace game
