#pragma once
// Builds a skeleton in the Spine 4.x JSON format: bones, slots, a default skin
// of region attachments, and animations of keyframes with curves. Writing it
// gives three files side by side: NAME.json, NAME.atlas and the page NAME.png.
// Coordinates are Spine's: y grows upwards, rotations in degrees anticlockwise.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/output.h"
#include "tools/assetgen/paint/canvas.h"

namespace assetgen::spine {

// How a value moves from a key to the next one.
enum class Ease { linear, stepped, smooth };

struct Key {
    double time = 0;  // seconds
    double x = 0;     // rotate: the angle; translate and scale: x
    double y = 0;     // translate and scale: y
    Ease ease = Ease::smooth;
};

struct ColourKey {
    double time = 0;
    std::uint32_t rgba = 0xffffffff;
    Ease ease = Ease::smooth;
};

struct AttachmentKey {
    double time = 0;
    std::optional<std::string> name;  // none hides the slot
};

struct BoneTimelines {
    std::vector<Key> rotate, translate, scale;
};

struct SlotTimelines {
    std::vector<AttachmentKey> attachment;
    std::vector<ColourKey> rgba;
};

struct Animation {
    std::map<std::string, BoneTimelines> bones;
    std::map<std::string, SlotTimelines> slots;
};

struct Bone {
    std::string name;
    std::string parent;  // empty for the root
    double x = 0, y = 0, rotation = 0, length = 0;
    double scale = 1;  // on both axes; an animation's scale multiplies it
};

// A picture hung on a slot's bone: its centre sits at (x, y) in bone space.
// It shows `scale` bone units a pixel (a picture for a small thing on a big
// skeleton needs fewer pixels than the skeleton's own).
struct Region {
    std::string name;
    Canvas image;
    double x = 0, y = 0, rotation = 0;
    double scale = 1;
};

// A bounding-box attachment: an outline in bone space (x, y per corner),
// which the game hit-tests; it draws nothing.
struct Outline {
    std::string name;
    std::vector<double> points;
};

// How long an animation lasts: the time of its last key.
double duration(const Animation& a);
// Plays the whole animation slower, every key later in proportion, so that
// it lasts `seconds`; throws when that is shorter than it lasts now.
void stretch_to(Animation& a, double seconds);

class Skeleton {
public:
    void add_bone(Bone bone);
    // Adds a slot (drawn after all earlier slots) holding `region`; a hidden slot
    // shows nothing in the setup pose until an animation shows its attachment.
    void add_slot(const std::string& slot, const std::string& bone, Region region, bool shown = true);
    // Adds a further attachment to a slot, shown only when an animation asks for it.
    void add_attachment(const std::string& slot, Region region);
    // Adds a slot holding an outline; a hidden one holds nothing in the setup
    // pose until an animation shows it.
    void add_outline(const std::string& slot, const std::string& bone, Outline outline, bool shown = true);
    Animation& animation(const std::string& name) { return animations_[name]; }
    // Makes every animation of `group` key every timeline that any of them keys,
    // the missing ones at their setup values, so that switching from one to
    // another never leaves a bone or a slot where the previous one put it.
    void settle(const std::vector<std::string>& group);
    std::vector<std::string> animation_names() const;

    // The three files for `json_path` ("folder/name.json").
    OutFiles write(const std::string& json_path) const;
    std::string json_text(const std::string& images_folder) const;
    // The setup pose drawn into a picture, the skeleton's origin at (origin_x, origin_y).
    Canvas render_setup(int width, int height, double origin_x, double origin_y) const;
    // The same with the pose of each (animation, time) applied in turn; values
    // between keys are interpolated linearly, which is close enough for a preview.
    Canvas render_pose(int width, int height, double origin_x, double origin_y,
                       const std::vector<std::pair<std::string, double>>& poses) const;

private:
    struct Slot {
        std::string name, bone, setup;  // setup: the attachment shown in the setup pose, or empty
        std::vector<Region> regions;
        std::vector<Outline> outlines;
    };
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::map<std::string, Animation> animations_;
};

}  // namespace assetgen::spine
