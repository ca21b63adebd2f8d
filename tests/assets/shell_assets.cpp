// Start-up plays the logo (a strip drawn centred on a white screen) with its
// jingle; the sprite loader puts the gear and the fake skeleton in the place
// of a picture or a skeleton that failed to load.
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

Table shell_assets() {
    return {
        .pictures =
            {{.path = "builtin/spr_logo_strip30.png", .width = 256, .height = 256, .frames = 30, .clear_edges = true},
             {.path = "builtin/spr_gear.png", .clear_edges = true}},
        .skeletons = {{.path = "builtin/skeleton_fake.json"}},
        .sounds = {{"builtin/snd_logo.ogg", Playback::once, 0.5}},
    };
}

const TableRegistration registration{shell_assets};

}  // namespace

}  // namespace asset_check
