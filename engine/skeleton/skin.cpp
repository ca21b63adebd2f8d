// The attachments a skin gives its slots: a list sorted by slot.
#include <algorithm>

#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

void Skin::settle() {
    const auto by_slot = [](const SkinAttachment& a, const SkinAttachment& b) { return a.slot < b.slot; };
    if (!std::is_sorted(attachments.begin(), attachments.end(), by_slot))
        std::stable_sort(attachments.begin(), attachments.end(), by_slot);
    // Of one slot and name, the last added stands; the others go.
    const auto replaced = [&](size_t i) {
        for (size_t later = i + 1; later < attachments.size() && attachments[later].slot == attachments[i].slot;
             ++later) {
            if (attachments[later].name == attachments[i].name) return true;
        }
        return false;
    };
    size_t kept = 0;
    for (size_t i = 0; i < attachments.size(); ++i) {
        if (!replaced(i)) attachments[kept++] = attachments[i];
    }
    attachments.resize(kept);
}

std::span<const SkinAttachment> Skin::of_slot(int slot) const {
    const auto [first, last] =
        std::equal_range(attachments.begin(), attachments.end(), SkinAttachment{slot, {}, -1},
                         [](const SkinAttachment& a, const SkinAttachment& b) { return a.slot < b.slot; });
    return {first, last};
}

int Skin::find(int slot, std::string_view name) const {
    for (const SkinAttachment& a : of_slot(slot)) {
        if (a.name == name) return a.attachment;
    }
    return -1;
}

}  // namespace eng::skel
