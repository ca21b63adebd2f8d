#pragma once
// The kitchen's furniture as data: the 29 pieces, each on its own track of
// the kitchen skeleton, with its touch rectangle, the food it holds and its
// sound; and where each of the twenty foods lies and at what full scale.
// Positions are room units relative to the kitchen environment, y downwards.
#include <array>

namespace game::kitchen {

// Every kitchen asset path starts with it.
inline constexpr const char* sprite_folder = "burrow_land/kitchen/";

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
    const char* snd_base;      // + "_open" and + "_close"
    bool need_already_create;  // the food lies behind the piece from the start of its opening
};

struct FoodPlacement {
    double dx, dy;
    double full_scale;
};

extern const std::array<FurnitureSlot, slot_count> furniture_slots;
extern const std::array<FoodPlacement, food_count> food_placements;

// The pieces whose food is hidden behind extra taps: the window, the box in
// the cupboard and the flowerpot, hinted only when every other piece is opened.
inline constexpr std::array<int, 3> prompt_close_hiden_obj{14, 18, 19};

}  // namespace game::kitchen
