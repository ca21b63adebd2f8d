#include "game/input/obj_bg.h"

#include <string_view>

#include "game/input/obj_btn.h"
#include "game/shell/load_sprite.h"

namespace game {
namespace {

constexpr const char* background_file = "background/bg_parental.png";

// The cache name under which a room shows the background; null where the sprite stays as it was.
const char* background_name(std::string_view room) {
    if (room == "rm_parental" || room == "rm_playtime") return "bg_parental";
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

void obj_bg::on_room_start() {
    if (const char* name = background_name(runtime().room_name()))
        sprite_index = loadSprite(game(), background_file, name);
}

// The house screen draws its own picture. A releasing room change has freed
// the sprite everywhere else, except where the house screen jumped without one.
void obj_bg::on_draw() {
    if (runtime().room() != game().rooms.rm_menu && runtime().graphics().sprite_exists(sprite_index)) draw_self();
}

// The key stops here; on the house screen the house controller, in front,
// takes it first and opens the quit dialog.
void obj_bg::on_back_key() {}

}  // namespace game
