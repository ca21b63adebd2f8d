// The garage: its 29 piece skeletons and its hamster.
#include "tools/assetgen/rooms/garage/garage.h"

#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/room_art.h"
#include "tools/assetgen/rooms/garage/garage_art.h"
#include "tools/assetgen/rooms/garage/garage_jobs.h"
#include "tools/assetgen/rooms/garage/garage_preview.h"

namespace assetgen::art {

// Builds no skeleton itself: each job pairs an output path with a closure that makes the skeleton
// and writes it there.
void add_garage_jobs(std::vector<Job>& jobs) {
    const std::string folder(garage::kFolder);
    for (int piece = 0; piece < garage::kPieceCount; ++piece) {
        const std::string path = folder + game::garage::piece_file_prefix + std::to_string(piece) + ".json";
        // The closure keeps its own copy of the path, as the loop's string is gone when the job
        // runs.
        jobs.push_back({path, [path, piece] { return garage_piece(piece).write(path); }});
    }
    const std::string hamster = folder + game::garage::hamster_file;
    jobs.push_back({hamster, [hamster] { return garage_hamster().write(hamster); }});
}

namespace {

// An item's line at its frame.
void add_garage_line_windows(std::vector<voice::LineWindow>& windows) {
    for (int n = 0; n < garage::kItemCount; ++n) {
        const game::garage::Item& item = game::garage::items[std::size_t(n)];
        windows.push_back(
            {item.voice, voice::action_name(n), item.voice_frame / 30.0, garage::kActionSeconds[std::size_t(n)]});
    }
}

constexpr RoomArt garage_art{.row = &game::garage::house_row,
                             .colours = garage::kColours,
                             .add_sound_jobs = add_garage_sound_jobs,
                             .add_jobs = add_garage_jobs,
                             .add_line_windows = add_garage_line_windows,
                             .preview = garage_preview};
const RoomArtRegistration registration{garage_art};

}  // namespace

}  // namespace assetgen::art
