#pragma once
// Poses a skeleton with one animation at a time in seconds. Keyed properties are
// written over what is there, so a later call wins over an earlier one.
#include "engine/skeleton/skeleton.h"

namespace eng::skel {

void apply_animation(const Animation& animation, float time, Skeleton& skeleton);

// The frame a sequence of `count` frames shows `since_key` seconds after the key.
int sequence_index(const SequenceKey& key, float since_key, int count);

}  // namespace eng::skel
