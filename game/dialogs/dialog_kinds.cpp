#include "game/dialogs/dialog_kinds.h"

namespace game {
namespace {

const std::vector<DialogKind>& kinds() {
    static const std::vector<DialogKind> table{
        {"no_inet", {{3, true, 7, "scr_ok"}}, {2, 8}, DialogPicture{1, "UI/dlg/spr_dlg5_6.png", "no_inet"}, false},
        {"exit", {{2, true, 12, "scr_yes_exit"}}, {1, 14}, std::nullopt, false},
        {"rate_us",
         {{0, false, 6, "scr_rate", true}, {1, true, 10, "leave_feedback", true}},
         {0, 11},
         DialogPicture{0, "UI/dlg/spr_pic_dlg7_7.png", "spr_dlg_pic"},
         false},
        {"start_lang",
         {{4, false, 17, "scr_retry_download"}, {5, false, 18, "scr_def_lang"}, {6, false, 19, "scr_another_lang"}},
         {3, 20},
         DialogPicture{2, "UI/dlg/spr_dlg5_6.png", "no_inet"},
         true},
    };
    return table;
}

}  // namespace

const DialogKind* get_dialog(std::string_view name) {
    for (const DialogKind& k : kinds())
        if (k.name == name) return &k;
    return nullptr;
}

const std::vector<std::string_view>& dialog_kind_cycle() {
    static const std::vector<std::string_view> cycle = [] {
        std::vector<std::string_view> names;
        for (const DialogKind& k : kinds()) names.push_back(k.name);
        return names;
    }();
    return cycle;
}

}  // namespace game
