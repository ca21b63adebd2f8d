#include "game/dialogs/layout_editor.h"

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/input/touch_input.h"
#include "engine/storage/atomic_file.h"
#include "game/dialogs/dialog_kinds.h"
#include "game/dialogs/dialog_piece.h"
#include "game/dialogs/obj_dlg.h"

namespace game {
namespace {

// Rewrites the slot's line of the table file; the file must already be there.
void write_slot(const std::string& project_directory, LayoutKind kind, int slot, LayoutPos pos) {
    const std::string path = layout_source_path(project_directory, kind);
    // The file is read again for each slot, so saving several pieces of one table builds on the
    // lines already written.
    const auto text = eng::read_regular_file(path);
    if (!text) {
        eng::log::line("dialog layout table cannot be read: " + path);
        return;
    }
    if (!eng::storage::write_file_atomic(path, replace_layout_line(*text, slot, pos)))
        eng::log::line("dialog layout table cannot be written: " + path);
}

}  // namespace

void run_layout_editor_keys(Game& game) {
    if (game.input.key_pressed("tab")) {
        if (game.rt.count<obj_dlg>() == 0) {
            obj_dlg_layouts& layouts = dialog_layouts(game);
            const auto& cycle = dialog_kind_cycle();
            open_dialog(game, cycle[static_cast<std::size_t>(layouts.cycle_pos) % cycle.size()]);
            // With 3 kinds, position 2 opens the third and then wraps to 0. The list must not be
            // empty, as its size is the divisor.
            layouts.cycle_pos = static_cast<int>((static_cast<std::size_t>(layouts.cycle_pos) + 1) % cycle.size());
        } else {
            toggle_dialog_edit_mode(game.rt);
        }
    }
    if (game.input.key_pressed("home")) save_dialog_layouts(game, dialog_layouts(game));
}

void save_dialog_layouts(Game& game, obj_dlg_layouts& layouts) {
    const std::string& project = game.g.project_directory;
    each_dialog_piece(game.rt, [&](const mtObj& o, const DialogPiece& p) {
        const LayoutPos pos{o.x, o.y};
        layouts.table(p.layout())[p.ind] = pos;
        write_slot(project, p.layout(), p.ind, pos);
    });
}

}  // namespace game
