// The parental gate's frame and its answer buttons.
#include "tests/assets/asset_tables.h"

namespace asset_check {

Table grownup_assets() {
    return {
        .pictures = {{.path = "UI/spr_dlg_base.png"}, {.path = "menu/spr_btn_small.png"}},
    };
}

}  // namespace asset_check
