#pragma once
// The test room as data: its row of the house and its backdrop. The room
// lives only in the tests, where it shows that a house room's own folders are
// all it needs: its row, its definition, its camera and its art register
// themselves. Plain data only (its art includes it too).
#include "game/shell/house_room.h"

namespace game::test_room {

inline constexpr const char* sprite_folder = "burrow_land/test_room/";
inline constexpr const char* backdrop_file = "test_room_bg.png";

// In the house, an opening of its own in the soil left of the garage.
inline constexpr house::HouseRoom house_row{
    .name = "test_room",
    .room = "rm_test_room",
    .folder = sprite_folder,
    .sound_folder = "burrow_land/test_room/sound/",
    .dx = -390,
    .dy = 214,
    .shrink = 4.5,
    .cover = "test_room_bg_cover.png",
    .cover_name = "spr_hamster_room_test_room",
    .bed_x = 512,
    .bed_y = 478,
};

}  // namespace game::test_room
