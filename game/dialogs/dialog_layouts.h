#pragma once
// The three layout tables of the dialogs (buttons, texts, pictures), read
// from the asset folder once a run, when the first dialog opens, and held by
// one persistent instance with the layout editor's place in its cycle.
#include <array>
#include <string>

#include "game/dialogs/layout_table.h"
#include "game/shell/game.h"

namespace game {

enum class LayoutKind { buttons, texts, pictures };

// "get_btn_pos", "get_text_pos" or "get_pic_pos": the table's file name without ".txt".
const char* layout_table_name(LayoutKind kind);
// The table's file in the asset folder.
std::string layout_asset_path(LayoutKind kind);
// The table's file in the source tree, under the project directory.
std::string layout_source_path(const std::string& project_directory, LayoutKind kind);

class obj_dlg_layouts : public Object {
    ENG_OBJECT(obj_dlg_layouts, Object)
public:
    std::array<LayoutTable, 3> tables;
    int cycle_pos = 0;  // the next kind the layout editor opens

    LayoutTable& table(LayoutKind kind) { return tables[static_cast<std::size_t>(kind)]; }

    void on_create() override;
    void on_draw() override {}
};

// The instance holding the tables, made on first use.
obj_dlg_layouts& dialog_layouts(Game& game);

// A slot's position in its table; a slot the table lacks is at the centre of
// the room (one debug line).
LayoutPos get_btn_pos(Game& game, int slot);
LayoutPos get_text_pos(Game& game, int slot);
LayoutPos get_pic_pos(Game& game, int slot);
LayoutPos get_layout_pos(Game& game, LayoutKind kind, int slot);

}  // namespace game
