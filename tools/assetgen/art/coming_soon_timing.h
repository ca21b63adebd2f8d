#pragma once
// The beats of the coming-soon sign's "action", shared by its animation and its sound.
namespace assetgen::art {

inline constexpr double kSignActionSeconds = 1.6;
inline constexpr double kSignKnocks[] = {0.45, 0.8, 1.15};

}  // namespace assetgen::art
