/*
 * Holds the tables declared in kitchen_furniture.h, linked to each other by index: a furniture row
 * names its food, and that number is the row of the food's placement. The same values also stand
 * in kitchen_layout.h, so a change here has to be made there too.
 */
#include "game/rooms/kitchen/kitchen_furniture.h"

namespace game::kitchen {

// The row number is the slot number, so rows can't be reordered without changing constants such as
// slot_window. Each food from 0 to 19 appears in exactly one row. The rectangles of rows 18 and 25
// lie wholly inside that of row 26, so a point in one of those boxes is in the cupboard as well.
const std::array<FurnitureSlot, slot_count> furniture_slots{{
    {340, -20.5, 505, 127.5, 7, "snd_kitchen_fridge", true},
    {352, -119.5, 506, -26.5, 17, "snd_kitchen_fridge", true},
    {363, -177.5, 410, -132.5, 15, "snd_kitchen_box_1", false},
    {-218, 86.5, -89, 117.5, 0, "snd_kitchen_drawer", false},
    {232, -235.5, 343, -188.5, 12, "snd_kitchen_frying_pan", false},
    {187, -182.5, 231, -81.5, 1, "snd_kitchen_door", true},
    {196, 31.5, 328, 125.5, 3, "snd_kitchen_oven_doors", true},
    {85, -228.5, 162, -190.5, 9, "snd_kitchen_kettle", true},
    {21, -179.5, 63, -87.5, 2, "snd_kitchen_drawer", true},
    {-83, -184.5, -36, -84.5, no_food, "snd_kitchen_drawer", true},
    {-73, 34.5, 52, 56.5, 19, "snd_kitchen_drawer", false},
    {-79, 69.5, 56, 126.5, 4, "snd_kitchen_oven_doors", true},
    {72, 57.5, 179, 104.5, 16, "snd_kitchen_oven", true},
    {129, -28.5, 185, 10.5, 11, "snd_kitchen_pot", false},
    {-316, -217.5, -119, -17.5, 18, "snd_kitchen_shutters", true},
    {-357, 10.5, -263, 87.5, 10, "snd_kitchen_trash_can", false},
    {-493, 11.5, -378, 90.5, 5, "snd_kitchen_door", true},
    {-493, -81.5, -381, -2.5, 14, "snd_kitchen_door", true},
    {-481, -137.5, -437, -100.5, 8, "snd_kitchen_box_open", false},
    {-429, -239.5, -359, -185.5, 6, "snd_kitchen_leaves", false},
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

// Row number is food number. Food 1, for example, belongs to slot 5 and lies at (210, -97.5),
// inside that slot's rectangle from (187, -182.5) to (231, -81.5).
const std::array<FoodPlacement, food_count> food_placements{{
    {-157, 103.5, 0.4}, {210, -97.5, 0.3},   {43, -114.5, 0.4},  {265, 95.5, 0.65},   {-32, 109.5, 0.55},
    {-435, 69.5, 0.45}, {-399, -196.5, 0.6}, {422, 27.5, 0.9},   {-461, -118.5, 0.5}, {70, -200.5, 0.35},
    {-298, 10.5, 0.35}, {161, -50.5, 0.35},  {269, -224.5, 0.5}, {-423, 180.5, 0.45}, {-440, -31.5, 0.5},
    {384, -153.5, 0.5}, {145, 77.5, 0.5},    {431, -68.5, 0.35}, {-255, -32.5, 0.45}, {-22, 49.5, 0.3},
}};

}  // namespace game::kitchen
