#pragma once
// The record of play ("playtime.json") behind the daily play time that a
// grown-up sets: the seconds played on each of the last seven days of the
// local calendar, how often each house room was entered on them, and what a
// grown-up gave on top of today's limit. Play counts towards the record's
// day, which only moves forward: a clock set back does not give a day again.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace game {

// Days since 1970-01-01 in the local calendar.
using PlayDay = std::int64_t;

inline constexpr int play_week = 7;
// The daily play times a grown-up chooses from, in minutes; 0 is no limit.
inline constexpr std::array<int, 5> play_limits{0, 15, 30, 45, 60};
// What a grown-up gives at once when the game has gone to sleep.
inline constexpr int extra_play_minutes = 10;

// How the daily play time stands: play goes on, the end is two minutes away
// (the hamster has yawned), or the game has said goodnight.
enum class Bedtime { playing, warned, asleep };
const char* bedtime_name(Bedtime b);

PlayDay calendar_day(eng::DateTime t);
// "2027-01-04".
std::string day_text(PlayDay day);

// The setting of the daily play time: one of play_limits; anything else reads as no limit.
int play_limit(const eng::ValueMap& setting);

// The latest day played; nullopt for a new record.
std::optional<PlayDay> record_day(const eng::ValueMap& record);

// The day that play counts towards at `now`: the clock's, but never one
// before the latest day played. A clock more than a week behind that day
// counts again: the record was kept while the clock stood far ahead.
PlayDay play_day(const eng::ValueMap& record, eng::DateTime now);

// Makes `day` the record's day. Another day starts afresh: nothing played,
// nothing given, the limit on; days out of the week that ends on it are
// dropped. True when the day changed.
bool move_to_day(eng::ValueMap& record, PlayDay day);

// The seconds played on the record's day, and more of them.
double seconds_today(const eng::ValueMap& record);
void add_seconds(eng::ValueMap& record, double seconds);

// How long play may last on the record's day, in seconds: the daily play
// time and what a grown-up gave; nullopt when nothing limits it (no daily
// play time, or a grown-up lifted it for the day).
std::optional<double> seconds_allowed(const eng::ValueMap& record, int limit_minutes);

void give_minutes(eng::ValueMap& record, int minutes);
void lift_limit_today(eng::ValueMap& record);
bool limit_lifted_today(const eng::ValueMap& record);

// An entry into a house room (by the table's name, "kitchen") on the record's day.
void count_visit(eng::ValueMap& record, std::string_view room);

// Minutes played on each of the seven days that end with the record's day, oldest first.
std::array<int, play_week> week_minutes(const eng::ValueMap& record);

// How often each room was entered on those seven days, most first (equal
// counts by name); rooms not entered are left out.
std::vector<std::pair<std::string, int>> week_visits(const eng::ValueMap& record);

}  // namespace game
