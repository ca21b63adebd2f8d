#pragma once
// The kitchen as the art sees it: the game's own table of the kitchen (the
// pieces' rectangles, foods and sounds, where each food lies) with what only
// the art needs beside it, piece by piece: how each piece looks and opens.
// Positions are room units relative to
// the kitchen skeleton's origin, y downwards; the art is drawn to fit them.
#include <array>
#include <string>

#include "game/rooms/kitchen/kitchen_layout.h"
#include "tools/assetgen/art/room_backdrops.h"

namespace assetgen::kitchen {

using game::kitchen::Taste;

inline constexpr const char* kFolder = game::kitchen::sprite_folder;
inline constexpr std::string_view kSoundFolder = game::kitchen::house_row.sound_folder;
inline constexpr int kSlotCount = game::kitchen::slot_count;
inline constexpr int kFoodCount = game::kitchen::food_count;
// The colours of its walls and floor, and of its stand-in cover on the house screen.
inline constexpr house::RoomColours kColours{palette::butter, palette::cream, palette::wood, palette::coral};

// The kitchen skeleton's origin in the backdrop: the game puts the skeleton at
// the environment's place and the backdrop's centre on the room's centre.
inline constexpr double kOriginX = kBackdropWidth / 2.0 + game::kitchen::environment_dx;
inline constexpr double kOriginY = kBackdropHeight / 2.0 + game::kitchen::environment_dy;
// The hamster's place in the backdrop.
inline constexpr double kHamsterX = kBackdropWidth / 2.0 + game::kitchen::hamster_dx;
inline constexpr double kHamsterY = kBackdropHeight / 2.0 + game::kitchen::hamster_dy;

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

// A piece of the game's table with its looks.
struct Slot : game::kitchen::FurnitureSlot {
    Look look;
    bool hinge_right = false;
};

struct PieceLook {
    Look look;
    bool hinge_right = false;
};

// By slot, in the game's table order.
inline constexpr std::array<PieceLook, kSlotCount> kLooks{{
    {Look::fridge},
    {Look::fridge},
    {Look::box},
    {Look::drawer},
    {Look::pan},
    {Look::cupboard},
    {Look::oven},
    {Look::kettle},
    {Look::cupboard, true},
    {Look::cupboard},
    {Look::drawer},
    {Look::oven},
    {Look::oven},
    {Look::pot},
    {Look::window},
    {Look::bin},
    {Look::cupboard},
    {Look::cupboard},
    {Look::box},
    {Look::flowerpot},
    {Look::pizza_box},
    {Look::pot},
    {Look::cupboard},
    {Look::cupboard, true},
    {Look::cupboard, true},
    {Look::box},
    {Look::cupboard},
    {Look::drawer},
    {Look::box},
}};

inline constexpr std::array<Slot, kSlotCount> kSlots = [] {
    std::array<Slot, kSlotCount> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {game::kitchen::furniture_slots[i], kLooks[i].look, kLooks[i].hinge_right};
    return out;
}();

// The cupboard whose open door shows the two boxes inside it.
inline constexpr int kCupboardWithBoxes = game::kitchen::slot_cupboard;

// The foods of the game's table; the words of their lines are in rooms/kitchen/voice_lines.txt.
using Food = game::kitchen::Food;
inline constexpr const auto& kFoods = game::kitchen::foods;

using game::kitchen::slot_of_food;

// The hamster's animations, named as the game's table says.
inline std::string idle_animation(int n) { return game::kitchen::idle_animation_prefix + std::to_string(n); }
inline std::string meal_animation(int food) { return game::kitchen::meal_animation_prefix + std::to_string(food); }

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

// How far below where the game puts it a food is drawn, as a share of its
// size: the milk stands in its pot, the fish lies across the bin's opening
// and the eggs lie in the pan, though the game puts each a little above it.
inline constexpr std::array<double, kFoodCount> kFoodDrop = [] {
    std::array<double, kFoodCount> drop{};
    drop[10] = 0.15;  // the fish
    drop[11] = 0.25;  // the milk
    drop[12] = 0.13;  // the eggs
    return drop;
}();

// The hamster's verdict on a food comes this long into the meal (one second
// and two steps: the countdown is tested below 0 before it is decreased).
inline constexpr double kVerdictAt = (30 + 2) / 30.0;

// How long a meal lasts, in seconds, by the food's taste: until its verdict,
// the longest one in every language, is over (the voice generators check it
// for every line they speak). The face that tells the taste stays till then.
constexpr double meal_seconds(Taste taste) {
    switch (taste) {
        case Taste::tasty: return 4.0;
        case Taste::not_tasty: return 4.0;
        case Taste::spoiled: return 3.7;
    }
    return 4.0;
}

}  // namespace assetgen::kitchen
