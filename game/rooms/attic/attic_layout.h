#pragma once
// The attic as data: its 13 pieces (what each is, the item inside it, its
// depth, its first animation and its sound), the four boxes' lift rectangles,
// the cuckoo clock's triangle, the skeleton slots that draw each piece's item,
// the seven old things painted on the background and caught by the hamster's
// own rectangles, the seventeen items with their sounds and voice lines, and
// where the hint hand shows each. Positions are room units: in the room, or
// relative to the hamster where said. The game and the asset generator both
// read this one table (plain data only), so the art fits it.
#include <array>
#include <span>

#include "game/rooms/common/hint_spot.h"
#include "game/shell/house_room.h"

namespace game::attic {

// The attic in the house: its folders, its opening under the roof and its cover.
inline constexpr house::HouseRoom house_row{
    .name = "attic",
    .room = "rm_hamster_attic",
    .folder = "burrow_land/attic/",
    .sound_folder = "burrow_land/attic/sound/",
    .dx = 23,
    .dy = -84,
    .shrink = 3.59,
    .cover = "attic_bg_cover.png",
    .cover_name = "spr_hamster_room_attic",
    .bed_x = 512,
    .bed_y = 478,
};

// The attic's files in its folder, with the names they are cached under: piece N's skeleton is the
// piece prefix + N + ".json", cached as the piece cache prefix + N; the lifted box of piece N and the
// item taken out of it are their prefixes + N + ".png", cached as their cache prefixes + N.
inline constexpr const char* piece_file_prefix = "hamster_cherdak_bg/hamster_cherdak_bg_";
inline constexpr const char* piece_cache_prefix = "hamster_cherdak_bg";
inline constexpr const char* box_file_prefix = "boxes/box_";
inline constexpr const char* box_cache_prefix = "spr_box_";
inline constexpr const char* item_file_prefix = "items/attic_item_";
inline constexpr const char* item_cache_prefix = "spr_attic_item_";
inline constexpr const char* hamster_file = "burrow_land.json";
inline constexpr const char* hamster_cache_name = "spr_hamster_attic";

inline constexpr int piece_count = 13;  // pieces are numbered 1 to 13
inline constexpr int item_count = 17;   // items are numbered 0 to 16
inline constexpr int no_item = -1;

enum class Kind { nest, box, drawer, closet, safe, plain, clock, poster };

struct Piece {
    Kind kind;
    int item;  // the item inside, or no_item
    double depth;
    const char* first_animation;
    // The piece's sound: `sound` alone for opening and closing alike, or
    // followed by open_sound or close_sound (`open_close`); empty for none.
    const char* sound;
    bool open_close;
    int releases_to_open;  // releases in a row on the closed piece that open it
};

// The endings of an opening and a closing piece's sound.
inline constexpr const char* open_sound = "open";
inline constexpr const char* close_sound = "close";

inline constexpr std::array<Piece, piece_count> pieces{{
    {Kind::nest, 5, -10, "close_idle", "snd_attic_nest", false, 3},
    {Kind::box, 15, -10, "close_idle", "snd_attic_box_", true, 1},
    {Kind::box, 16, -10, "close_idle", "snd_attic_box_", true, 1},
    {Kind::box, 1, -31, "close_idle", "snd_attic_box_", true, 1},  // in front of the hamster
    {Kind::box, 4, -11, "close_idle", "snd_attic_box_", true, 1},
    {Kind::drawer, no_item, -10, "close_idle", "snd_attic_drawer_", true, 1},
    {Kind::drawer, 6, -10, "close_idle", "snd_attic_drawer_", true, 1},
    {Kind::closet, 3, -10, "close_idle", "snd_attic_closet_", true, 1},
    {Kind::closet, no_item, -10, "close_idle", "snd_attic_closet_", true, 1},
    {Kind::safe, 7, -10, "close_idle", "snd_attic_safe_", true, 1},
    {Kind::plain, no_item, -9, "close_idle", "", false, 1},  // the background: behind everything
    {Kind::clock, 2, -10, "idle", "", false, 1},
    {Kind::poster, 14, -10, "close_idle", "snd_attic_poster", false, 3},
}};

constexpr const Piece& piece(int n) { return pieces[static_cast<std::size_t>(n - 1)]; }

// The piece that paints the attic's walls, floor and the old things on them.
inline constexpr int background_piece = 11;
inline constexpr int clock_piece = 12;
inline constexpr int clock_item = 2;

// The drawer that comes in front of the hamster while it is open and stays
// shut while the hamster plays with the gramophone, the armchair or the samovar.
inline constexpr int front_drawer = 7;
inline constexpr double front_drawer_open_depth = -31;
inline constexpr std::array<int, 3> front_drawer_shut_during{4, 11, 13};
// The samovar's action starts: the front drawer closes this much faster.
inline constexpr int samovar_item = 13;
inline constexpr double front_drawer_fast_close = 1.5;

// The boxes that can be lifted and carried, where a press lifts them.
struct LiftRect {
    int piece;
    double cx, cy, half_width, half_height;
};

inline constexpr std::array<LiftRect, 4> lift_rects{{
    {2, 588, 68, 32, 35},
    {3, 685, 42, 25, 25},
    {4, 126, 440, 25, 30},
    {5, 388, 333, 50, 47},
}};

// Let go no further than this from its place on either axis, a lifted box goes back at once.
inline constexpr double box_put_back_within = 10;

// A release inside it takes the cuckoo clock off the wall.
struct Point {
    double x, y;
};
inline constexpr std::array<Point, 3> clock_triangle{{{285, 215}, {370, 90}, {455, 215}}};

// The skeleton slots of a piece that draw the item lying inside it.
struct ItemSlots {
    int piece;
    std::span<const char* const> slots;
};

inline constexpr std::array<const char*, 1> nest_slots{"hand_blender"};
inline constexpr std::array<const char*, 4> tesla_slots{"tesla_2", "tesla_1", "tesla_coil_0", "coil_4"};
inline constexpr std::array<const char*, 7> alarm_slots{"ear_0",    "clock",  "bell", "arrows_1",
                                                        "arrows_0", "arrows", "ear"};
inline constexpr std::array<const char*, 1> camera_slots{"camera"};
inline constexpr std::array<const char*, 11> gramophone_slots{"neck",     "handle_3",     "handle_2",    "disc_2",
                                                              "disc_1",   "disc_0",       "legs",        "legs_1",
                                                              "pedestal", "gramophone_2", "gramophone_0"};
inline constexpr std::array<const char*, 3> inkwell_slots{"stylus_1", "stylus_0", "ink_0"};
inline constexpr std::array<const char*, 9> fan_slots{"fan_4",   "fan_3",   "fan_2",   "fan_1", "blade_3",
                                                      "blade_2", "blade_1", "blade_0", "fan_0"};
inline constexpr std::array<const char*, 2> lamp_slots{"lamp_3", "lamp_0"};
inline constexpr std::array<const char*, 2> balloon_slots{"balloon_1_0", "balloon_1_1"};

inline constexpr std::array<ItemSlots, 9> item_slots{{
    {1, nest_slots},
    {2, tesla_slots},
    {3, alarm_slots},
    {4, camera_slots},
    {5, gramophone_slots},
    {7, inkwell_slots},
    {8, fan_slots},
    {10, lamp_slots},
    {13, balloon_slots},
}};

// get_item_slot_attic: the slots that draw the item inside piece `n`; none for a piece without.
constexpr std::span<const char* const> get_item_slot_attic(int n) {
    for (const ItemSlots& s : item_slots)
        if (s.piece == n) return s.slots;
    return {};
}

// The old things painted on the background, caught by the hamster's own
// rectangles: left, top, right, bottom relative to the hamster, then the item,
// tested in this order.
struct ItemRect {
    double left, top, right, bottom;
    int item;
};

inline constexpr std::array<ItemRect, 7> bbox_arr{{
    {-451, -105.5, -332, 82.5, 0},
    {83, 68.5, 155, 184.5, 8},
    {-448, -184.5, -330, -100.5, 9},
    {-356, 185.5, -294, 249.5, 10},
    {221, 14.5, 481, 194.5, 11},
    {-511, -400.5, -441, -9.5, 12},
    {253, -191.5, 355, -40.5, 13},
}};

// The mousetrap snaps only on every third press.
inline constexpr int mousetrap_item = 10;
inline constexpr int mousetrap_presses = 3;

// Where a dragged item is taken by the hamster, relative to it (edges included).
inline constexpr double delivery_left = -70, delivery_right = 70, delivery_top = -120, delivery_bottom = 170;

// The seventeen old machines: the sound of the hamster's action with each and
// the line that names it.
struct Item {
    const char* effect;
    const char* voice;
};

inline constexpr std::array<Item, item_count> items{{
    {"snd_attic_armor", "item_1"},
    {"snd_attic_camera", "item_2"},
    {"snd_attic_cuckoo_clock", "item_3"},
    {"snd_attic_fan", "item_4"},
    {"snd_attic_gramophone", "item_5"},
    {"snd_attic_blender", "item_17"},
    {"snd_attic_inkwell", "item_6"},
    {"snd_attic_kerosene_lamp", "item_7"},
    {"snd_attic_lever_arm", "item_8"},
    {"snd_attic_mace", "item_9"},
    {"snd_attic_mousetrap", "item_10"},
    {"snd_attic_armchair", "item_11"},
    {"snd_attic_rope", "item_12"},
    {"snd_attic_samovar", "item_13"},
    {"snd_attic_inflatable_ball", "item_14"},
    {"snd_attic_tesla_coil", "item_15"},
    {"snd_attic_alarm", "item_16"},
}};

// The inkwell's line is not said at the start of its action but when the
// action reaches this frame.
inline constexpr int inkwell_item = 6;
inline constexpr double inkwell_voice_frame = 190;

// The hint states at the start of a visit and where the hand shows each item, in the room.
inline constexpr std::array<HintSpot, item_count> hints{{
    {HintTier::opened, 122, 267},
    {HintTier::closed, 124, 441},
    {HintTier::opened, 368, 174},
    {HintTier::closed, 612, 289},
    {HintTier::closed, 390, 341},
    {HintTier::hidden, 139, 43},
    {HintTier::closed, 806, 284},
    {HintTier::closed, 717, 192},
    {HintTier::opened, 629, 420},
    {HintTier::opened, 110, 143},
    {HintTier::hidden, 197, 481},
    {HintTier::opened, 868, 348},
    {HintTier::opened, 36, 169},
    {HintTier::opened, 818, 189},
    {HintTier::hidden, 257, 151},
    {HintTier::closed, 590, 70},
    {HintTier::closed, 679, 40},
}};

inline constexpr const char* background_loop = "snd_attic_bg";
inline constexpr const char* welcome_line = "attic_welcome_1";
inline constexpr const char* inspiration_after_actions = "attic_inspiration_1";
inline constexpr const char* inspiration_at_opening = "attic_inspiration_2";

inline constexpr double hamster_depth = -30;
inline constexpr double drag_item_depth = -1200;
inline constexpr double box_depth = -9999;

}  // namespace game::attic
