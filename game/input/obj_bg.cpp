#include "game/input/obj_bg.h"

#include <string_view>

#include "game/dialogs/layout_editor.h"
#include "game/dialogs/obj_dlg.h"
#include "game/input/obj_btn.h"
#include "game/shell/load_sprite.h"

namespace game {
namespace {

constexpr const char* background_file = "background/bg_parental.png";

// The cache name under which a room shows the background; null where the sprite stays as it was.
const char* background_name(std::string_view room) {
    if (room == "rm_parental") return "bg_parental";
    if (room == "rm_menu") return "spr_bg";
    if (room == "rm_langSel") return "spr_bg1";
    return nullptr;
}

}  // namespace

void obj_bg::on_create() {
    persistent = true;
    depth = 2;
    const eng::RoomDef& room = runtime().room_def(runtime().room());
    x = room.width / 2;
    y = room.height / 2;
    track_back_key = true;
}

// The dialog layout editor of the desktop build listens to its keys here, in every room.
void obj_bg::on_step() {
    if (game().services.os == eng::platform::Os::desktop) run_layout_editor_keys(game());
}

void obj_bg::on_room_start() {
    if (const char* name = background_name(runtime().room_name()))
        sprite_index = loadSprite(game(), background_file, name);
}

// The house screen draws its own picture. A releasing room change has freed
// the sprite everywhere else, except where the house screen jumped without one.
void obj_bg::on_draw() {
    if (runtime().room() != game().rooms.rm_menu && runtime().graphics().sprite_exists(sprite_index)) draw_self();
}

// The key stops here. On the house screen, while no button is pressing and
// no dialog is open, it opens the quit dialog.
void obj_bg::on_back_key() {
    if (any_button_frozen(runtime())) return;
    if (runtime().room() == game().rooms.rm_menu && runtime().count<obj_dlg>() == 0) open_dialog(game(), "exit");
}

}  // namespace game
