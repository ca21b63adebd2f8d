#pragma once
// The opening of the house picture that is not a room yet: the coming-soon
// sign stands in it. The house screen, the rooms' cameras and the asset
// generator's house picture read it from here.
//
// Plain data only (the asset generator includes it too).
namespace game::house {

// Its centre, from the house centre.
inline constexpr double coming_soon_dx = 188, coming_soon_dy = 217;

}  // namespace game::house
