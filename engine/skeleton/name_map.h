#pragma once
// Indices by name (of bones, slots, skins, events, animations, constraints,
// regions): a hash table of its own copy of the names, open addressing in a
// power of two of places. A file's animations look up thousands of names while it
// loads, and a standard map's hashing and division cost more than the looking.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace eng::skel {

// Whether two names are the same, compared in place: names are short, and a
// call to memcmp for each comparison costs more than the comparing. Eight or
// four bytes at a time, the last word overlapping the one before, so that a
// name of up to sixteen letters takes two comparisons.
inline bool same_name(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char *p = a.data(), *q = b.data();
    const auto same = [&]<typename Word>(std::size_t at, Word) {
        Word x, y;
        std::memcpy(&x, p + at, sizeof x);
        std::memcpy(&y, q + at, sizeof y);
        return x == y;
    };
    if (n >= 8) {
        for (std::size_t at = 0; at + 8 < n; at += 8) {
            if (!same(at, std::uint64_t{})) return false;
        }
        return same(n - 8, std::uint64_t{});
    }
    if (n >= 4) return same(0, std::uint32_t{}) && same(n - 4, std::uint32_t{});
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] != q[i]) return false;
    }
    return true;
}

// FNV-1a.
constexpr std::size_t name_hash(std::string_view s) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : s) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
}

class NameMap {
public:
    // Adds the name (index at least 0); false, and nothing changed, when it is
    // there already.
    bool add(std::string_view name, int index);
    // The name's index from now on, added when absent.
    void set(std::string_view name, int index);
    // Room for that many names, so that adding them does not grow the table again and again.
    void reserve(std::size_t names);
    // The name's index, or -1 when absent.
    int find(std::string_view name) const {
        if (places_.empty()) return -1;
        return places_[place_of(name)].index;
    }
    std::size_t size() const { return size_; }

private:
    // A name as where it starts in text_ and its length, so that text_ may grow.
    struct Place {
        std::uint32_t start = 0, length = 0;
        int index = -1;  // -1: free
    };
    std::string_view name(const Place& p) const { return std::string_view(text_).substr(p.start, p.length); }
    // The name's place, or the free place where it would go.
    std::size_t place_of(std::string_view name) const {
        const std::size_t mask = places_.size() - 1;
        for (std::size_t place = name_hash(name) & mask;; place = (place + 1) & mask) {
            const Place& p = places_[place];
            if (p.index < 0 || same_name(this->name(p), name)) return place;
        }
    }
    void grow(std::size_t places);

    std::vector<Place> places_;
    std::size_t size_ = 0;
    std::string text_;  // the names one after another
};

}  // namespace eng::skel
