#pragma once
// Values of key-value maps: the persisted settings and records, and the maps
// that asynchronous events carry. A value is a number, a boolean, a text or a
// date-time.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// A civil date and time without a zone, counted in seconds from 1970-01-01 00:00:00.
struct DateTime {
    std::int64_t seconds = 0;

    static DateTime from_civil(int year, int month, int day, int hour, int minute, int second);
    struct Civil {
        int year, month, day, hour, minute, second;
    };
    Civil civil() const;
    auto operator<=>(const DateTime&) const = default;
};

using Value = std::variant<double, bool, std::string, DateTime>;

class ValueMap {
public:
    using Storage = std::map<std::string, Value>;

    ValueMap() = default;
    ValueMap(std::initializer_list<Storage::value_type> init) : values_(init) {}

    void set(const std::string& key, Value v) { values_[key] = std::move(v); }
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    void erase(const std::string& key) { values_.erase(key); }
    const Value* find(const std::string& key) const;

    // Typed reads: the fallback when the key is absent or holds another type
    // (a boolean reads as 0 or 1 and a number as true when non-zero).
    double number(const std::string& key, double fallback = 0) const;
    bool boolean(const std::string& key, bool fallback = false) const;
    std::string text(const std::string& key, const std::string& fallback = "") const;
    std::optional<DateTime> datetime(const std::string& key) const;

    // Adds every key of `defaults` that this map lacks; returns true if any was added.
    bool complete_with(const ValueMap& defaults);

    const Storage& entries() const { return values_; }
    std::size_t size() const { return values_.size(); }
    bool operator==(const ValueMap&) const = default;

private:
    Storage values_;
};

}  // namespace eng
