/*
 * Converts between calendar fields and a single count of seconds, and implements the lookups of
 * the key-value map. Building a date-time turns the date into a day number and adds the time of
 * day; civil() splits the count again with the inverse arithmetic. The typed reads all go through
 * find() and differ only in which stored types they accept.
 */
#include "engine/core/value.h"

namespace eng {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian calendar).
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    // The year is taken to start in March, which puts the leap day last, so January and February
    // belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1 and year 399 within it, so yoe stays in
    // 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days since March 1: for May 1, (153 * 2 + 2) / 5 is 61, the lengths of March and April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shifts day 0 to 1970-01-01, for which the sum before the subtraction is exactly 719468.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

DateTime DateTime::from_civil(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime{days * 86400 + hour * 3600 + minute * 60 + second};
}

DateTime::Civil DateTime::civil() const {
    std::int64_t days = seconds / 86400;
    std::int64_t rem = seconds % 86400;
    // Division truncates toward zero, so one second before the epoch arrives as day 0 and -1; it
    // becomes day -1 and 86399, which is 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing, so the last day of an era, 146096, gives year 399
    // and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return Civil{static_cast<int>(y),
                 static_cast<int>(m),
                 static_cast<int>(d),
                 static_cast<int>(rem / 3600),
                 static_cast<int>(rem / 60 % 60),
                 static_cast<int>(rem % 60)};
}

const Value* ValueMap::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

double ValueMap::number(const std::string& key, double fallback) const {
    const Value* v = find(key);
    if (!v) return fallback;
    if (auto* d = std::get_if<double>(v)) return *d;
    if (auto* b = std::get_if<bool>(v)) return *b ? 1.0 : 0.0;
    return fallback;
}

bool ValueMap::boolean(const std::string& key, bool fallback) const {
    const Value* v = find(key);
    if (!v) return fallback;
    if (auto* b = std::get_if<bool>(v)) return *b;
    if (auto* d = std::get_if<double>(v)) return *d != 0.0;
    return fallback;
}

std::string ValueMap::text(const std::string& key, const std::string& fallback) const {
    const Value* v = find(key);
    if (auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return fallback;
}

std::optional<DateTime> ValueMap::datetime(const std::string& key) const {
    const Value* v = find(key);
    if (auto* t = v ? std::get_if<DateTime>(v) : nullptr) return *t;
    return std::nullopt;
}

bool ValueMap::complete_with(const ValueMap& defaults) {
    bool added = false;
    // emplace leaves an existing key alone, even when its value has another type than the default.
    for (const auto& [key, value] : defaults.values_) added |= values_.emplace(key, value).second;
    return added;
}

}  // namespace eng
