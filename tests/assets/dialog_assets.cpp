// The dialog frame, the long button, the dialog buttons' own plate and the
// pictures of the "no_inet", "start_lang" and "rate_us" dialogs.
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

Table dialog_assets() {
    return {
        .pictures = {{.path = "UI/dlg/spr_base_dlg7_7.png"},
                     {.path = "UI/dlg/btn_l_size.png"},
                     {.path = "builtin/spr_btn_dlg.png"},
                     {.path = "UI/dlg/spr_dlg5_6.png"},
                     {.path = "UI/dlg/spr_pic_dlg7_7.png"}},
    };
}

const TableRegistration registration{dialog_assets};

}  // namespace

}  // namespace asset_check
