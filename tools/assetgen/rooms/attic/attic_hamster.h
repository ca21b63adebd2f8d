#pragma once
// The attic's hamster: the hamster of every room dressed as an explorer
// (a pith helmet, a neckerchief and a satchel), standing in the middle of the
// attic at its natural size. It idles in three animations ("idle_0" to
// "idle_2"), acts out each of the seventeen old machines ("action_0" to
// "action_16": the gramophone plays, the fan blows, the Tesla coil crackles,
// the lamp glows...) and shakes its head at a box ("wrong").
#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::attic {

// The inkwell's action: a long letter, then the letter shown while its line is said.
inline constexpr double kInkwellSeconds = kActionSeconds[game::attic::inkwell_item];

spine::Skeleton explorer_hamster();

}  // namespace assetgen::attic
