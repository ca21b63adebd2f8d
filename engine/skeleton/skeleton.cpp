#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <numeric>

namespace eng::skel {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      bones_(data_->bones.size()),
      slots_(data_->slots.size()),
      slot_base_(data_->slots.size()),
      slot_base_name_(data_->slots.size()),
      draw_order_(data_->slots.size()),
      overrides_(data_->bones.size()),
      constraints_(data_->constraints.size()),
      constraint_base_(data_->constraints.size()),
      deforms_(data_->slots.size()) {
    // clear() keeps a vector's capacity, so this one reservation serves later deforms up to the
    // slot's largest size.
    for (size_t i = 0; i < deforms_.size(); ++i) deforms_[i].reserve(static_cast<size_t>(data_->slots[i].deform_size));
    // A file without a default skin shows its first skin until told otherwise.
    apply_skins({});
    // Must follow apply_skins: setup attachment names are looked up through skin_ and
    // fallback_skin_. During that first call the base names are still empty, so every slot got -1
    // and is filled in here.
    set_to_setup_pose();
    update_world_transform();
}

void Skeleton::set_to_setup_pose() {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].local = bones_[i].applied = data_->bones[i].setup;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& s = data_->slots[i];
        slot_base_name_[i] = s.attachment;
        // The trailing -1 is the sequence index, which leaves a sequence on its setup frame.
        slot_base_[i] = SlotPose{s.color, s.dark,
                                 s.attachment.empty() ? -1 : find_attachment(static_cast<int>(i), s.attachment), -1};
    }
    slots_ = slot_base_;
    for (auto& deform : deforms_) deform.clear();
    // Slot i is drawn at place i, the setup order.
    std::iota(draw_order_.begin(), draw_order_.end(), 0);
    std::fill(overrides_.begin(), overrides_.end(), std::nullopt);
    for (size_t i = 0; i < constraints_.size(); ++i)
        constraints_[i] = constraint_base_[i] = data_->constraints[i].setup;
}

// Bones go back to the setup pose, but slots and constraints to their base, so attachments,
// colours and values set by the game survive. Overrides are left alone for end_animation_pose.
void Skeleton::begin_animation_pose() {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].local = data_->bones[i].setup;
    slots_ = slot_base_;
    // Without deform keys no animation fills these, so the loop over the slots is skipped.
    if (data_->has_deform_keys)
        for (auto& deform : deforms_) deform.clear();
    std::iota(draw_order_.begin(), draw_order_.end(), 0);
    std::copy(constraint_base_.begin(), constraint_base_.end(), constraints_.begin());
}

void Skeleton::end_animation_pose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (!overrides_[i]) continue;
        BoneLocal& l = bones_[i].local;
        const BoneLocal& o = *overrides_[i];
        // Copied field by field because assigning the whole BoneLocal would also replace the
        // animated shear.
        l.x = o.x, l.y = o.y, l.rotation = o.rotation, l.scale_x = o.scale_x, l.scale_y = o.scale_y;
    }
}

std::optional<BoneLocal> Skeleton::bone_local(std::string_view bone) const {
    const int i = find_bone(bone);
    if (i < 0) return std::nullopt;
    return bones_[static_cast<size_t>(i)].local;
}

bool Skeleton::set_bone_local(std::string_view bone, const BoneLocal& local) {
    const int i = find_bone(bone);
    if (i < 0) return false;
    overrides_[static_cast<size_t>(i)] = local;
    end_animation_pose();  // shows at once, before the next apply
    return true;
}

// Bones keep the overridden local pose until the next begin_animation_pose or set_to_setup_pose
// resets it.
void Skeleton::clear_bone_overrides() { std::fill(overrides_.begin(), overrides_.end(), std::nullopt); }

std::string_view Skeleton::slot_attachment(std::string_view slot) const {
    const int i = find_slot(slot);
    if (i < 0) return {};
    const int a = slots_[static_cast<size_t>(i)].attachment;
    return a < 0 ? std::string_view{} : std::string_view(data_->attachments[static_cast<size_t>(a)].name);
}

bool Skeleton::set_slot_attachment(std::string_view slot, std::string_view attachment) {
    const int i = find_slot(slot);
    const int a = i < 0 ? -1 : find_attachment(i, attachment);
    if (a < 0) return false;
    const size_t s = static_cast<size_t>(i);
    slots_[s].attachment = slot_base_[s].attachment = a;
    slots_[s].sequence_index = slot_base_[s].sequence_index = -1;
    // The view is taken from the shared data, not from the argument, whose characters may be gone
    // after the call.
    slot_base_name_[s] = data_->attachments[static_cast<size_t>(a)].name;
    return true;
}

