// The backdrops of the gym and the garage, which their scenes and room cameras
// load: the gym's picture (under the same cache name as the kitchen's,
// "spr_back_ground", but its own file) covers the widest and the tallest view;
// the garage's backdrop is the background piece of its skeleton-built scene,
// resting in "close_idle".
#include "tests/assets/asset_tables.h"

namespace asset_check {

Table room_backdrop_assets() {
    return {
        .pictures = {{.path = "burrow_land/gym/sport_bg.png", .width = 1440, .height = 800}},
        .skeletons = {{.path = "burrow_land/garage/bg_garage/bg_garage_0.json",
                       .animations = {{"close_idle", 2 / 30.0}}}},
    };
}

}  // namespace asset_check
