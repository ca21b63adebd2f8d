#include "game/shell/play_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace game {
namespace {

constexpr std::int64_t seconds_a_day = 24 * 60 * 60;
constexpr const char* day_key = "day";
constexpr const char* given_key = "given";
constexpr const char* lifted_key = "lifted";
constexpr std::string_view played_prefix = "played ";
constexpr std::string_view visits_prefix = "visits ";

// "YYYY-MM-DD" of a real date; nullopt for anything else.
std::optional<PlayDay> parse_day(std::string_view text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (text.size() != 10 || std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
        return std::nullopt;
    const PlayDay day = calendar_day(eng::DateTime::from_civil(y, m, d, 0, 0, 0));
    if (day_text(day) != text) return std::nullopt;  // 2027-02-30 does not come back the same
    return day;
}

std::string played_key(PlayDay day) { return std::string(played_prefix) + day_text(day); }

std::string visits_key(PlayDay day, std::string_view room) {
    return std::string(visits_prefix) + day_text(day) + " " + std::string(room);
}

// The day of a "played" or "visits" key; nullopt for the record's other keys.
std::optional<PlayDay> key_day(std::string_view key) {
    for (std::string_view prefix : {played_prefix, visits_prefix})
        if (key.substr(0, prefix.size()) == prefix) return parse_day(key.substr(prefix.size(), 10));
    return std::nullopt;
}

bool in_week_of(PlayDay day, PlayDay last) { return day <= last && day > last - play_week; }

}  // namespace

const char* bedtime_name(Bedtime b) {
    switch (b) {
        case Bedtime::playing: return "playing";
        case Bedtime::warned: return "warned";
        case Bedtime::asleep: return "asleep";
    }
    return "playing";
}

PlayDay calendar_day(eng::DateTime t) {
    return t.seconds >= 0 ? t.seconds / seconds_a_day : -((-t.seconds + seconds_a_day - 1) / seconds_a_day);
}

std::string day_text(PlayDay day) {
    const auto c = eng::DateTime{day * seconds_a_day}.civil();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
    return buf;
}

int play_limit(const eng::ValueMap& setting) {
    const double stored = setting.number("play_limit");
    const auto offered = std::find_if(play_limits.begin(), play_limits.end(), [&](int m) { return m == stored; });
    return offered != play_limits.end() ? *offered : 0;
}

std::optional<PlayDay> record_day(const eng::ValueMap& record) { return parse_day(record.text(day_key)); }

PlayDay play_day(const eng::ValueMap& record, eng::DateTime now) {
    const PlayDay today = calendar_day(now);
    const auto latest = record_day(record);
    if (!latest || today >= *latest || today <= *latest - play_week) return today;
    return *latest;
}

bool move_to_day(eng::ValueMap& record, PlayDay day) {
    if (record_day(record) == day) return false;
    std::vector<std::string> gone;
    for (const auto& [key, value] : record.entries())
        if (const auto d = key_day(key); d && !in_week_of(*d, day)) gone.push_back(key);
    for (const std::string& key : gone) record.erase(key);
    record.set(day_key, day_text(day));
    record.set(given_key, 0.0);
    record.set(lifted_key, false);
    return true;
}

double seconds_today(const eng::ValueMap& record) {
    const auto day = record_day(record);
    return day ? std::max(0.0, record.number(played_key(*day))) : 0;
}

void add_seconds(eng::ValueMap& record, double seconds) {
    if (const auto day = record_day(record)) record.set(played_key(*day), seconds_today(record) + seconds);
}

std::optional<double> seconds_allowed(const eng::ValueMap& record, int limit_minutes) {
    if (limit_minutes <= 0 || limit_lifted_today(record)) return std::nullopt;
    return 60.0 * (limit_minutes + std::max(0.0, record.number(given_key)));
}

void give_minutes(eng::ValueMap& record, int minutes) {
    record.set(given_key, std::max(0.0, record.number(given_key)) + minutes);
}

void lift_limit_today(eng::ValueMap& record) { record.set(lifted_key, true); }

bool limit_lifted_today(const eng::ValueMap& record) { return record.boolean(lifted_key); }

void count_visit(eng::ValueMap& record, std::string_view room) {
    const auto day = record_day(record);
    if (!day) return;
    const std::string key = visits_key(*day, room);
    record.set(key, std::max(0.0, record.number(key)) + 1);
}

std::array<int, play_week> week_minutes(const eng::ValueMap& record) {
    std::array<int, play_week> out{};
    const auto last = record_day(record);
    if (!last) return out;
    for (int i = 0; i < play_week; ++i) {
        const double seconds = record.number(played_key(*last - (play_week - 1) + i));
        out[static_cast<std::size_t>(i)] = static_cast<int>(std::max(0.0, std::floor(seconds / 60)));
    }
    return out;
}

std::vector<std::pair<std::string, int>> week_visits(const eng::ValueMap& record) {
    std::map<std::string, int> counts;
    const auto last = record_day(record);
    if (!last) return {};
    for (const auto& [key, value] : record.entries()) {
        if (key.substr(0, visits_prefix.size()) != visits_prefix) continue;
        const auto day = key_day(key);
        const std::size_t room_at = visits_prefix.size() + 11;
        if (!day || !in_week_of(*day, *last) || key.size() <= room_at) continue;
        counts[key.substr(room_at)] += static_cast<int>(std::max(0.0, record.number(key)));
    }
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [room, n] : counts)
        if (n > 0) out.emplace_back(room, n);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return out;
}

}  // namespace game
