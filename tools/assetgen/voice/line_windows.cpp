#include "tools/assetgen/voice/line_windows.h"

#include <stdexcept>

#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/rooms/garage/garage_art.h"
#include "tools/assetgen/rooms/gym/gym_art.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"

namespace assetgen::voice {
namespace {

std::string action(int item) { return "action_" + std::to_string(item); }

std::vector<LineWindow> every_room() {
    std::vector<LineWindow> windows;
    // The attic: an old machine's line from the action's start, the inkwell's from its frame.
    for (int n = 0; n < attic::kItemCount; ++n) {
        const double from = n == game::attic::inkwell_item ? game::attic::inkwell_voice_frame / 30.0 : 0;
        windows.push_back(
            {game::attic::items[std::size_t(n)].voice, action(n), from, attic::kActionSeconds[std::size_t(n)]});
    }
    // The garage: an item's line at its frame.
    for (int n = 0; n < garage::kItemCount; ++n) {
        const game::garage::Item& item = game::garage::items[std::size_t(n)];
        windows.push_back({item.voice, action(n), item.voice_frame / 30.0, garage::kActionSeconds[std::size_t(n)]});
    }
    // The gym: the line comes with the tap, a little before the exercise, which alone has to hold it.
    for (int n = 0; n < gym::kItemCount; ++n)
        windows.push_back({std::string("tablet_sport_hamster_") + game::gym::position_gym[std::size_t(n)].name,
                           action(n), 0, gym::kActionSeconds[std::size_t(n)]});
    // The kitchen: each verdict a taste can bring, in a meal of that taste.
    using game::kitchen::Taste;
    for (const char* line : game::kitchen::tasty_lines)
        windows.push_back({line, "a tasty meal", kitchen::kVerdictAt, kitchen::meal_seconds(Taste::tasty)});
    windows.push_back({game::kitchen::not_tasty_line, "a meal not tasty", kitchen::kVerdictAt,
                       kitchen::meal_seconds(Taste::not_tasty)});
    windows.push_back(
        {game::kitchen::spoiled_line, "a spoiled meal", kitchen::kVerdictAt, kitchen::meal_seconds(Taste::spoiled)});
    return windows;
}

}  // namespace

const std::vector<LineWindow>& line_windows() {
    static const std::vector<LineWindow> windows = every_room();
    return windows;
}

void check_line_fits(const VoiceLine& line, const std::string& code, double seconds) {
    for (const LineWindow& w : line_windows()) {
        if (w.line != line.name || w.from + seconds <= w.action_seconds) continue;
        throw std::runtime_error(
            line.source + ": \"" + line.name + "\" in " + code + " lasts " + std::to_string(seconds) + " s, but " +
            w.action + " ends " + std::to_string(w.action_seconds - w.from) + " s after it starts (" +
            std::to_string(w.action_seconds) + " s long); make the words shorter or the action longer");
    }
}

}  // namespace assetgen::voice
