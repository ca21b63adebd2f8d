// The gym: its backdrop; the furniture skeleton with the animations of every
// track but the punching bag's (a resting pose must last more than one frame)
// and the named slots that draw each box; the punching bag in front; the
// boxes' lifted pictures and the sixteen pieces of equipment, drawn on their
// own; the hamster with its idles, a "no" and an exercise per piece longer
// than the camera's one-second approach; every effect, the room's loop and
// the English voice lines, found in the sound manager's folders.
#include <set>
#include <string>

#include "game/rooms/gym/gym_layout.h"
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

namespace gym = game::gym;

constexpr double kRestingPose = 2 / 30.0;
constexpr double kCameraApproach = 30 / 30.0;

const char* in_folder(const std::string& rel) { return kept(gym::sprite_folder + rel); }

std::vector<Animation> furniture_animations() {
    std::vector<Animation> all;
    for (int track = 0; track < gym::slot_count; ++track) {
        const std::string n = std::to_string(track);
        switch (gym::rectangle_bbox[static_cast<std::size_t>(track)].kind) {
            case gym::SlotKind::ordinary:
                all.push_back({kept(n + "_close_idle"), kRestingPose});
                all.push_back({kept(n + "_open"), 0.1});
                all.push_back({kept(n + "_open_idle"), kRestingPose});
                all.push_back({kept(n + "_close"), 0.1});
                break;
            case gym::SlotKind::tap: all.push_back({kept(n + "_open"), 0.3}); [[fallthrough]];
            case gym::SlotKind::inert: all.push_back({kept(n + "_idle"), kRestingPose}); break;
            case gym::SlotKind::punching_bag: break;
        }
    }
    return all;
}

std::vector<const char*> box_slots() {
    std::vector<const char*> all;
    for (int slot = gym::first_box; slot <= gym::last_box; ++slot)
        for (int i = 0; i < gym::box_placement(slot).skeleton_slots; ++i)
            all.push_back(kept("box_" + std::to_string(slot) + "_" + std::to_string(i)));
    return all;
}

std::vector<Animation> hamster_animations() {
    std::vector<Animation> all = {{"idle_0", 1.0}, {"idle_1", 1.0}, {"idle_2", 1.0}, {"wrong", 0.5}};
    for (int item = 0; item < gym::item_count; ++item)
        all.push_back({kept("action_" + std::to_string(item)), kCameraApproach + 0.5});
    all.push_back(hamster_yawn);
    return all;
}

std::vector<Picture> pictures() {
    std::vector<Picture> all = {{.path = in_folder("sport_bg.png"), .width = 1440, .height = 800},
                                {.path = in_folder("sport_bg_night.png"), .width = 1440, .height = 800}};
    for (int slot = gym::first_box; slot <= gym::last_box; ++slot)
        all.push_back({.path = in_folder("boxes/box_" + std::to_string(slot) + ".png")});
    for (int item = 0; item < gym::item_count; ++item)
        all.push_back(
            {.path = in_folder("gym_item/spr_gym_item_" + std::to_string(item) + ".png"), .clear_edges = true});
    return all;
}

constexpr const char* kEffects[] = {"snd_burrowland_gym_punching_bag",    "snd_burrowland_gym_rope",
                                    "snd_burrowland_gym_basketball_hoop", "snd_burrowland_gym_cup",
                                    "snd_burrowland_gym_kick_scooter",    "snd_burrowland_gym_skateboard",
                                    "snd_burrowland_gym_barbell",         "snd_burrowland_gym_subject_emergence"};

std::vector<Sound> sounds() {
    const std::string effects(game::gym::house_row.sound_folder);
    std::vector<Sound> all = {{kept(effects + "snd_ham_gym_bg.ogg"), Playback::loop, 10.0}};
    std::set<std::string> bases;
    for (const gym::FurnitureSlot& s : gym::rectangle_bbox)
        if (s.kind == gym::SlotKind::ordinary) bases.insert(s.snd_base);
    for (const std::string& base : bases)
        for (const char* end : {"_open", "_close"})
            all.push_back({kept(effects + base + end + ".ogg"), Playback::once, 0.15});
    for (const char* effect : kEffects) all.push_back({kept(effects + effect + ".ogg"), Playback::once, 0.15});
    for (int idle = 0; idle < 3; ++idle)
        all.push_back({kept(effects + "snd_ham_gym_idle_" + std::to_string(idle) + ".ogg"), Playback::once, 0.1});
    for (int item = 0; item < gym::item_count; ++item)
        all.push_back({kept(effects + "snd_ham_gym_act_" + std::to_string(item) + ".ogg"), Playback::once, 1.0});
    // English lines sit in "sound/", below any voice pack's "sound/<code>/".
    for (const char* line : {"hg_welcome_1", "hg_hint_1", "hg_inspiration_1"})
        all.push_back({kept(std::string("sound/") + line + ".ogg"), Playback::once, 0.3});
    // In English the items' names have no trailing blank.
    for (const gym::ItemPlacement& p : gym::position_gym)
        all.push_back({kept(std::string("sound/tablet_sport_hamster_") + p.name + ".ogg"), Playback::once, 0.3});
    return all;
}

}  // namespace

namespace {

Table gym_assets() {
    return {
        .pictures = pictures(),
        .skeletons = {{.path = in_folder("sport.json"), .animations = furniture_animations(), .slots = box_slots()},
                      {.path = in_folder("sport_front.json"), .animations = {{"idle", 1.0}, {"action", 0.5}}},
                      {.path = in_folder("sport_hamster_v2_1.json"), .animations = hamster_animations()}},
        .sounds = sounds(),
    };
}

const TableRegistration registration{gym_assets};

}  // namespace

}  // namespace asset_check
