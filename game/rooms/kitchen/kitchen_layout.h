#pragma once
// The kitchen as data: the 29 pieces of furniture, each on its own track of
// the kitchen skeleton, with its touch rectangle, the food it holds, its
// sound and its idle hint; and the twenty foods with where each lies, at what full scale, the
// voice line that names it and how it tastes. Positions are room units
// relative to the kitchen environment, y downwards. The game and the asset
// generator both read this one table (plain data only), so the art fits it.
#include <array>

#include "game/rooms/common/hint_spot.h"
#include "game/shell/house_room.h"

namespace game::kitchen {

// Every kitchen asset path starts with it.
inline constexpr const char* sprite_folder = "burrow_land/kitchen/";

// The kitchen in the house: its folders, its opening at the left and its cover.
inline constexpr house::HouseRoom house_row{
    .name = "kitchen",
    .room = "rm_hamster_kitchen",
    .folder = sprite_folder,
    .sound_folder = "burrow_land/kitchen/sound/",
    .dx = -143,
    .dy = 81,
    .shrink = 4.5,
    .cover = "kitchen_bg_cover.png",
    .cover_name = "spr_hamster_room_kitchen",
    .bed_x = 560,
    .bed_y = 540,
};

// The environment stands this far from the room's centre, and so does the hamster.
inline constexpr double environment_dx = 4, environment_dy = -30;
inline constexpr double hamster_dx = 0, hamster_dy = 110;
inline constexpr double hamster_scale = 0.5;  // the hamster's skeleton is drawn at half size
inline constexpr double environment_depth = -10, hamster_depth = -20, camera_depth = -9999999999.0;

// The kitchen's files in its folder, with the names they are cached under.
inline constexpr const char* backdrop_file = "bg3.png";
inline constexpr const char* environment_file = "hamster_kitchen.json";
inline constexpr const char* environment_cache_name = "spr_kitchen_environment";
inline constexpr const char* hamster_file = "hamster_eating.json";
inline constexpr const char* hamster_cache_name = "spr_hamster_eating";
// Food N is the food prefix + N + ".png", cached as the food cache prefix + N, and its glow the
// glow prefix + N + ".png", cached as the glow cache prefix + N.
inline constexpr const char* food_file_prefix = "eat_item/spr_food_";
inline constexpr const char* food_cache_prefix = "spr_food_";
inline constexpr const char* food_glow_file_prefix = "eat_item/glow_spr_food_";
inline constexpr const char* food_glow_cache_prefix = "spr_food_border";

// The kitchen's own lines and sounds besides the foods'.
inline constexpr const char* welcome_line = "hk_welcome_1";
inline constexpr const char* food_out_line = "hk_welcome_2";  // a food has come out of its piece
// After the second, fourth and sixth meal, one of "hk_inspiration_1" and "_2", never the same twice.
inline constexpr const char* inspiration_line_prefix = "hk_inspiration_";
inline constexpr int inspiration_line_count = 2;
inline constexpr const char* background_loop = "hamster_bg";
inline constexpr float background_loop_gain = 0.25f;
// The hamster's animations: idle N is the idle prefix + N (0 to 3), its meal of food N the meal
// prefix + N. Its sounds are named after them: the sound prefix + the animation's name, for the
// first idles and every meal.
inline constexpr const char* idle_animation_prefix = "ham_idle_";
inline constexpr const char* meal_animation_prefix = "ham_";
inline constexpr int idles_with_sound = 3;
inline constexpr const char* hamster_sound_prefix = "hamster_eating_";

// A piece's sounds: its sound's base + these.
inline constexpr const char* open_sound = "_open";
inline constexpr const char* close_sound = "_close";

inline constexpr int slot_count = 29;
inline constexpr int food_count = 20;
inline constexpr int no_food = -1;

inline constexpr int slot_window = 14;     // opens only on every third tap
inline constexpr int slot_flowerpot = 19;  // shakes; every third shake drops the pepper
inline constexpr int slot_cupboard = 26;   // holds the boxes 18 and 25
inline constexpr int food_pepper = 6;      // the flowerpot's food
inline constexpr int taps_per_hidden_piece = 3;

struct FurnitureSlot {
    double left, top, right, bottom;
    int food;
    const char* snd_base;      // + open_sound and + close_sound
    bool need_already_create;  // the food lies behind the piece from the start of its opening
    // Its idle hint, at the middle of its rectangle until it is first opened;
    // a hidden piece's only when every other piece has been.
    HintSpot hint{HintTier::closed};
};

inline constexpr std::array<FurnitureSlot, slot_count> furniture_slots{{
    {340, -20.5, 505, 127.5, 7, "snd_kitchen_fridge", true},
    {352, -119.5, 506, -26.5, 17, "snd_kitchen_fridge", true},
    {363, -177.5, 410, -132.5, 15, "snd_kitchen_box_1", false},
    {-218, 86.5, -89, 117.5, 0, "snd_kitchen_drawer", false},
    {232, -235.5, 343, -188.5, 12, "snd_kitchen_frying_pan", false},
    {187, -182.5, 231, -81.5, 1, "snd_kitchen_door", true},
    {196, 31.5, 328, 125.5, 3, "snd_kitchen_oven_doors", true, {HintTier::closed, 0, 0, false, true}},  // low: upside
                                                                                                        // down
    {85, -228.5, 162, -190.5, 9, "snd_kitchen_kettle", true},
    {21, -179.5, 63, -87.5, 2, "snd_kitchen_drawer", true},
    {-83, -184.5, -36, -84.5, no_food, "snd_kitchen_drawer", true},
    {-73, 34.5, 52, 56.5, 19, "snd_kitchen_drawer", false},
    {-79, 69.5, 56, 126.5, 4, "snd_kitchen_oven_doors", true},
    {72, 57.5, 179, 104.5, 16, "snd_kitchen_oven", true},
    {129, -28.5, 185, 10.5, 11, "snd_kitchen_pot", false},
    {-316, -217.5, -119, -17.5, 18, "snd_kitchen_shutters", true, {HintTier::hidden}},
    {-357, 10.5, -263, 87.5, 10, "snd_kitchen_trash_can", false},
    {-493, 11.5, -378, 90.5, 5, "snd_kitchen_door", true},
    {-493, -81.5, -381, -2.5, 14, "snd_kitchen_door", true},
    {-481, -137.5, -437, -100.5, 8, "snd_kitchen_box_open", false, {HintTier::hidden}},
    {-429, -239.5, -359, -185.5, 6, "snd_kitchen_leaves", false, {HintTier::hidden}},
    {-499, 147.5, -362, 225.5, 13, "snd_kitchen_pizza_box", true},
    {416, -191.5, 496, -131.5, no_food, "snd_kitchen_pot", false},
    {237, -182.5, 280, -81.5, no_food, "snd_kitchen_door", true},
    {286, -180.5, 331, -84.5, no_food, "snd_kitchen_door", true},
    {-28, -181.5, 13, -84.5, no_food, "snd_kitchen_door", true},
    {-430, -144.5, -393, -104.5, no_food, "snd_kitchen_box", false},
    {-490, -172.5, -381, -95.5, no_food, "snd_kitchen_door", true},
    {-216, 40.5, -92, 67.5, no_food, "snd_kitchen_drawer", false},
    {-305, 96.5, -244, 142.5, no_food, "snd_kitchen_box", false},
}};

enum class Taste { tasty, not_tasty, spoiled };

struct Food {
    double dx, dy;      // where the food item lies
    double full_scale;  // the scale it is drawn at when it lies there
    const char* line;   // the voice line that names it
    Taste taste;
};

inline constexpr std::array<Food, food_count> foods{{
    {-157, 103.5, 0.4, "g9_burger", Taste::tasty},      {210, -97.5, 0.3, "g9_sausage", Taste::tasty},
    {43, -114.5, 0.4, "g9_milkshake", Taste::tasty},    {265, 95.5, 0.65, "g9_onion", Taste::not_tasty},
    {-32, 109.5, 0.55, "g9_cucumber", Taste::tasty},    {-435, 69.5, 0.45, "g9_maize", Taste::tasty},
    {-399, -196.5, 0.6, "g9_pepper", Taste::not_tasty}, {422, 27.5, 0.9, "g9_sushi", Taste::tasty},
    {-461, -118.5, 0.5, "g9_tomato", Taste::tasty},     {70, -200.5, 0.35, "g9_tea", Taste::tasty},
    {-298, 10.5, 0.35, "g9_fish", Taste::spoiled},      {161, -50.5, 0.35, "g9_milk", Taste::tasty},
    {269, -224.5, 0.5, "g9_eggs", Taste::tasty},        {-423, 180.5, 0.45, "g9_pizza", Taste::tasty},
    {-440, -31.5, 0.5, "g9_jelly", Taste::tasty},       {384, -153.5, 0.5, "g9_cake", Taste::tasty},
    {145, 77.5, 0.5, "g9_steak", Taste::tasty},         {431, -68.5, 0.35, "g9_icecream", Taste::tasty},
    {-255, -32.5, 0.45, "g9_lemon", Taste::not_tasty},  {-22, 49.5, 0.3, "g9_cheese", Taste::spoiled},
}};

// The three lines of a tasty food's verdict.
inline constexpr std::array<const char*, 3> tasty_lines{"g9_tasty", "g9_tasty_2", "g9_tasty_3"};
inline constexpr const char* not_tasty_line = "g9_nottasty";
inline constexpr const char* spoiled_line = "g9_spoild";

// The slot that holds a food, or -1.
constexpr int slot_of_food(int food) {
    for (int i = 0; i < slot_count; ++i)
        if (furniture_slots[static_cast<std::size_t>(i)].food == food) return i;
    return -1;
}

// The middle of a slot's rectangle, relative to the environment.
constexpr double centre_x(const FurnitureSlot& s) { return (s.right - s.left) / 2 + s.left; }
constexpr double centre_y(const FurnitureSlot& s) { return (s.bottom - s.top) / 2 + s.top; }

}  // namespace game::kitchen
