#pragma once
// Poses a skeleton with one animation at a time in seconds. Keyed properties are
// written over what is there, so a later call wins over an earlier one.
#include <span>

#include "engine/skeleton/curve.h"
#include "engine/skeleton/skeleton.h"

namespace eng::skel {

// `cursors` (one a curve timeline) remember where the last apply found each
// timeline's keys.
void apply_animation(const Animation& animation, float time, Skeleton& skeleton, std::span<Cursor> cursors);

// The frame a sequence of `count` frames shows `since_key` seconds after the key.
int sequence_index(const SequenceKey& key, float since_key, int count);

}  // namespace eng::skel
