#pragma once
// What a bone timeline keys: the fields of the bone's local pose, in the order
// of its values, each combined with the setup pose (added, or for scale
// multiplied).
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

struct BoneFields {
    int count = 0;  // 0: not a bone property
    float BoneLocal::*fields[2] = {};
    bool multiply = false;
};

// Per Property, in its order; the properties after shear_y are not a bone's.
inline constexpr BoneFields bone_field_table[] = {
    {1, {&BoneLocal::rotation}, false},
    {2, {&BoneLocal::x, &BoneLocal::y}, false},
    {1, {&BoneLocal::x}, false},
    {1, {&BoneLocal::y}, false},
    {2, {&BoneLocal::scale_x, &BoneLocal::scale_y}, true},
    {1, {&BoneLocal::scale_x}, true},
    {1, {&BoneLocal::scale_y}, true},
    {2, {&BoneLocal::shear_x, &BoneLocal::shear_y}, false},
    {1, {&BoneLocal::shear_x}, false},
    {1, {&BoneLocal::shear_y}, false},
};

static_assert(std::size(bone_field_table) == static_cast<size_t>(Property::shear_y) + 1);

inline BoneFields bone_fields(Property property) {
    const size_t i = static_cast<size_t>(property);
    return i < std::size(bone_field_table) ? bone_field_table[i] : BoneFields{};
}

}  // namespace eng::skel
