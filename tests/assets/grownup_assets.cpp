// The grown-ups' screens: the parental gate's frame and answer buttons, the
// board and plates of the grown-ups' room, the age gate's panels, wheel and
// buttons (the masks are one unit, stretched by the game; the wheel's edge is
// the card drawn again over the years, the same size), and the update offer.
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

Table grownup_assets() {
    return {
        .pictures = {{.path = "UI/spr_dlg_base.png"},
                     {.path = "menu/spr_btn_small.png"},
                     {.path = "UI/spr_parental_board.png", .width = 800, .height = 420},
                     {.path = "builtin/spr_btnOther.png", .clear_edges = true},
                     {.path = "builtin/spr_rate_it.png", .clear_edges = true},
                     {.path = "builtin/spr_age_white_mask.png", .width = 1, .height = 1},
                     {.path = "builtin/spr_age_grey_mask.png", .width = 1, .height = 1},
                     {.path = "builtin/spr_age_window.png", .width = 300, .height = 480},
                     {.path = "builtin/spr_age_window_edge.png", .width = 300, .height = 480},
                     {.path = "builtin/spr_age_select.png", .clear_edges = true},
                     {.path = "builtin/spr_age_button.png", .clear_edges = true},
                     {.path = "builtin/spr_age_ok_mask.png"},
                     {.path = "builtin/spr_btnUpdate.png", .clear_edges = true},
                     {.path = "builtin/spr_update_offer.png", .clear_edges = true}},
    };
}

const TableRegistration registration{grownup_assets};

}  // namespace

}  // namespace asset_check
