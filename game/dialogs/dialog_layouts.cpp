/*
 * Loads the dialogs' slot positions and answers lookups by slot number. The first lookup creates
 * the persistent holder, whose on_create parses the three tables, and later lookups find that same
 * instance. A missing file or slot is logged, and the lookup falls back to a position in the room.
 */
#include "game/dialogs/dialog_layouts.h"

#include "engine/core/log.h"
#include "engine/storage/file_area.h"
#include "engine/storage/text_file.h"

namespace game {

// Asset path, source path and log lines all take the name from here, so a change to it must be
// matched by the file names in both folders.
const char* layout_table_name(LayoutKind kind) {
    switch (kind) {
        case LayoutKind::buttons: return "get_btn_pos";
        case LayoutKind::texts: return "get_text_pos";
        case LayoutKind::pictures: return "get_pic_pos";
    }
    return "";
}

std::string layout_asset_path(LayoutKind kind) { return std::string("UI/layouts/") + layout_table_name(kind) + ".txt"; }

std::string layout_source_path(const std::string& project_directory, LayoutKind kind) {
    return project_directory + "/game/dialogs/layouts/" + layout_table_name(kind) + ".txt";
}

void obj_dlg_layouts::on_create() {
    persistent = true;
    for (LayoutKind kind : {LayoutKind::buttons, LayoutKind::texts, LayoutKind::pictures}) {
        const std::string path = layout_asset_path(kind);
        if (const auto text = eng::storage::read_text(game().files, path)) {
            table(kind) = parse_layout_table(*text, path);
        } else {
            // The table stays empty in this case, and every slot looked up in it then lands at the
            // room's centre.
            eng::log::line("dialog layout table missing: " + path);
        }
    }
}

obj_dlg_layouts& dialog_layouts(Game& game) {
    if (obj_dlg_layouts* held = game.rt.first<obj_dlg_layouts>()) return *held;
    return game.rt.create<obj_dlg_layouts>(0, 0, 0);
}

LayoutPos get_layout_pos(Game& game, LayoutKind kind, int slot) {
    const LayoutTable& t = dialog_layouts(game).table(kind);
    if (const auto it = t.find(slot); it != t.end()) return it->second;
    eng::log::line(std::string(layout_table_name(kind)) + ": no slot " + std::to_string(slot));
    const eng::RoomDef& room = game.rt.room_def(game.rt.room());
    // A room 1024 wide and 512 high gives (512, 256).
    return {room.width / 2.0, room.height / 2.0};
}

LayoutPos get_btn_pos(Game& game, int slot) { return get_layout_pos(game, LayoutKind::buttons, slot); }
LayoutPos get_text_pos(Game& game, int slot) { return get_layout_pos(game, LayoutKind::texts, slot); }
LayoutPos get_pic_pos(Game& game, int slot) { return get_layout_pos(game, LayoutKind::pictures, slot); }

}  // namespace game
