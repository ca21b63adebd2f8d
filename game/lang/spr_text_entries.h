#pragma once
// The entries of the text sprite array: what each shows and how it is
// rendered, by entry number. Plain data, read by the game, by the generator
// (a plate's art leaves its label's box clear) and by the layout tests.
#include <array>
#include <string_view>

namespace game::spr_text_table {

enum class Rendering { direct, fitted };

struct Entry {
    int index;
    // Keys looked up in the current language, one per line; or, for a fixed
    // entry, the text itself, the same in every language.
    std::array<std::string_view, 2> keys;
    bool fixed;
    Rendering rendering;
    double size;
    int width;       // the box's width, or the maximum line width of direct rendering
    int height = 0;  // the box's height (fitted rendering)
};

inline constexpr std::array<Entry, 12> entries{{
    {3, {"other_games"}, false, Rendering::fitted, 22, 110, 20},
    {6, {"rate_us"}, false, Rendering::fitted, 26, 190, 50},
    {7, {"ok"}, false, Rendering::direct, 36, 250},
    {8, {"no_internet"}, false, Rendering::fitted, 28, 500, 40},
    {10, {"leave_feedback"}, false, Rendering::fitted, 26, 200, 50},
    {11, {"like_game", "rate_it"}, false, Rendering::fitted, 32, 500, 150},
    {12, {"yes"}, false, Rendering::direct, 28, 400},
    {14, {"exit"}, false, Rendering::direct, 42, 500},
    {17, {"Retry download"}, true, Rendering::direct, 26, 200},
    {18, {"Start en language"}, true, Rendering::direct, 26, 200},
    {19, {"Select another language"}, true, Rendering::direct, 26, 200},
    {20, {"no_internet"}, false, Rendering::direct, 32, 800},
}};

// The entry of that number, or nullptr for a number that has none.
constexpr const Entry* find_entry(int index) {
    for (const Entry& e : entries)
        if (e.index == index) return &e;
    return nullptr;
}

}  // namespace game::spr_text_table
