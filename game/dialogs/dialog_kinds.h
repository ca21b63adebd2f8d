#pragma once
// The kinds of dialog, as data: the buttons, the text and the picture each
// kind shows, with their layout slots and the text sprites they use.
#include <optional>
#include <string_view>
#include <vector>

namespace game {

struct DialogButton {
    int slot = 0;
    bool long_plate = false;  // the long button sprite; otherwise the dialog button's own
    int label = 0;            // entry of spr_text
    std::string_view use;     // the action routine, by name
    bool past_gate = false;   // it leads out of the game: only past the parental gate
};

struct DialogText {
    int slot = 0;
    int entry = 0;  // of spr_text
};

struct DialogPicture {
    int slot = 0;
    std::string_view file;
    std::string_view cache_name;
};

struct DialogKind {
    std::string_view name;
    std::vector<DialogButton> buttons;
    DialogText text;
    std::optional<DialogPicture> picture;
    // A dialog the player cannot dismiss: larger frame, no close button, no
    // back key, and the locker ignores taps.
    bool modal_only = false;
};

// The kind of that name; null for a name that is no kind.
const DialogKind* get_dialog(std::string_view name);

// The kinds in the order the desktop layout editor opens them.
const std::vector<std::string_view>& dialog_kind_cycle();

}  // namespace game
