// The attic: its thirteen piece skeletons, the pictures of the items the
// finger takes out of them and of the boxes it lifts, and the explorer hamster.
#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/room_art.h"
#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/rooms/attic/attic_hamster.h"
#include "tools/assetgen/rooms/attic/attic_jobs.h"
#include "tools/assetgen/rooms/attic/attic_pieces.h"

namespace assetgen::art {

void add_attic_jobs(std::vector<Job>& jobs) {
    using namespace game::attic;
    const std::string folder(attic::kFolder);
    for (int n = 1; n <= attic::kPieceCount; ++n) {
        const std::string piece = folder + piece_file_prefix + std::to_string(n) + ".json";
        jobs.push_back({piece, [piece, n] { return attic::attic_piece(n).write(piece); }});
        if (!get_item_slot_attic(n).empty())
            jobs.push_back(png_job(folder + item_file_prefix + std::to_string(n) + ".png",
                                   [n] { return attic::item_picture(n); }));
    }
    for (const LiftRect& r : lift_rects)
        jobs.push_back(png_job(folder + box_file_prefix + std::to_string(r.piece) + ".png",
                               [n = r.piece] { return attic::lifted_box_picture(n); }));
    const std::string hamster = folder + hamster_file;
    jobs.push_back({hamster, [hamster] { return attic::explorer_hamster().write(hamster); }});
}

namespace {

// An old machine's line from the action's start, the inkwell's from its frame.
void add_attic_line_windows(std::vector<voice::LineWindow>& windows) {
    for (int n = 0; n < attic::kItemCount; ++n) {
        const double from = n == game::attic::inkwell_item ? game::attic::inkwell_voice_frame / 30.0 : 0;
        windows.push_back({game::attic::items[std::size_t(n)].voice, voice::action_name(n), from,
                           attic::kActionSeconds[std::size_t(n)]});
    }
}

constexpr RoomArt attic_art{.row = &game::attic::house_row,
                            .colours = attic::kColours,
                            .under_roof = true,
                            .add_sound_jobs = add_attic_sound_jobs,
                            .add_jobs = add_attic_jobs,
                            .add_line_windows = add_attic_line_windows};
const RoomArtRegistration registration{attic_art};

}  // namespace

}  // namespace assetgen::art
