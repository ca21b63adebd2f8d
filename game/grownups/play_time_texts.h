#pragma once
// The play-time screen's own texts in every language of the game. "{}" in a
// text stands for a number of minutes.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct PlayTimeTexts {
    std::string_view title;                    // the screen's heading and its plate in the grown-ups' room
    std::string_view off;                      // no daily play time
    std::string_view minutes;                  // "{} min"
    std::string_view today;                    // "Today: {} min"
    std::string_view ten_more;                 // what a grown-up gives when the game has gone to sleep
    std::string_view no_limit;                 // the limit lifted for the rest of the day
    std::string_view week;                     // the chart's heading
    std::string_view rooms;                    // the heading of the rooms visited most
    std::array<std::string_view, 7> weekdays;  // short names, Monday first
};

// The texts of a language code; codes without texts of their own get the English ones.
const PlayTimeTexts& play_time_texts(std::string_view current_mod);

// The text with its "{}" replaced by the number.
std::string with_number(std::string_view text, int n);

}  // namespace game
