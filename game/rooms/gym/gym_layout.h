#pragma once
// The gym as data: the 18 pieces of furniture, each on its own track of the gym
// skeleton, with its touch rectangle, the piece of equipment it holds, its
// sound and the taps it takes; the sixteen pieces of equipment with where each
// lies, at what full scale and angle, and the name its voice line is built
// from; the six boxes that can be lifted, with where each stands and how many
// skeleton slots draw it. Positions are room units relative to the gym
// environment, y downwards. The game and the asset generator both read this
// one table (plain data only), so the art fits it.
#include <array>
#include <cstddef>

#include "game/rooms/common/hint_spot.h"
#include "game/shell/house_room.h"

namespace game::gym {

// Every gym asset path starts with it.
inline constexpr const char* sprite_folder = "burrow_land/gym/";

// The gym in the house: its folders, its opening at the right and its cover.
inline constexpr house::HouseRoom house_row{
    .name = "gym",
    .room = "rm_hamster_gym",
    .folder = sprite_folder,
    .sound_folder = "burrow_land/gym/sounds/",
    .dx = 188,
    .dy = 81,
    .shrink = 4.48,
    .cover = "gym_bg_cover.png",
    .cover_name = "spr_hamster_room_gym",
    .bed_x = 512,
    .bed_y = 330,
};

// The environment (and the front layer) stand this far from the room's centre; the hamster that far.
inline constexpr double environment_dx = 0, environment_dy = -85;
inline constexpr double hamster_dx = 0, hamster_dy = -95;
inline constexpr double environment_depth = -10, punching_bag_depth = -50, hamster_depth = -30;
inline constexpr double camera_depth = -9999999;

// The gym's files in its folder, with the names they are cached under.
inline constexpr const char* backdrop_file = "sport_bg.png";
inline constexpr const char* environment_file = "sport.json";
inline constexpr const char* environment_cache_name = "spr_gym_environment";
inline constexpr const char* front_file = "sport_front.json";  // the punching bag, in front of the hamster
inline constexpr const char* front_cache_name = "spr_gym_environment_front";
inline constexpr const char* hamster_file = "sport_hamster_v2_1.json";
inline constexpr const char* hamster_cache_name = "spr_hamster_sport";
// Lifted box N is the box prefix + N + ".png", cached as the box cache prefix + N; item N is the
// item prefix + N + ".png", cached as the item cache prefix + N.
inline constexpr const char* box_file_prefix = "boxes/box_";
inline constexpr const char* box_cache_prefix = "gym_box_";
inline constexpr const char* item_file_prefix = "gym_item/spr_gym_item_";
inline constexpr const char* item_cache_prefix = "spr_gym_item_";

// The gym's own lines and sounds besides the items'.
inline constexpr const char* welcome_line = "hg_welcome_1";
inline constexpr const char* hint_line = "hg_hint_1";  // something has come out
inline constexpr const char* inspiration_line = "hg_inspiration_1";
inline constexpr const char* emergence_sound = "snd_burrowland_gym_subject_emergence";
inline constexpr const char* background_loop = "snd_ham_gym_bg";
inline constexpr float background_loop_gain = 0.1f;
// The hamster's sounds: idle N's is the idle prefix + N, its exercise with item N the action prefix + N.
inline constexpr int idle_count = 3;  // its idles, played in turn
inline constexpr const char* idle_sound_prefix = "snd_ham_gym_idle_";
inline constexpr const char* action_sound_prefix = "snd_ham_gym_act_";
// An item's line is this + its name.
inline constexpr const char* item_line_prefix = "tablet_sport_hamster_";

// A piece that opens sounds its sound's base + these; a piece that only wiggles, its base alone.
inline constexpr const char* open_sound = "_open";
inline constexpr const char* close_sound = "_close";

inline constexpr int slot_count = 18;
inline constexpr int item_count = 16;
inline constexpr int no_item = -1;

// The four kinds of piece.
enum class SlotKind {
    ordinary,      // opens and closes: the lockers, the boxes and the bags
    punching_bag,  // swings in the front layer; no track of its own
    tap,           // wiggles at every tap; the third tap in a row brings out its item
    inert,         // a tap only closes the others
};

inline constexpr int slot_punching_bag = 9;
inline constexpr int first_box = 3, last_box = 8;
inline constexpr int taps_in_a_row = 3;

struct FurnitureSlot {
    double left, top, right, bottom;
    int item;
    const char* snd_base;
    bool need_already_create;  // the item lies behind the piece from the start of its opening
    int tap_countdown;         // further taps in a row before the hidden item comes out (slots 9 to 14)
    SlotKind kind;
};

inline constexpr std::array<FurnitureSlot, slot_count> rectangle_bbox{{
    {295, -138.5, 355, 27.5, 6, "snd_burrowland_gym_locker", true, 0, SlotKind::ordinary},
    {370, -136.5, 428, 30.5, no_item, "snd_burrowland_gym_locker", true, 0, SlotKind::ordinary},
    {441, -138.5, 501, 28.5, 7, "snd_burrowland_gym_locker", true, 0, SlotKind::ordinary},
    {-477, -192.5, -420, -141.5, 11, "snd_burrowland_gym_box1", false, 0, SlotKind::ordinary},
    {-129, 49.5, -81, 96.5, no_item, "snd_burrowland_gym_box1", true, 0, SlotKind::ordinary},
    {-396, -182.5, -347, -142.5, no_item, "snd_burrowland_gym_box_2", true, 0, SlotKind::ordinary},
    {408, -187.5, 452, -149.5, no_item, "snd_burrowland_gym_box_2", true, 0, SlotKind::ordinary},
    {453, -193.5, 493, -148.5, 9, "snd_burrowland_gym_box_2", false, 0, SlotKind::ordinary},
    {317, 62.5, 376, 83.5, 8, "snd_burrowland_gym_box_2", false, 0, SlotKind::ordinary},
    {-490, 32.5, -379, 273.5, 13, "snd_burrowland_gym_punching_bag", false, taps_in_a_row, SlotKind::punching_bag},
    {189, -287.5, 227, 64.5, 12, "snd_burrowland_gym_rope", false, taps_in_a_row, SlotKind::tap},
    {-53, -177.5, 72, -86.5, 15, "snd_burrowland_gym_basketball_hoop", false, taps_in_a_row, SlotKind::tap},
    {-473, -127.5, -425, -63.5, no_item, "snd_burrowland_gym_cup", true, 0, SlotKind::inert},
    {-421, -123.5, -386, -61.5, no_item, "snd_burrowland_gym_cup", true, 0, SlotKind::inert},
    {-381, -126.5, -324, -62.5, 14, "snd_burrowland_gym_cup", false, taps_in_a_row, SlotKind::tap},
    {-490, -46.5, -412, 16.5, 10, "snd_burrowland_gym_bag", false, 0, SlotKind::ordinary},
    {-397, -45.5, -321, 18.5, no_item, "snd_burrowland_gym_bag", false, 0, SlotKind::ordinary},
    {393, 55.5, 488, 104.5, no_item, "snd_burrowland_gym_bag", false, 0, SlotKind::ordinary},
}};

// The tap countdowns run on these slots; every other slot's stays 0.
inline constexpr int first_tap_slot = 9, last_tap_slot = 14;

struct ItemPlacement {
    double dx, dy;
    double full_scale;
    double angle;  // degrees, counterclockwise
    // Its idle hint, from where it lies: in plain sight, inside a piece that
    // opens at the first tap, or behind three taps in a row.
    HintSpot hint;
    const char* name;  // of its voice line, "tablet_sport_hamster_" + name
};

inline constexpr std::array<ItemPlacement, item_count> position_gym{{
    {-172, 90.5, 0.3, 0, {HintTier::opened}, "dumbbells"},
    {-280, 80.5, 0.3, 0, {HintTier::opened}, "fitball"},
    {200, 60.5, 0.4, 0, {HintTier::opened}, "kick_scooter"},
    {336, -161.5, 0.55, 0, {HintTier::opened}, "skate"},
    {418, 230.5, 0.6, 0, {HintTier::opened, 0, 0, true, true}, "crossfit_box"},  // low: from below
    {-174, -24.5, 1, 0, {HintTier::opened}, "barbell"},
    {324, -18.5, 0.4, 90, {HintTier::closed}, "karemat"},
    {471, -28.5, 0.5, 70, {HintTier::closed, 0, 0, true}, "hoop"},  // at the right edge: from the left
    {345, 73.5, 0.35, -45, {HintTier::closed, 0, 0, true}, "skipping_rope"},
    {470, -170.5, 0.5, 90, {HintTier::closed, 0, 0, true}, "expander"},
    {-449, -0.5, 0.2, 0, {HintTier::closed}, "press_roller"},
    {-451, -160.5, 0.3, 0, {HintTier::closed}, "roller"},
    {204, -90.5, 0.2, 0, {HintTier::hidden}, "jumpers"},
    {-350, 220.5, 0.3, 0, {HintTier::hidden, -80, -80, false, true}, "weight"},  // on the bag that brings it
    {-353, -97.5, 0.5, 0, {HintTier::hidden}, "gymnastic_ribbon"},
    {4, -137.5, 0.5, 0, {HintTier::hidden}, "ball"},
}};

// The fitball's line keeps a trailing blank in every language but English.
inline constexpr int item_fitball = 1;
// The starting items lie in plain sight and come back after each exercise.
inline constexpr int starting_items = 6;
// Drawn in front of the other items: it stands low, near the child.
inline constexpr int item_in_front = 4;
// The weight comes out beside the punching bag.
inline constexpr int item_weight = 13;

// The effects that go with a tap on some items.
struct ItemEffect {
    int item;
    const char* sound;
};
inline constexpr std::array<ItemEffect, 3> item_effects{{
    {2, "snd_burrowland_gym_kick_scooter"},
    {3, "snd_burrowland_gym_skateboard"},
    {5, "snd_burrowland_gym_barbell"},
}};

struct BoxPlacement {
    double dx, dy;       // the box's centre, where its lifted copy is made
    int skeleton_slots;  // "box_" + slot + "_" + i for i from 0 draw it in its place
};

// For the boxes 3 to 8, in order.
inline constexpr std::array<BoxPlacement, last_box - first_box + 1> position_box{{
    {-448, -166.5, 2},
    {-105, 74.5, 2},
    {-371, -161.5, 3},
    {430, -167.5, 3},
    {472, -170.5, 3},
    {348, 74.5, 3},
}};

constexpr bool is_box(int slot) { return slot >= first_box && slot <= last_box; }
constexpr const BoxPlacement& box_placement(int slot) {
    return position_box[static_cast<std::size_t>(slot - first_box)];
}

// The slot that holds an item, or -1 for the items lying in plain sight.
constexpr int slot_of_item(int item) {
    for (int i = 0; i < slot_count; ++i)
        if (rectangle_bbox[static_cast<std::size_t>(i)].item == item) return i;
    return -1;
}

}  // namespace game::gym
