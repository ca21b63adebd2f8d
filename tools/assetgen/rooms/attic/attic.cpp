// The attic: its thirteen piece skeletons, the pictures of the items the
// finger takes out of them and of the boxes it lifts, and the explorer hamster.
#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/rooms/attic/attic_hamster.h"
#include "tools/assetgen/rooms/attic/attic_pieces.h"

namespace assetgen::art {

void add_attic_jobs(std::vector<Job>& jobs) {
    const std::string folder(attic::kFolder);
    for (int n = 1; n <= attic::kPieceCount; ++n) {
        const std::string name = "hamster_cherdak_bg_" + std::to_string(n);
        jobs.push_back({name, [folder, name, n] {
                            return attic::attic_piece(n).write(folder + "hamster_cherdak_bg/" + name + ".json");
                        }});
        if (!game::attic::get_item_slot_attic(n).empty())
            jobs.push_back(png_job(folder + "items/attic_item_" + std::to_string(n) + ".png",
                                   [n] { return attic::item_picture(n); }));
    }
    for (const game::attic::LiftRect& r : game::attic::lift_rects)
        jobs.push_back(png_job(folder + "boxes/box_" + std::to_string(r.piece) + ".png",
                               [n = r.piece] { return attic::lifted_box_picture(n); }));
    jobs.push_back({"burrow_land", [folder] { return attic::explorer_hamster().write(folder + "burrow_land.json"); }});
}

}  // namespace assetgen::art
