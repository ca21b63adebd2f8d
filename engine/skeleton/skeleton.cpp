#include "engine/skeleton/skeleton.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace eng::skel {
namespace {

constexpr float radians_per_degree = std::numbers::pi_v<float> / 180.0f;

struct Matrix {
    float a, b, c, d;  // columns (a, c) and (b, d)
};

Matrix multiply(const Matrix& p, const Matrix& l) {
    return {p.a * l.a + p.b * l.c, p.a * l.b + p.b * l.d, p.c * l.a + p.d * l.c, p.c * l.b + p.d * l.d};
}

// The local linear part: rotation plus shear per axis, then scale.
Matrix local_matrix(const BoneLocal& l, float rotation) {
    const float rx = (rotation + l.shear_x) * radians_per_degree;
    const float ry = (rotation + 90 + l.shear_y) * radians_per_degree;
    return {std::cos(rx) * l.scale_x, std::cos(ry) * l.scale_y, std::sin(rx) * l.scale_x, std::sin(ry) * l.scale_y};
}

// The parent's scale in its own axes without its rotation or reflection, and that rotation.
Matrix without_rotation(const Matrix& p, float& rotation_degrees) {
    const float length2 = p.a * p.a + p.c * p.c;
    if (length2 > 1e-4f) {
        const float q = std::fabs(p.a * p.d - p.b * p.c) / length2;
        rotation_degrees = std::atan2(p.c, p.a) / radians_per_degree;
        return {p.a, -p.c * q, p.c, p.a * q};
    }
    rotation_degrees = std::atan2(p.d, p.b) / radians_per_degree - 90;
    return {0, p.b, 0, p.d};
}

// Unit axes along the parent's image of the bone's rotation, keeping the
// parent's reflection only when asked to.
Matrix without_scale(const Matrix& p, float rotation, bool keep_reflection) {
    const float r = rotation * radians_per_degree;
    float za = p.a * std::cos(r) + p.b * std::sin(r);
    float zc = p.c * std::cos(r) + p.d * std::sin(r);
    const float length = std::sqrt(za * za + zc * zc);
    if (length > 1e-5f) {
        za /= length;
        zc /= length;
    }
    const float side = keep_reflection && p.a * p.d - p.b * p.c < 0 ? -1.0f : 1.0f;
    return {za, -zc * side, zc, za * side};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      bones_(data_->bones.size()),
      slots_(data_->slots.size()),
      slot_base_(data_->slots.size()),
      draw_order_(data_->slots.size()),
      overrides_(data_->bones.size()) {
    set_to_setup_pose();
    update_world_transform();
}

void Skeleton::set_to_setup_pose() {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].local = data_->bones[i].setup;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& s = data_->slots[i];
        slot_base_[i].color = s.color;
        slot_base_[i].attachment =
            s.attachment.empty() ? -1 : data_->find_attachment(static_cast<int>(i), s.attachment);
    }
    slots_ = slot_base_;
    std::iota(draw_order_.begin(), draw_order_.end(), 0);
    std::fill(overrides_.begin(), overrides_.end(), std::nullopt);
}

void Skeleton::begin_animation_pose() {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].local = data_->bones[i].setup;
    slots_ = slot_base_;
    std::iota(draw_order_.begin(), draw_order_.end(), 0);
}

void Skeleton::end_animation_pose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (!overrides_[i]) continue;
        BoneLocal& l = bones_[i].local;
        const BoneLocal& o = *overrides_[i];
        l.x = o.x, l.y = o.y, l.rotation = o.rotation, l.scale_x = o.scale_x, l.scale_y = o.scale_y;
    }
}

void Skeleton::compute_world(const BoneData& data, BonePose& pose) const {
    const BoneLocal& l = pose.local;
    if (data.parent < 0) {
        const Matrix m = local_matrix(l, l.rotation);
        pose.a = m.a, pose.b = m.b, pose.c = m.c, pose.d = m.d;
        pose.world_x = l.x;
        pose.world_y = l.y;
        return;
    }
    const BonePose& parent = bones_[static_cast<size_t>(data.parent)];
    const Matrix p{parent.a, parent.b, parent.c, parent.d};
    pose.world_x = p.a * l.x + p.b * l.y + parent.world_x;
    pose.world_y = p.c * l.x + p.d * l.y + parent.world_y;
    Matrix m{};
    switch (data.inherit) {
        case Inherit::normal: m = multiply(p, local_matrix(l, l.rotation)); break;
        case Inherit::only_translation: m = local_matrix(l, l.rotation); break;
        case Inherit::no_rotation_or_reflection: {
            float parent_rotation = 0;
            const Matrix q = without_rotation(p, parent_rotation);
            m = multiply(q, local_matrix(l, l.rotation - parent_rotation));
            break;
        }
        case Inherit::no_scale:
        case Inherit::no_scale_or_reflection:
            m = multiply(without_scale(p, l.rotation, data.inherit == Inherit::no_scale), local_matrix(l, 0));
            break;
    }
    pose.a = m.a, pose.b = m.b, pose.c = m.c, pose.d = m.d;
}

void Skeleton::update_world_transform() {
    // Parents come before their children in the file, so one pass in order suffices.
    for (size_t i = 0; i < bones_.size(); ++i) compute_world(data_->bones[i], bones_[i]);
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

void Skeleton::clear_bone_overrides() { std::fill(overrides_.begin(), overrides_.end(), std::nullopt); }

std::string_view Skeleton::slot_attachment(std::string_view slot) const {
    const int i = find_slot(slot);
    if (i < 0) return {};
    const int a = slots_[static_cast<size_t>(i)].attachment;
    return a < 0 ? std::string_view{} : std::string_view(data_->attachments[static_cast<size_t>(a)].name);
}

bool Skeleton::set_slot_attachment(std::string_view slot, std::string_view attachment) {
    const int i = find_slot(slot);
    const int a = data_->find_attachment(i, attachment);
    if (a < 0) return false;
    slots_[static_cast<size_t>(i)].attachment = slot_base_[static_cast<size_t>(i)].attachment = a;
    return true;
}

bool Skeleton::clear_slot_attachment(std::string_view slot) {
    const int i = find_slot(slot);
    if (i < 0) return false;
    slots_[static_cast<size_t>(i)].attachment = slot_base_[static_cast<size_t>(i)].attachment = -1;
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

}  // namespace eng::skel
