#include "tools/assetgen/voice/line_windows.h"

#include <stdexcept>

#include "tools/assetgen/art/room_art.h"

namespace assetgen::voice {
namespace {

std::vector<LineWindow> every_room() {
    std::vector<LineWindow> windows;
    for (const art::RoomArt* room : art::room_arts())
        if (room->add_line_windows) room->add_line_windows(windows);
    return windows;
}

}  // namespace

std::string action_name(int item) { return "action_" + std::to_string(item); }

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
