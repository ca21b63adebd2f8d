#pragma once
// The kitchen as the game lays it out: the 29 furniture slots with their touch
// rectangles, the food each holds and its sound, and the twenty foods with
// where they lie and at what scale. Positions are room units relative to the
// kitchen skeleton's origin, y downwards, as the game's tables give them; the
// art is drawn to fit them.
#include <array>

namespace assetgen::kitchen {

inline constexpr const char* kFolder = "burrow_land/kitchen/";
inline constexpr const char* kSoundFolder = "burrow_land/kitchen/sound/";
inline constexpr int kSlotCount = 29;
inline constexpr int kFoodCount = 20;

// Every room's backdrop covers the widest (1440) and the tallest (800) visible area.
// The kitchen skeleton's origin in the backdrop: the game puts the skeleton at
// (room width / 2 + 4, room height / 2 - 30) and the backdrop's centre on the
// room's centre (512, 287.5).
inline constexpr int kBackdropWidth = 1440;
inline constexpr int kBackdropHeight = 800;
inline constexpr double kOriginX = kBackdropWidth / 2.0 + 4;
inline constexpr double kOriginY = kBackdropHeight / 2.0 - 30;

// What a piece looks like, and so how it opens.
enum class Look {
    fridge,     // a tall door hinged on the right
    cupboard,   // a door hinged on one side (`hinge_right`)
    oven,       // a door hinged at the bottom, falling open
    drawer,     // slides out towards the viewer
    pot,        // the lid lifts off
    pan,        // the frying pan's lid lifts off
    kettle,     // tips to pour and its lid pops
    bin,        // the trash can's lid tips up
    box,        // a cardboard box whose flaps open
    window,     // two shutters swing apart
    flowerpot,  // shakes
    pizza_box,  // the lid folds up
};

struct Slot {
    double left, top, right, bottom;
    int food;  // -1: holds nothing
    const char* snd_base;
    bool need_already_create;  // the food lies behind the piece (true) or comes out in front
    Look look;
    bool hinge_right = false;
};

inline constexpr std::array<Slot, kSlotCount> kSlots{{
    {340, -20.5, 505, 127.5, 7, "snd_kitchen_fridge", true, Look::fridge},
    {352, -119.5, 506, -26.5, 17, "snd_kitchen_fridge", true, Look::fridge},
    {363, -177.5, 410, -132.5, 15, "snd_kitchen_box_1", false, Look::box},
    {-218, 86.5, -89, 117.5, 0, "snd_kitchen_drawer", false, Look::drawer},
    {232, -235.5, 343, -188.5, 12, "snd_kitchen_frying_pan", false, Look::pan},
    {187, -182.5, 231, -81.5, 1, "snd_kitchen_door", true, Look::cupboard},
    {196, 31.5, 328, 125.5, 3, "snd_kitchen_oven_doors", true, Look::oven},
    {85, -228.5, 162, -190.5, 9, "snd_kitchen_kettle", true, Look::kettle},
    {21, -179.5, 63, -87.5, 2, "snd_kitchen_drawer", true, Look::cupboard, true},
    {-83, -184.5, -36, -84.5, -1, "snd_kitchen_drawer", true, Look::cupboard},
    {-73, 34.5, 52, 56.5, 19, "snd_kitchen_drawer", false, Look::drawer},
    {-79, 69.5, 56, 126.5, 4, "snd_kitchen_oven_doors", true, Look::oven},
    {72, 57.5, 179, 104.5, 16, "snd_kitchen_oven", true, Look::oven},
    {129, -28.5, 185, 10.5, 11, "snd_kitchen_pot", false, Look::pot},
    {-316, -217.5, -119, -17.5, 18, "snd_kitchen_shutters", true, Look::window},
    {-357, 10.5, -263, 87.5, 10, "snd_kitchen_trash_can", false, Look::bin},
    {-493, 11.5, -378, 90.5, 5, "snd_kitchen_door", true, Look::cupboard},
    {-493, -81.5, -381, -2.5, 14, "snd_kitchen_door", true, Look::cupboard},
    {-481, -137.5, -437, -100.5, 8, "snd_kitchen_box_open", false, Look::box},
    {-429, -239.5, -359, -185.5, 6, "snd_kitchen_leaves", false, Look::flowerpot},
    {-499, 147.5, -362, 225.5, 13, "snd_kitchen_pizza_box", true, Look::pizza_box},
    {416, -191.5, 496, -131.5, -1, "snd_kitchen_pot", false, Look::pot},
    {237, -182.5, 280, -81.5, -1, "snd_kitchen_door", true, Look::cupboard},
    {286, -180.5, 331, -84.5, -1, "snd_kitchen_door", true, Look::cupboard, true},
    {-28, -181.5, 13, -84.5, -1, "snd_kitchen_door", true, Look::cupboard, true},
    {-430, -144.5, -393, -104.5, -1, "snd_kitchen_box", false, Look::box},
    {-490, -172.5, -381, -95.5, -1, "snd_kitchen_door", true, Look::cupboard},
    {-216, 40.5, -92, 67.5, -1, "snd_kitchen_drawer", false, Look::drawer},
    {-305, 96.5, -244, 142.5, -1, "snd_kitchen_box", false, Look::box},
}};

// The cupboard whose open door shows the two boxes inside it.
inline constexpr int kCupboardWithBoxes = 26;

enum class Taste { tasty, not_tasty, spoiled };

struct Food {
    double x, y;        // where the food item lies
    double full_scale;  // the scale it is drawn at when it lies there
    const char* line;   // the voice line that names it
    const char* words;  // what the hamster says
    Taste taste;
};

inline constexpr std::array<Food, kFoodCount> kFoods{{
    {-157, 103.5, 0.4, "g9_burger", "A burger!", Taste::tasty},
    {210, -97.5, 0.3, "g9_sausage", "A sausage!", Taste::tasty},
    {43, -114.5, 0.4, "g9_milkshake", "A milkshake!", Taste::tasty},
    {265, 95.5, 0.65, "g9_onion", "An onion.", Taste::not_tasty},
    {-32, 109.5, 0.55, "g9_cucumber", "A cucumber!", Taste::tasty},
    {-435, 69.5, 0.45, "g9_maize", "Sweet corn!", Taste::tasty},
    {-399, -196.5, 0.6, "g9_pepper", "A hot pepper!", Taste::not_tasty},
    {422, 27.5, 0.9, "g9_sushi", "Sushi!", Taste::tasty},
    {-461, -118.5, 0.5, "g9_tomato", "A tomato!", Taste::tasty},
    {70, -200.5, 0.35, "g9_tea", "A cup of tea!", Taste::tasty},
    {-298, 10.5, 0.35, "g9_fish", "A fish.", Taste::spoiled},
    {161, -50.5, 0.35, "g9_milk", "Milk!", Taste::tasty},
    {269, -224.5, 0.5, "g9_eggs", "Fried eggs!", Taste::tasty},
    {-423, 180.5, 0.45, "g9_pizza", "Pizza!", Taste::tasty},
    {-440, -31.5, 0.5, "g9_jelly", "Jelly!", Taste::tasty},
    {384, -153.5, 0.5, "g9_cake", "A cake!", Taste::tasty},
    {145, 77.5, 0.5, "g9_steak", "A steak!", Taste::tasty},
    {431, -68.5, 0.35, "g9_icecream", "Ice cream!", Taste::tasty},
    {-255, -32.5, 0.45, "g9_lemon", "A lemon.", Taste::not_tasty},
    {-22, 49.5, 0.3, "g9_cheese", "Cheese.", Taste::spoiled},
}};

// The slot that holds a food, or -1.
constexpr int slot_of_food(int food) {
    for (int i = 0; i < kSlotCount; ++i)
        if (kSlots[std::size_t(i)].food == food) return i;
    return -1;
}

// How big a food looks where it lies, in room units: it fits the piece that
// holds it, and is never too small for a small finger.
constexpr double food_display_size(int food) {
    const Slot& s = kSlots[std::size_t(slot_of_food(food))];
    const double w = s.right - s.left, h = s.bottom - s.top;
    const double fit = 0.85 * (w < h ? w : h);
    return fit < 52 ? 52 : fit > 88 ? 88 : fit;
}

// The side of a food's square picture, so that at its full scale it shows at its display size.
constexpr int food_picture_size(int food) {
    return int(food_display_size(food) / kFoods[std::size_t(food)].full_scale + 0.5);
}

}  // namespace assetgen::kitchen
