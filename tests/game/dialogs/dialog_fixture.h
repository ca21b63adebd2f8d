#pragma once
// A game on the house screen with the dialog layout tables of the source tree
// in its asset folder (and, for pictures, the generated dialog art).
#include <cstdlib>
#include <filesystem>

#include "game/dialogs/obj_dlg.h"
#include "game/dialogs/obj_dlg_btn.h"
#include "game/dialogs/obj_dlg_pic.h"
#include "game/dialogs/obj_dlg_text.h"
#include "game/input/obj_btn_close.h"
#include "game/input/obj_screen_locker.h"
#include "tests/game/support/harness.h"

namespace dialog_testing {

namespace fs = std::filesystem;
using testing_support::Harness;
using testing_support::HarnessOptions;

inline fs::path source_layouts() { return fs::path(std::getenv("BURROW_SOURCE_DIR")) / "game/dialogs/layouts"; }

inline void copy_layouts(const fs::path& to) {
    fs::create_directories(to);
    fs::copy(source_layouts(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Drawn at the reference size, so that touches find the pieces by their pictures.
inline HarnessOptions drawn(eng::platform::Os os = eng::platform::Os::desktop) {
    return {.os = os, .draw = true, .window_w = 1024, .window_h = 575};
}

// Boots into the house screen, with the cross-fade over, with the generated
// dialog art, the built-in buttons and the parental gate's answer plates.
inline void enter_house(Harness& h) {
    const fs::path art = fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets";
    for (const char* folder : {"UI", "builtin", "menu"})
        fs::copy(art / folder, h.assets() / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    copy_layouts(h.assets() / "UI/layouts");
    h.boot();
    h.steps_until_room("rm_menu");
    h.steps(40);
}

template <class T>
int count(Harness& h) {
    return h.rt().count<T>();
}

// Everything a dialog brings: frames, lockers, close buttons and pieces.
inline int dialog_instances(Harness& h) {
    return count<game::obj_dlg>(h) + count<game::obj_screen_locker>(h) + count<game::obj_btn_close>(h) +
           count<game::obj_dlg_btn>(h) + count<game::obj_dlg_text>(h) + count<game::obj_dlg_pic>(h);
}

template <class T>
T* first(Harness& h) {
    return h.rt().first<T>();
}

}  // namespace dialog_testing
