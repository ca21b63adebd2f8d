// Bedtime: the evening house with a night cover per room (the room at its
// reference frame, its hamster gone to bed), the hamster asleep in its bed
// with its breathing and its wriggle, the lullaby that fades out, the sleepy
// "zzz", the yawn and the goodnight; and the play time's plates and board in
// the grown-ups' area.
#include <string>

#include "game/grownups/play_time_layout.h"
#include "game/house/evening_layout.h"
#include "game/shell/house_rooms.h"
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

std::string in_house(std::string_view file) { return std::string(game::house::house_folder).append(file); }

}  // namespace

namespace {

Table bedtime_assets() {
    Table table{
        .pictures = {{.path = kept(in_house(game::house::evening_house_file)), .width = 1440, .height = 800},
                     {.path = game::play_time_layout::board_file, .width = 800, .height = 420},
                     {.path = "builtin/spr_play_choice.png", .clear_edges = true},
                     {.path = "builtin/spr_play_choice_on.png", .clear_edges = true},
                     {.path = "builtin/spr_play_give.png", .clear_edges = true},
                     {.path = "builtin/spr_play_time.png", .clear_edges = true}},
        .skeletons = {{.path = kept(in_house(game::house::sleeper_skeleton_file)),
                       .animations = {{game::house::sleep_animation, 2.0}, {game::house::stir_animation, 1.0}}}},
        .sounds = {{"menu/snd_lullaby.ogg", Playback::loop, 20.0},
                   {"misc/sound/snd_zzz.ogg", Playback::once, 0.5},
                   {"sound/bedtime_yawn.ogg", Playback::once, 1.0},
                   {"sound/bedtime_goodnight.ogg", Playback::once, 2.0}},
    };
    for (const game::house::HouseRoom* r : game::house::house_rooms())
        table.pictures.push_back(
            {.path = kept(in_house(game::house::night_file(r->cover))), .width = 1024, .height = 575});
    return table;
}

const TableRegistration registration{bedtime_assets};

}  // namespace

}  // namespace asset_check
