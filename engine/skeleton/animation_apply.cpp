#include "engine/skeleton/animation_apply.h"

#include <numeric>

#include "engine/skeleton/curve.h"

namespace eng::skel {
namespace {

// Bone values are relative to the setup pose (added, or multiplied for scale);
// slot colours are absolute.
void apply_curve(const CurveTimeline& tl, float time, Skeleton& skeleton) {
    float v[4];
    if (!sample(tl, time, v)) return;
    if (tl.property == Property::rgba || tl.property == Property::rgb || tl.property == Property::alpha) {
        Color& c = skeleton.slot(tl.target).color;
        if (tl.property == Property::alpha) {
            c.a = v[0];
            return;
        }
        c.r = v[0], c.g = v[1], c.b = v[2];
        if (tl.property == Property::rgba) c.a = v[3];
        return;
    }
    const BoneLocal& setup = skeleton.data().bones[static_cast<size_t>(tl.target)].setup;
    BoneLocal& l = skeleton.bone(tl.target).local;
    switch (tl.property) {
        case Property::rotate: l.rotation = setup.rotation + v[0]; break;
        case Property::translate: l.x = setup.x + v[0], l.y = setup.y + v[1]; break;
        case Property::translate_x: l.x = setup.x + v[0]; break;
        case Property::translate_y: l.y = setup.y + v[0]; break;
        case Property::scale: l.scale_x = setup.scale_x * v[0], l.scale_y = setup.scale_y * v[1]; break;
        case Property::scale_x: l.scale_x = setup.scale_x * v[0]; break;
        case Property::scale_y: l.scale_y = setup.scale_y * v[0]; break;
        case Property::shear: l.shear_x = setup.shear_x + v[0], l.shear_y = setup.shear_y + v[1]; break;
        case Property::shear_x: l.shear_x = setup.shear_x + v[0]; break;
        case Property::shear_y: l.shear_y = setup.shear_y + v[0]; break;
        default: break;
    }
}

}  // namespace

void apply_animation(const Animation& animation, float time, Skeleton& skeleton) {
    for (const CurveTimeline& tl : animation.curves) apply_curve(tl, time, skeleton);
    for (const AttachmentTimeline& tl : animation.attachments) {
        const int key = key_at(tl.times, time);
        if (key < 0) continue;
        const std::string& name = tl.names[static_cast<size_t>(key)];
        skeleton.slot(tl.slot).attachment = name.empty() ? -1 : skeleton.data().find_attachment(tl.slot, name);
    }
    const DrawOrderTimeline& draw = animation.draw_order;
    const int key = key_at(draw.times, time);
    if (key < 0) return;
    const std::vector<int>& order = draw.orders[static_cast<size_t>(key)];
    if (order.empty()) {
        std::iota(skeleton.draw_order().begin(), skeleton.draw_order().end(), 0);
    } else {
        skeleton.draw_order() = order;
    }
}

}  // namespace eng::skel
