// The house screen and the rooms' cameras: the house with its openings, a
// cover per room at the room's reference frame, the coming-soon sign (its idle
// starts at a random frame up to 139) with its hammering, the "new" badge and
// the parental button; the hint hand taps, or presses, holds and lets go.
#include <string>

#include "game/shell/house_rooms.h"
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

Table house_assets() {
    Table table{
        .pictures = {{.path = "burrow_land/home/house.png", .width = 1440, .height = 800},
                     {.path = "burrow_land/home/room_bg.png"},
                     {.path = "burrow_land/home/coming_soon.png", .clear_edges = true},
                     {.path = "builtin/spr_new.png", .clear_edges = true},
                     {.path = "builtin/spr_btnParental.png", .clear_edges = true}},
        .skeletons =
            {{.path = "burrow_land/home/coming_soon_anim.json", .animations = {{"idle", 140 / 30.0}, {"action", 0.5}}},
             {.path = "burrow_land/prompt/anim_help_hand.json",
              .animations = {{"action_0", 0.2}, {"action_2_0", 0.2}, {"action_2_1", 0.2}, {"action_2_2", 0.2}}}},
        .sounds = {{"misc/sound/pylka_i_molotok2.ogg", Playback::once, 1.0}},
    };
    for (const game::house::HouseRoom* r : game::house::house_rooms())
        table.pictures.push_back(
            {.path = kept(std::string(game::house::house_folder).append(r->cover)), .width = 1024, .height = 575});
    return table;
}

const TableRegistration registration{house_assets};

}  // namespace

}  // namespace asset_check
