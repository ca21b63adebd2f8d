#pragma once
// The garage as data: its 29 pieces (the background, 24 pieces of furniture,
// a bag that only puffs open, three loose things on the floor and the shelf),
// each a skeleton of its own standing at the room's centre, with the item it
// holds or is, its depth and its kind, which gives its sounds; the sixteen
// items with the hamster's action, its effect, its voice line and the frame
// the line comes at, and where the hint hand taps for each; the two items
// painted on the background that the hamster's own rectangles catch.
// Positions are room units, y downwards. The game and the asset generator
// both read this one table (plain data only), so the art fits it.
#include <array>

#include "game/rooms/common/hint_spot.h"
#include "game/shell/house_room.h"

namespace game::garage {

// The garage in the house: its folders, its opening at the bottom left and its cover.
inline constexpr house::HouseRoom house_row{
    .name = "garage",
    .room = "rm_hamster_garage",
    .folder = "burrow_land/garage/",
    .sound_folder = "burrow_land/garage/sound/",
    .dx = -143,
    .dy = 214,
    .shrink = 4.5,
    .cover = "garage_bg_cover.png",
    .cover_name = "spr_hamster_room_garage",
    .bed_x = 512,
    .bed_y = 478,
};

// Piece N's skeleton is this + N + ".json" in the garage's folder, cached as
// the cache prefix + (N + 1).
inline constexpr const char* piece_file_prefix = "bg_garage/bg_garage_";
inline constexpr const char* piece_cache_prefix = "bg_garage";
inline constexpr const char* hamster_file = "garage_hamster.json";
inline constexpr const char* hamster_cache_name = "spr_hamster_garage222";

inline constexpr int environment_count = 29;
inline constexpr int item_count = 16;
inline constexpr int no_item = -1;

// What a piece is; its sounds go by its kind.
enum class Kind { background, closet, box, drawer, pail, hatch, bag, loose };

struct Piece {
    Kind kind;
    int item;                     // the item it holds or is (0 to 15), or no_item
    double depth;                 // lower is drawn in front; the hamster stands at hamster_depth
    const char* first_animation;  // furniture rests in "close_idle", the rest in "idle"
    double dy;                    // placed this far below the room's centre
};

inline constexpr double hamster_depth = -30;

inline constexpr std::array<Piece, environment_count> pieces{{
    {Kind::background, no_item, -9, "close_idle", 0},  // 0: the room, with the two painted items; takes no touch
    {Kind::closet, no_item, -10, "close_idle", 0},
    {Kind::closet, 5, -11, "close_idle", 0},
    {Kind::box, 2, -10, "close_idle", 0},
    {Kind::box, 10, -42, "close_idle", 0},  // in front of the hamster
    {Kind::box, no_item, -10, "close_idle", 0},
    {Kind::box, no_item, -11, "close_idle", 0},
    {Kind::box, 7, -42, "close_idle", 0},  // in front of the hamster
    {Kind::drawer, no_item, -10, "close_idle", 0},
    {Kind::drawer, no_item, -11, "close_idle", 0},
    {Kind::drawer, 15, -12, "close_idle", 0},
    {Kind::drawer, 9, -13, "close_idle", 0},
    {Kind::drawer, no_item, -10, "close_idle", 0},
    {Kind::drawer, 14, -11, "close_idle", 0},
    {Kind::drawer, 8, -15, "close_idle", 0},
    {Kind::drawer, no_item, -10, "close_idle", 0},
    {Kind::drawer, no_item, -10, "close_idle", 0},
    {Kind::box, no_item, -11, "close_idle", 0},
    {Kind::drawer, 1, -13, "close_idle", 0},  // comes in front of the hamster while open
    {Kind::box, no_item, -10, "close_idle", 0},
    {Kind::box, no_item, -10, "close_idle", 0},
    {Kind::pail, no_item, -10, "close_idle", 0},
    {Kind::pail, no_item, -10, "close_idle", 0},  // its lid springs shut
    {Kind::hatch, 3, -10, "close_idle", 0},       // opens on the fourth tap in a row
    {Kind::bag, 4, -11, "close_idle", 0},
    {Kind::bag, no_item, -10, "idle", 0},  // only puffs open and falls back
    {Kind::loose, 6, -10, "idle", 0},
    {Kind::loose, 11, -10, "idle", 0},
    {Kind::loose, 12, -41, "idle", 30},  // in front of the hamster
}};

inline constexpr int background_piece = 0;
inline constexpr int first_furniture = 1, last_furniture = 24;
inline constexpr int box_with_broom = 3;  // handing its item over puts the front pieces behind the hamster
inline constexpr int deep_drawer = 18;    // opens only while the hamster is idle
inline constexpr int spring_pail = 22;
inline constexpr int hatch = 23;
inline constexpr int puffing_bag = 25;
inline constexpr int first_loose = 26, last_loose = 28;

inline constexpr int hatch_taps = 4;  // the hatch opens on this tap in a row; the ones before rattle it
inline constexpr double deep_drawer_open_depth = -40;
// While the hamster sweeps the whole floor with the broom of box 3, the
// pieces in front of it go behind it; its table depth comes back at the end.
struct DepthChange {
    int piece;
    double depth;
};
inline constexpr int broom_item = 2;
inline constexpr std::array<DepthChange, 3> broom_depths{{{28, -25}, {4, -26}, {7, -26}}};

// A piece's sounds end in these, after the first part its kind gives.
inline constexpr const char* open_sound = "open";
inline constexpr const char* close_sound = "close";

// The first part of a piece's sound, by kind; open_sound or close_sound follows. Empty: no sound.
constexpr const char* sound_prefix(Kind kind) {
    switch (kind) {
        case Kind::closet: return "snd_garage_closet_";
        case Kind::box: return "snd_garage_box_";
        case Kind::drawer: return "snd_garage_drawer_";
        case Kind::pail: return "snd_garage_pail_";
        case Kind::hatch: return "snd_garage_luke_";
        case Kind::bag: return "snd_garage_bag_";
        case Kind::background:
        case Kind::loose: return "";
    }
    return "";
}

struct Item {
    const char* effect;  // the action's sound, played as the action starts
    const char* voice;   // the line, at voice_frame of the action
    int voice_frame;
    // Where the hint hand taps for it, in the room, and its first state: in
    // plain sight, inside furniture, or behind the hatch.
    HintSpot hint;
};

// By item; the hamster's action with item N is "action_" + N.
inline constexpr std::array<Item, item_count> items{{
    {"snd_garage_bat", "garage_item_6", 240, {HintTier::opened, 521, 131}},
    {"snd_garage_boat", "garage_item_12", 115, {HintTier::closed, 803, 342}},
    {"snd_garage_broom", "garage_item_11", 230, {HintTier::closed, 405, 314}},
    {"snd_garage_calipers", "garage_item_16", 50, {HintTier::hidden, 160, 46}},
    {"snd_garage_cleaner", "garage_item_10", 199, {HintTier::closed, 368, 94}},
    {"snd_garage_compressor", "garage_item_5", 40, {HintTier::closed, 206, 301}},
    {"snd_garage_controller", "garage_item_3", 55, {HintTier::opened, 126, 458, false, true}},
    {"snd_garage_extinguisher", "garage_item_9", 115, {HintTier::closed, 930, 526, true, true}},
    {"snd_garage_rod", "garage_item_8", 25, {HintTier::closed, 923, 290, true}},
    {"snd_garage_chair", "garage_item_15", 50, {HintTier::closed, 669, 346}},
    {"snd_garage_burner", "garage_item_13", 70, {HintTier::closed, 179, 516, false, true}},
    {"snd_garage_set", "garage_item_2", 130, {HintTier::opened, 670, 132}},
    {"snd_garage_mower", "garage_item_1", 50, {HintTier::opened, 880, 414, true, true}},
    {"snd_garage_tap", "garage_item_4", 200, {HintTier::opened, 23, 278}},
    {"snd_garage_flashlight", "garage_item_7", 65, {HintTier::closed, 921, 241, true}},
    {"snd_garage_cone", "garage_item_14", 35, {HintTier::closed, 663, 290}},
}};

// The items painted on the background, caught by the hamster's rectangles
// (room coordinates), tested in this order.
struct ItemRect {
    double left, top, right, bottom;
    int item;
};

inline constexpr std::array<ItemRect, 2> bbox_arr{{
    {-49, 200, 79, 335, 13},
    {467, 93, 557, 156, 0},
}};

// The garage's own lines besides the items'.
inline constexpr const char* welcome_line = "garage_welcome_2";
inline constexpr const char* background_loop = "snd_garage_background_music";
inline constexpr float background_loop_gain = 0.6f;

// The piece that holds or is an item, or -1 (the painted items).
constexpr int piece_of_item(int item) {
    for (int i = 0; i < environment_count; ++i)
        if (pieces[static_cast<std::size_t>(i)].item == item) return i;
    return -1;
}

}  // namespace game::garage
