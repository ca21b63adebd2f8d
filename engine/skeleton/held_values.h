#pragma once
// What an animation holds whatever its time: the values of its timelines
// whose keys and curves never change them. Most timelines of an export have
// one key, at the start; a frame writes their values without looking for keys.
#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

// Moves such bone and attachment timelines out of the animation's curves and
// attachments into its held values and attachments. A field that another bone
// timeline of the animation keys too stays with its timeline.
void hold_constant_timelines(Animation& animation, const SkeletonData& data);

}  // namespace eng::skel
