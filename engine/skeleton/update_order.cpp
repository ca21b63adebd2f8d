// The order in which a skeleton computes its bones and applies its constraints:
// constraints in their order, each after the bones it reads, and the bones
// below a constrained bone again after it.
#include <functional>

#include "engine/skeleton/skeleton.h"

namespace eng::skel {

// The pointer leads into bones_, so the caller sees the parent's world pose as it stands at that
// step; null means a root bone.
const BonePose* Skeleton::parent_of(int bone) const {
    const int parent = data_->bones[static_cast<size_t>(bone)].parent;
    return parent < 0 ? nullptr : &bones_[static_cast<size_t>(parent)];
}

void Skeleton::build_update_order() {
    const SkeletonData& d = *data_;
    const size_t bone_count = d.bones.size();
    std::vector<std::uint8_t> listed(bone_count, 0);
    for (const int bone : skin_.bones) listed[static_cast<size_t>(bone)] = 1;
    bone_active_.assign(bone_count, 0);
    std::vector<std::vector<int>> children(bone_count);
    for (size_t i = 0; i < bone_count; ++i) {
        const BoneData& bone = d.bones[i];
        const bool parent_active = bone.parent < 0 || bone_active_[static_cast<size_t>(bone.parent)];
        bone_active_[i] = parent_active && (!bone.skin_required || listed[i]);
        if (bone.parent >= 0) children[static_cast<size_t>(bone.parent)].push_back(static_cast<int>(i));
    }
    slot_active_.resize(d.slots.size());
    for (size_t i = 0; i < d.slots.size(); ++i) slot_active_[i] = bone_active_[static_cast<size_t>(d.slots[i].bone)];
    std::vector<std::uint8_t> constraint_listed(d.constraints.size(), 0);
    for (const int c : skin_.constraints) constraint_listed[static_cast<size_t>(c)] = 1;
    constraint_active_.assign(d.constraints.size(), 0);

    update_order_.clear();
    std::vector<std::uint8_t> sorted(bone_count, 0);
    const std::function<void(int)> sort_bone = [&](int bone) {
        const size_t b = static_cast<size_t>(bone);
        if (sorted[b] || !bone_active_[b]) return;
        if (d.bones[b].parent >= 0) sort_bone(d.bones[b].parent);
        sorted[b] = 1;
        update_order_.push_back({UpdateStep::bone, bone});
    };
    // The bones below a constrained one are computed again after the constraint.
    const std::function<void(int)> reset_children = [&](int bone) {
        for (const int child : children[static_cast<size_t>(bone)]) {
            if (!bone_active_[static_cast<size_t>(child)] || !sorted[static_cast<size_t>(child)]) continue;
            reset_children(child);
            sorted[static_cast<size_t>(child)] = 0;
        }
    };
    for (size_t i = 0; i < d.constraints.size(); ++i) {
        const ConstraintData& c = d.constraints[i];
        const int target_bone = c.kind == ConstraintKind::path ? d.slots[static_cast<size_t>(c.target)].bone : c.target;
        if (!bone_active_[static_cast<size_t>(target_bone)] || (c.skin_required && !constraint_listed[i])) continue;
        constraint_active_[i] = 1;
        sort_bone(target_bone);
        if (c.kind == ConstraintKind::path) {
            // The bones that carry the slot's paths, in any skin it may show.
            const Skin* fallback = d.skins.empty() ? nullptr : &d.skins[0];
            for (const Skin* skin : {static_cast<const Skin*>(&skin_), fallback}) {
                if (!skin) continue;
                for (const SkinAttachment& shown : skin->of_slot(c.target)) {
                    const Attachment& a = d.attachments[static_cast<size_t>(shown.attachment)];
                    if (a.kind != AttachmentKind::path || !a.vertices.weighted()) continue;
                    for (size_t k = 0; k < a.vertices.bones.size(); k += static_cast<size_t>(a.vertices.bones[k]) + 1) {
                        for (int n = 1; n <= a.vertices.bones[k]; ++n)
                            sort_bone(a.vertices.bones[k + static_cast<size_t>(n)]);
                    }
                }
            }
        }
        // Every constraint reads its bones' world transforms first: one that
        // changes nothing (an IK at mix 0) leaves them as they are.
        for (const int bone : c.bones) sort_bone(bone);
        update_order_.push_back({UpdateStep::constraint, static_cast<int>(i)});
        for (const int bone : c.bones) reset_children(bone);
        for (const int bone : c.bones) sorted[static_cast<size_t>(bone)] = 1;
    }
    for (size_t i = 0; i < bone_count; ++i) sort_bone(static_cast<int>(i));
}

void Skeleton::update_bone(int index, const BoneLocal& from) {
    world_from_local(data_->bones[static_cast<size_t>(index)], from, parent_of(index),
                     bones_[static_cast<size_t>(index)]);
}

// Works the local pose back out of a world pose that a constraint has changed, so that later
// constraints reading the applied pose see the change. The parent's world pose must be current.
void Skeleton::update_applied(int index) {
    BonePose& bone = bones_[static_cast<size_t>(index)];
    bone.applied = local_from_world(data_->bones[static_cast<size_t>(index)], bone, parent_of(index));
}

void Skeleton::update_world_transform() {
    if (data_->constraints.empty()) {
        // Only constraints read or change the applied pose.
        for (const UpdateStep& step : update_order_)
            update_bone(step.index, bones_[static_cast<size_t>(step.index)].local);
        return;
    }
    // A bone computed again after a constraint on an ancestor keeps what an
    // earlier constraint did to it: it starts from its applied pose, which is
    // its animated one until a constraint changes it.
    for (BonePose& bone : bones_) bone.applied = bone.local;
    for (const UpdateStep& step : update_order_) {
        if (step.kind == UpdateStep::bone) {
            update_bone(step.index, bones_[static_cast<size_t>(step.index)].applied);
            continue;
        }
        const ConstraintData& c = data_->constraints[static_cast<size_t>(step.index)];
        const ConstraintValues& v = constraints_[static_cast<size_t>(step.index)];
        switch (c.kind) {
            case ConstraintKind::ik: apply_ik(c, v); break;
            case ConstraintKind::transform: apply_transform(c, v); break;
            case ConstraintKind::path: apply_path(c, v); break;
        }
    }
}

}  // namespace eng::skel
