// The shell's buttons (the sound and music switches show frame 0 off, 1 on),
// the screen locker's one-unit mask stretched over the screen, the click of
// every button and the background of the parental room and the language menu.
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

Table input_assets() {
    return {
        .pictures =
            {{.path = "builtin/spr_btnBack.png", .clear_edges = true},
             {.path = "builtin/spr_btn_close.png", .clear_edges = true},
             {.path = "builtin/spr_btnSound_strip2.png", .width = 88, .height = 88, .frames = 2, .clear_edges = true},
             {.path = "builtin/spr_btnMusic_strip2.png", .width = 88, .height = 88, .frames = 2, .clear_edges = true},
             {.path = "builtin/spr_mask_scr.png", .width = 1, .height = 1},
             {.path = "background/bg_parental.png", .width = 1440, .height = 800}},
        .sounds = {{"menu/snd_click.ogg", Playback::once, 0.02}},
    };
}

const TableRegistration registration{input_assets};

}  // namespace

}  // namespace asset_check
