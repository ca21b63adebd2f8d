// The house screen's music, played looped from its beginning on every arrival,
// and the two built-in music sounds.
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

Table audio_assets() {
    return {
        .sounds = {{"menu/snd_menu_bg.ogg", Playback::loop, 30.0},
                   {"builtin/menu_snd.ogg", Playback::loop, 10.0},
                   {"builtin/actions_snd.ogg", Playback::loop, 10.0}},
    };
}

const TableRegistration registration{audio_assets};

}  // namespace

}  // namespace asset_check
