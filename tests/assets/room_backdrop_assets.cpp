// The garage's backdrop, which its scene and room camera load: the background
// piece of its skeleton-built scene, resting in "close_idle".
#include "tests/assets/asset_tables.h"

namespace asset_check {

Table room_backdrop_assets() {
    return {
        .skeletons = {{.path = "burrow_land/garage/bg_garage/bg_garage_0.json",
                       .animations = {{"close_idle", 2 / 30.0}}}},
    };
}

}  // namespace asset_check
