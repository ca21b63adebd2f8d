#pragma once
// A house room's part of the generator. Each room registers its own from its
// folder (tools/assetgen/rooms/<room>/) with a RoomArtRegistration: its row of
// the house, the colours of its stand-in cover, its jobs, the lines its
// hamster says while it acts and its preview sheet. The catalog, the house
// picture and the voice checks find the rooms here; no other file of the
// generator names one.
#include <span>
#include <vector>

#include "game/shell/house_room.h"
#include "tools/assetgen/art/house_layout.h"
#include "tools/assetgen/job_runner.h"
#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/voice/line_windows.h"

namespace assetgen::art {

struct RoomArt {
    const game::house::HouseRoom* row;
    house::RoomColours colours;  // of its stand-in cover and of its backdrop
    bool under_roof = false;     // below the house's roof: a sloped ceiling and a dark frame
    // Its effects and tunes: the long jobs, which the catalog starts first.
    void (*add_sound_jobs)(std::vector<Job>& jobs) = nullptr;
    void (*add_jobs)(std::vector<Job>& jobs) = nullptr;
    // The voice lines said while its hamster acts, with the time each action leaves them.
    void (*add_line_windows)(std::vector<voice::LineWindow>& windows) = nullptr;
    // A sheet for looking at the room's art: `assetgen --<name>-preview FILE`.
    Canvas (*preview)() = nullptr;
};

// Registers a room's art as the program starts: one object of this type, at
// namespace scope in the room's folder, per room.
class RoomArtRegistration {
public:
    explicit RoomArtRegistration(const RoomArt& art);
};

// The rooms' art in the order of the house screen's buttons.
std::span<const RoomArt* const> room_arts();

}  // namespace assetgen::art
