#include "tests/assets/skeleton_needs.h"

#include <algorithm>
#include <sstream>

namespace asset_check {

std::vector<std::string> unmet_needs(const eng::skel::SkeletonData& data, const Skeleton& need) {
    std::vector<std::string> unmet;
    for (const Animation& a : need.animations) {
        const int index = data.find_animation(a.name);
        if (index < 0) {
            unmet.push_back(std::string("animation ") + a.name + " missing");
        } else if (data.animations[std::size_t(index)].duration < a.min_seconds) {
            std::ostringstream line;
            line << "animation " << a.name << " shorter than " << a.min_seconds << " s";
            unmet.push_back(line.str());
        }
    }
    for (const char* bone : need.bones)
        if (data.find_bone(bone) < 0) unmet.push_back(std::string("bone ") + bone + " missing");
    for (const char* slot : need.slots)
        if (data.find_slot(slot) < 0) unmet.push_back(std::string("slot ") + slot + " missing");
    const auto outline = [](const eng::skel::Attachment& a) {
        return a.kind == eng::skel::AttachmentKind::bounding_box;
    };
    if (need.outlines && std::none_of(data.attachments.begin(), data.attachments.end(), outline))
        unmet.push_back("no outline to take touches");
    return unmet;
}

}  // namespace asset_check
