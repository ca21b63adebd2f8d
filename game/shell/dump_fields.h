#pragma once
// What an object type adds to its instances' entries in a dump, under
// "fields": its own state by the names the game gives it (a hamster's
// anim_idx, an environment's is_block_touch, a list of item states...), so
// that scripts and tests can check state instead of guessing it.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace game {

class DumpFields {
public:
    using NumbersByKey = std::map<std::string, std::vector<double>>;
    using Value = std::variant<double, bool, std::string, std::vector<double>, std::vector<bool>,
                               std::vector<std::string>, NumbersByKey>;

    void add(std::string_view name, double v) { entries_.push_back({std::string(name), v}); }
    void add(std::string_view name, int v) { add(name, static_cast<double>(v)); }
    void add(std::string_view name, bool v) { entries_.push_back({std::string(name), v}); }
    void add(std::string_view name, std::string_view v) { entries_.push_back({std::string(name), std::string(v)}); }
    void add(std::string_view name, const char* v) { add(name, std::string_view(v)); }
    // A list of numbers, flags or texts, in order.
    template <class Range>
    void add_list(std::string_view name, const Range& values) {
        using T = std::decay_t<decltype(*std::begin(values))>;
        if constexpr (std::is_same_v<T, bool>) {
            entries_.push_back({std::string(name), std::vector<bool>(std::begin(values), std::end(values))});
        } else if constexpr (std::is_arithmetic_v<T>) {
            entries_.push_back({std::string(name), std::vector<double>(std::begin(values), std::end(values))});
        } else {
            entries_.push_back({std::string(name), std::vector<std::string>(std::begin(values), std::end(values))});
        }
    }

    // A map whose values are short lists of numbers (a piece's item and depth, by its number).
    void add_map(std::string_view name, NumbersByKey values) {
        entries_.push_back({std::string(name), std::move(values)});
    }

    struct Entry {
        std::string name;
        Value value;
    };
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// A map whose values are pairs or arrays of numbers, for add_map.
template <class Map>
DumpFields::NumbersByKey numbers_by_key(const Map& map) {
    DumpFields::NumbersByKey out;
    for (const auto& [key, value] : map)
        out[key] = std::apply([](const auto&... v) { return std::vector<double>{static_cast<double>(v)...}; }, value);
    return out;
}

}  // namespace game