bool Skeleton::clear_slot_attachment(std::string_view slot) {
    const int i = find_slot(slot);
    if (i < 0) return false;
    const size_t s = static_cast<size_t>(i);
    slots_[s].attachment = slot_base_[s].attachment = -1;
    // With an empty base name a later skin change leaves the slot empty instead of bringing the
    // old attachment back.
    slot_base_name_[s] = {};
    return true;
}

bool Skeleton::set_slot_color(std::string_view slot, const Color& color) {
    const int i = find_slot(slot);
    if (i < 0) return false;
    slots_[static_cast<size_t>(i)].color = slot_base_[static_cast<size_t>(i)].color = color;
    return true;
}

std::optional<Color> Skeleton::slot_color(std::string_view slot) const {
    const int i = find_slot(slot);
    if (i < 0) return std::nullopt;
    return slots_[static_cast<size_t>(i)].color;
}

// --- skins ----------------------------------------------------------------

int Skeleton::find_attachment(int slot, std::string_view name) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return -1;
    if (!skins_.empty()) {
        if (const int own = skin_.find(slot, name); own >= 0) return own;
    }
    return fallback_skin_ < 0 ? -1 : data_->skins[static_cast<size_t>(fallback_skin_)].find(slot, name);
}

bool Skeleton::set_skin(std::string_view name) { return set_skins(std::span(&name, 1)); }

// All names are resolved before anything is applied, so an unknown one leaves the old skins in
// place. An empty list acts like clear_skin.
bool Skeleton::set_skins(std::span<const std::string_view> names) {
    std::vector<int> skins;
    for (const std::string_view name : names) {
        const int skin = data_->find_skin(name);
        if (skin < 0) return false;
        skins.push_back(skin);
    }
    apply_skins(std::move(skins));
    return true;
}

void Skeleton::clear_skin() { apply_skins({}); }

std::vector<std::string_view> Skeleton::skin_names() const {
    std::vector<std::string_view> names;
    for (const int skin : skins_) names.emplace_back(data_->skins[static_cast<size_t>(skin)].name);
    return names;
}

void Skeleton::apply_skins(std::vector<int> skins) {
    skins_ = std::move(skins);
    skin_ = Skin{};
    // A later skin's attachment of a name stands over an earlier one's.
    for (const int index : skins_) {
        const Skin& skin = data_->skins[static_cast<size_t>(index)];
        skin_.attachments.insert(skin_.attachments.end(), skin.attachments.begin(), skin.attachments.end());
        skin_.bones.insert(skin_.bones.end(), skin.bones.begin(), skin.bones.end());
        skin_.constraints.insert(skin_.constraints.end(), skin.constraints.begin(), skin.constraints.end());
    }
    skin_.settle();
    // Without a skin of its own a file with no default skin shows its first one.
    fallback_skin_ = data_->skins.empty() || (!data_->has_default_skin && !skins_.empty()) ? -1 : 0;
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        const std::string_view name = slot_base_name_[slot];
        const int attachment = name.empty() ? -1 : find_attachment(static_cast<int>(slot), name);
        if (attachment != slot_base_[slot].attachment) slot_base_[slot].sequence_index = -1;
        slots_[slot].attachment = slot_base_[slot].attachment = attachment;
    }
    build_update_order();
}

// --- constraints ----------------------------------------------------------

std::optional<ConstraintValues> Skeleton::constraint(std::string_view name) const {
    const int c = find_constraint(name);
    if (c < 0) return std::nullopt;
    return constraints_[static_cast<size_t>(c)];
}

bool Skeleton::set_constraint(std::string_view name, const ConstraintValues& values) {
    const int c = find_constraint(name);
    if (c < 0) return false;
    // The base copy is what begin_animation_pose restores; writing only the current value would
    // lose it at the next apply.
    constraints_[static_cast<size_t>(c)] = constraint_base_[static_cast<size_t>(c)] = values;
    return true;
}

bool Skeleton::set_constraint_mix(std::string_view name, float mix) {
    // Works on a copy of the current values, so softness, position and the other fields that are
    // not mixes pass through unchanged.
    std::optional<ConstraintValues> values = constraint(name);
    if (!values) return false;
    values->mix_rotate = values->mix_x = values->mix_y = mix;
    values->mix_scale_x = values->mix_scale_y = values->mix_shear_y = mix;
    return set_constraint(name, *values);
}

bool Skeleton::constraint_active(std::string_view name) const {
    const int c = find_constraint(name);
    // The index test comes first because -1 cast to size_t would read far outside the vector.
    return c >= 0 && constraint_active_[static_cast<size_t>(c)] != 0;
}

}  // namespace eng::skel
