#include "tools/assetgen/art/house_layout.h"

#include "game/house/coming_soon_opening.h"
#include "tools/assetgen/art/room_art.h"

namespace assetgen::house {

const std::vector<Opening>& openings() {
    static const std::vector<Opening> all = [] {
        std::vector<Opening> out;
        for (const art::RoomArt* art : art::room_arts()) {
            const game::house::HouseRoom& r = *art->row;
            out.push_back({r.name, r.dx, r.dy, r.shrink, r.cover, art->colours, art->under_roof});
        }
        out.push_back({"", game::house::coming_soon_dx, game::house::coming_soon_dy, kComingSoonShrink, "", {}});
        return out;
    }();
    return all;
}

}  // namespace assetgen::house
